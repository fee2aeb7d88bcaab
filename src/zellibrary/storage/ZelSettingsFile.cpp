/*
 * Keeps loose JSON values in one stored table and brings them into line with typed defaults at
 * construction. Changes are made to the live table in memory and reach the file at a save.
 */
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelTable.hpp"

namespace zel {
namespace {

bool haveSameType(const engine::Json& a, const engine::Json& b) {
    // Integers and floating-point numbers are distinct JSON types but count as one here, so a
    // stored 3 survives a default of 0.5.
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

} // namespace

ZelSettingsFile::ZelSettingsFile(ZelTableToFile& tableFiles, engine::EventChannel& events,
                                 engine::Console& console, std::optional<Config> defaults)
    : stored_(tableFiles, events, std::string(kFileName)), console_(console),
      defaults_(std::move(defaults)) {
    init();
}

void ZelSettingsFile::init() {
    if (!defaults_) {
        warn(console_, "ZelSettingsFile", "init", "configZelSettingsFile not found!");
        return;
    }
    for (const auto& [key, fallback] : engine::asObject(*defaults_).items()) {
        // A missing key reads as null and may be erased harmlessly. Mismatches must go before the
        // defaults are inserted, which fills only absent keys.
        if (!haveSameType(read(key), fallback)) {
            get().erase(key);
        }
    }
    table::insertDefaultKeys(get(), *defaults_);
    save();
}

engine::Json& ZelSettingsFile::record(std::string_view key) {
    return table::makeObject(get()[std::string(key)]);
}

const engine::Json& ZelSettingsFile::read(std::string_view key) const {
    // Unlike `get()[key]`, looking up a missing key here does not create it.
    return engine::member(stored_.table(), key);
}

void ZelSettingsFile::write(std::string_view key, engine::Json value, Save when) {
    if (value.is_null()) {
        get().erase(std::string(key));
    } else {
        get()[std::string(key)] = std::move(value);
    }
    if (when == Save::Now) {
        save();
    }
}

} // namespace zel
