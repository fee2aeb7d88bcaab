#pragma once

#include "engine/core/Json.hpp"
#include "zellibrary/storage/StoredTable.hpp"

#include <optional>
#include <string_view>

namespace engine {
class Console;
}

namespace zel {

/// Small values that outlast a start, kept in "ZelSettingsFile.json". Keys that nobody knows are
/// kept. Read a value with `engine::asBool` and its kin, so that one of the wrong type is absent.
class ZelSettingsFile {
public:
    /// An object of key to default value.
    using Config = engine::Json;

    enum class Save { Later, Now };

    static constexpr std::string_view kFileName = "ZelSettingsFile.json";

    ZelSettingsFile(ZelTableToFile& tableFiles, engine::EventChannel& events,
                    engine::Console& console, std::optional<Config> defaults);

    /// Gives every key that is missing, or of another type than its default, that default; saves.
    void init();

    /// The live table: what a caller changes in it is written by the next save.
    engine::Json& get() { return stored_.table(); }
    /// The live object under `key`, which takes the place of a value of any other type.
    engine::Json& record(std::string_view key);
    /// Null for a key that is not stored.
    const engine::Json& read(std::string_view key) const;
    /// Null removes the key. `Later` is the next save, suspend or exit.
    void write(std::string_view key, engine::Json value, Save when = Save::Later);
    void save() { stored_.save(); }

private:
    StoredTable stored_;
    engine::Console& console_;
    std::optional<Config> defaults_;
};

using ZelSettings = ZelSettingsFile;

} // namespace zel
