#pragma once

namespace engine {
class Deployment;
}

namespace zel {
struct LibraryConfig;
}

namespace game {

/// Fills in the tables of advertising and of "More Games".
void addAdTables(zel::LibraryConfig& config, const engine::Deployment& deployment);

} // namespace game
