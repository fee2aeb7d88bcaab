#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Console;
}

namespace zel {

class ZelDB;

/// Named texts in the database's table "settings": an alternative to `ZelSettingsFile` that holds
/// only the names it was configured with.
class ZelSettingsDB {
public:
    struct Setting {
        std::string key;
        std::string defaultValue;
    };
    using Config = std::vector<Setting>;

    /// With `debug`, saving an unknown name is reported.
    ZelSettingsDB(ZelDB& db, engine::Console& console, Config config, bool debug);

    /// Creates the table and the rows that are missing; a stored value is never replaced.
    void init();
    /// A name without a row changes nothing.
    void save(const std::string& name, const std::string& value);
    void save(const std::string& name, double value);
    /// Nothing, after a line on the console, for a name without a row.
    std::optional<std::string> load(const std::string& name);

private:
    ZelDB& db_;
    engine::Console& console_;
    Config config_;
    bool debug_;
};

} // namespace zel
