#include "zellibrary/core/ZelRequire.hpp"

#include <fmt/format.h>

namespace zel {
namespace {

struct ModuleName {
    std::string_view unversioned;
    std::string_view base;
    std::string_view version;
};

ModuleName takeApart(std::string_view name) {
    const std::size_t lastDot = name.rfind('.');
    const std::size_t lastPiece = lastDot == std::string_view::npos ? 0 : lastDot + 1;
    const std::size_t dash = name.find('-', lastPiece);
    const std::string_view unversioned = name.substr(0, dash);
    return {.unversioned = unversioned,
            .base = unversioned.substr(lastPiece),
            .version = dash == std::string_view::npos ? "" : name.substr(dash + 1)};
}

} // namespace

std::shared_ptr<engine::Module> ZelRequire::require(std::string_view name) {
    ModuleName parts = takeApart(name);
    if (const auto entry = config_.find(parts.base);
        parts.version.empty() && entry != config_.end()) {
        parts.version = entry->second;
    }
    if (!parts.version.empty()) {
        if (auto copy = tryLoad(fmt::format("{}{}-{}", kOldPrefix, parts.base, parts.version))) {
            return copy;
        }
    }
    if (name != parts.unversioned) {
        if (auto exact = tryLoad(name)) {
            return exact;
        }
    }
    return registry_.load(parts.unversioned);
}

std::shared_ptr<engine::Module> ZelRequire::loadCached(std::string_view name) {
    if (const auto cached = cache_.find(name); cached != cache_.end()) {
        if (auto module = cached->second.lock()) {
            return module;
        }
    }
    auto module = require(name);
    cache_.insert_or_assign(std::string(name), module);
    return module;
}

std::shared_ptr<engine::Module> ZelRequire::tryLoad(std::string_view name) {
    // Whatever stops the load, a missing module or its own code, only hands the turn to the next
    // try; the last one reports.
    try {
        return registry_.load(name);
    } catch (...) {
        return nullptr;
    }
}

} // namespace zel
