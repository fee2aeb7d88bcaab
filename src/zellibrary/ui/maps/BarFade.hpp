#pragma once

#include "engine/core/Handle.hpp"

namespace engine {
class DisplayObject;
}

namespace zel {

struct UiContext;

/// Shows scroll indicators while something moves, and fades them out soon after.
class BarFade {
public:
    BarFade(UiContext& ui, engine::DisplayObject& bars) : ui_(ui), bars_(bars) {}
    BarFade(const BarFade&) = delete;
    BarFade& operator=(const BarFade&) = delete;

    void revealBars();

private:
    void fadeInBars();
    void fadeOutBars();

    UiContext& ui_;
    engine::DisplayObject& bars_;
    bool isRevealed_ = false; ///< From the start of a fade-in to that of the next fade-out.
    engine::Subscription transition_;
    engine::Subscription fadeTimer_;
};

} // namespace zel
