#pragma once

#include "engine/core/Error.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whatever is chosen by name at run time: a scene, a catalogue, an ad adapter, an extension.
class Module {
public:
    virtual ~Module() = default;
};

/// Narrows the module that was loaded under `name`, or throws when it is of another kind.
template <class T>
std::shared_ptr<T> moduleAs(const std::shared_ptr<Module>& module, std::string_view name) {
    if (auto narrowed = std::dynamic_pointer_cast<T>(module)) {
        return narrowed;
    }
    throw Error("module '" + std::string(name) + "' is not of the expected kind");
}

/// Modules by dotted name. Each is built on its first request and kept for later ones.
class ModuleRegistry {
public:
    using Factory = std::function<std::shared_ptr<Module>()>;
    /// Builds the module of that name from elsewhere, such as a file, or returns null.
    using Searcher = std::function<std::shared_ptr<Module>(std::string_view name)>;

    /// Replaces an earlier definition of the name.
    void define(std::string name, Factory factory);
    /// Searchers are asked, in order, for names without a definition.
    void addSearcher(Searcher searcher);

    /// Whether the name is defined or already loaded. Searchers are not asked.
    bool has(std::string_view name) const;
    /// Throws "module 'NAME' not found", or what the factory throws; a failure keeps nothing. A
    /// module that asks for itself while it is being built is an error too.
    std::shared_ptr<Module> load(std::string_view name);
    /// Forgets the built module, so that the next request builds it again.
    void unload(std::string_view name);
    /// Forgets every module, newest first, and every definition and searcher.
    void clear();

private:
    struct Loaded {
        std::string name;
        std::shared_ptr<Module> module;
    };

    std::shared_ptr<Module> build(const std::string& name);

    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<Searcher> searchers_;
    std::vector<Loaded> loaded_; ///< Oldest first.
    std::vector<std::string> building_;
};

} // namespace engine
