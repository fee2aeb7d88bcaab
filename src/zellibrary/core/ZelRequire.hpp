#pragma once

#include "engine/core/ModuleRegistry.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zel {

/// The library's module loader: the engine's registry behind a cache, with redirection to
/// versioned copies.
///
/// The last piece of a name is "base" or "base-version". Three names are tried in turn: the copy
/// "zellibrary.old.base-version", the name itself, and the name without its version.
class ZelRequire {
public:
    /// Base name to the version to use when a request names none.
    using Config = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kOldPrefix = "zellibrary.old.";

    /// `config` is read at every resolution, and must outlive the loader.
    ZelRequire(engine::ModuleRegistry& registry, const Config& config)
        : registry_(registry), config_(config) {}

    /// The module, from the cache where it still exists. Throws the failure of the last try.
    template <class T = engine::Module>
    std::shared_ptr<T> load(std::string_view name) {
        return engine::moduleAs<T>(loadCached(name), name);
    }

    /// The three tries alone, without the cache.
    std::shared_ptr<engine::Module> require(std::string_view name);

    /// The engine's own loader, which is also where modules are defined.
    engine::ModuleRegistry& oldRequire() const { return registry_; }

private:
    std::shared_ptr<engine::Module> loadCached(std::string_view name);
    std::shared_ptr<engine::Module> tryLoad(std::string_view name);

    engine::ModuleRegistry& registry_;
    const Config& config_;
    std::map<std::string, std::weak_ptr<engine::Module>, std::less<>> cache_;
};

} // namespace zel
