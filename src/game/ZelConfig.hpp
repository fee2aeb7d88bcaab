#pragma once

#include "zellibrary/LibraryConfig.hpp"

namespace engine {
class Deployment;
}

namespace game {

/// The game's settings for the library. Hosts, identifiers and keys come from `deployment`.
zel::LibraryConfig zelConfig(const engine::Deployment& deployment);

} // namespace game
