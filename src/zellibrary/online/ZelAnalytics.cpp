/*
 * Starts analytics in a Google, Apple or Amazon build, with an empty string where no key is
 * configured.
 */
#include "zellibrary/online/ZelAnalytics.hpp"

#include "engine/device/Analytics.hpp"

namespace zel::ZelAnalytics {

void start(engine::Analytics& analytics, const ZelStore& store, const Config& keys) {
    if (store.google || store.apple || store.amazon) {
        analytics.start(keys.forStore(store).value_or(""));
    }
}

} // namespace zel::ZelAnalytics
