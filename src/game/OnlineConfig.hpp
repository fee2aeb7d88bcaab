#pragma once

namespace engine {
class Deployment;
}

namespace zel {
struct LibraryConfig;
}

namespace game {

/// Fills in the tables of rating, registration, sharing, push, reminders and leaderboards. Some are
/// composed from `config.configZel`, which must be set.
void addOnlineTables(zel::LibraryConfig& config, const engine::Deployment& deployment);

} // namespace game
