/*
 * Finds a frame or a body by name alone, whichever sheet or shape file holds it; the first match
 * in path order wins.
 */
#include "image/Sources.hpp"

namespace bake {
namespace {

template <typename Entry>
const Entry* findInAny(const std::map<std::string, std::map<std::string, Entry>>& tables,
                       const std::string& name) {
    for (const auto& [path, table] : tables) {
        if (const auto found = table.find(name); found != table.end()) {
            // Points into the map itself, so it must not outlive that entry.
            return &found->second;
        }
    }
    return nullptr;
}

} // namespace

const FrameSource* Sources::findFrame(const std::string& name) const {
    return findInAny(sheets, name);
}

const BodySource* Sources::findBody(const std::string& name) const {
    return findInAny(shapes, name);
}

} // namespace bake
