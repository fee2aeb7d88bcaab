/*
 * Stores settings as text rows in a database table, seeded from the configuration at construction.
 * Saving only updates existing rows, so `init` has to create a name's row before `save` can have
 * an effect.
 */
#include "zellibrary/storage/ZelSettingsDB.hpp"

#include "engine/core/Console.hpp"
#include "zellibrary/storage/ZelDB.hpp"

#include <fmt/format.h>

namespace zel {

ZelSettingsDB::ZelSettingsDB(ZelDB& db, engine::Console& console, Config config, bool debug)
    : db_(db), console_(console), config_(std::move(config)), debug_(debug) {
    init();
}

void ZelSettingsDB::init() {
    db_.execute("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, defaultValue] : config_) {
        // The primary key on `name` makes the insert a no-op for a row that exists.
        db_.execute("INSERT OR IGNORE INTO settings VALUES (?, ?)", {key, defaultValue});
    }
}

void ZelSettingsDB::save(const std::string& name, const std::string& value) {
    db_.execute("UPDATE settings SET value = ? WHERE name = ?", {value, name});
    // The update does not tell whether a row matched; reading the name back prints the error if
    // none did.
    if (debug_) {
        load(name);
    }
}

void ZelSettingsDB::save(const std::string& name, double value) {
    save(name, fmt::format("{}", value));
}

std::optional<std::string> ZelSettingsDB::load(const std::string& name) {
    const auto rows = db_.query("SELECT value FROM settings WHERE name = ?", {name});
    if (rows.empty()) {
        console_.print(
            fmt::format("ERROR: [ZelSettings DB] Key: {} not found. Verify config file.", name));
        return std::nullopt;
    }
    // A row whose value is NULL also gives nothing, but without the console line.
    return rows.front().text(0);
}

} // namespace zel
