#pragma once

#include "engine/core/Handle.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class EventChannel;
}

namespace zel {

class ZelTableToFile;

/// A JSON object in the documents directory with its one live copy in memory. It is read once, and
/// written on `save` and whenever the application is suspended or exits.
class StoredTable {
public:
    StoredTable(ZelTableToFile& tableFiles, engine::EventChannel& events, std::string fileName);
    StoredTable(const StoredTable&) = delete;
    StoredTable& operator=(const StoredTable&) = delete;

    nlohmann::json& table() { return table_; }
    const nlohmann::json& table() const { return table_; }

    /// After a failure the values stay in memory for the next save.
    void save();
    /// Keeps the file as it was read under another name: the next save starts a new one.
    void setAside();

private:
    ZelTableToFile& tableFiles_;
    std::string fileName_;
    nlohmann::json table_;
    engine::Subscription saver_;
};

} // namespace zel
