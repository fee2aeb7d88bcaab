#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/web/WebPopup.hpp"

namespace engine {
class Display;
class Rect;
} // namespace engine

namespace zel {

/// The web popup, as everything above the engine shows and cancels it.
class ZelWebPopup {
public:
    ZelWebPopup(engine::WebPopup& popup, engine::Display& display)
        : popup_(popup), display_(display) {}

    /// While this is on, a grey rectangle stands in for each popup and no page is loaded.
    void setSimulator(bool simulator);

    void show(engine::WebPopup::Options options);
    void cancel();

private:
    engine::WebPopup& popup_;
    engine::Display& display_;
    bool simulator_ = false;
    engine::Ref<engine::Rect> placeholder_;
};

} // namespace zel
