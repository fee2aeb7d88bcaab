/*
 * Passes popups on to the engine, or in simulator mode draws a plain rectangle with the same
 * bounds.
 */
#include "zellibrary/ui/ZelWebPopup.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"

#include <utility>

namespace zel {
namespace {

constexpr engine::Color kPlaceholderGrey{100, 100, 100};

} // namespace

void ZelWebPopup::setSimulator(bool simulator) {
    simulator_ = simulator;
    placeholder_.remove();
}

void ZelWebPopup::show(engine::WebPopup::Options options) {
    if (!simulator_) {
        popup_.show(std::move(options));
        return;
    }
    placeholder_.remove();
    placeholder_ = display_.add<engine::Rect>(options.bounds);
    placeholder_->setFillColor(kPlaceholderGrey);
}

void ZelWebPopup::cancel() {
    // The placeholder decides, not the mode, so a real popup opened before the simulator was
    // switched on can still be cancelled.
    if (placeholder_) {
        placeholder_.remove();
    } else {
        popup_.cancel();
    }
}

} // namespace zel
