/*
 * Finds or builds modules by name and keeps the built ones in the order they were finished. `load`
 * looks among the kept modules first; then `build` tries the definition and after it the
 * searchers. Factories, searchers and destructors may call back into the registry, so the lists
 * are changed or copied before such code runs.
 */
#include "engine/core/ModuleRegistry.hpp"

#include "engine/core/ScopeExit.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void ModuleRegistry::define(std::string name, Factory factory) {
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

void ModuleRegistry::addSearcher(Searcher searcher) {
    searchers_.push_back(std::move(searcher));
}

bool ModuleRegistry::has(std::string_view name) const {
    return factories_.contains(name) ||
           std::ranges::find(loaded_, name, &Loaded::name) != loaded_.end();
}

std::shared_ptr<Module> ModuleRegistry::load(std::string_view name) {
    if (const auto found = std::ranges::find(loaded_, name, &Loaded::name);
        found != loaded_.end()) {
        return found->module;
    }
    std::string key(name);
    if (std::ranges::find(building_, key) != building_.end()) {
        throw Error("module '" + key + "' is requested while it is being built");
    }
    building_.push_back(key);
    // The names form a stack, since a factory may load other modules; the guard pops this one also
    // when `build` throws.
    const ScopeExit done([this] { building_.pop_back(); });
    auto module = build(key);
    if (!module) {
        throw Error("module '" + key + "' not found");
    }
    // Added after its build, a module follows those first loaded meanwhile, so `clear` lets go of
    // it before them.
    loaded_.push_back({std::move(key), module});
    return module;
}

void ModuleRegistry::unload(std::string_view name) {
    if (const auto found = std::ranges::find(loaded_, name, &Loaded::name);
        found != loaded_.end()) {
        // The module's destructor may come back here, so it runs after the list has changed.
        const auto module = std::move(found->module);
        loaded_.erase(found);
    }
}

void ModuleRegistry::clear() {
    while (!loaded_.empty()) {
        // The name is copied because `unload` erases the entry that holds it.
        unload(std::string(loaded_.back().name));
    }
    factories_.clear();
    searchers_.clear();
}

/// Calls copies, since a module may add definitions and searchers while it is being built.
std::shared_ptr<Module> ModuleRegistry::build(const std::string& name) {
    if (const auto found = factories_.find(name); found != factories_.end()) {
        return Factory(found->second)();
    }
    for (const Searcher& search : std::vector(searchers_)) {
        if (auto module = search(name)) {
            return module;
        }
    }
    return nullptr;
}

} // namespace engine
