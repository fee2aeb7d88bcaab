#pragma once

#include "zellibrary/core/BaseConfig.hpp"

namespace engine {
class Analytics;
}

namespace zel::ZelAnalytics {

/// The application key of each store's build.
using Config = PerStore;

/// Starts the service with the key of the build's store, or without one where that store has none.
/// A build for no store leaves it stopped.
void start(engine::Analytics& analytics, const ZelStore& store, const Config& keys);

} // namespace zel::ZelAnalytics
