#pragma once

#include "engine/core/ModuleRegistry.hpp"

#include <string_view>

namespace engine {

class Group;

/// Base of what one scene hands to the next.
struct SceneParams {
    virtual ~SceneParams() = default;
};

/// A screen or an overlay. It is constructed when its module is loaded and may then be shown any
/// number of times; its view is built and discarded apart from that. What belongs to one showing
/// is best kept in an object that is added to the view, and so goes with it.
class Scene : public Module {
public:
    /// Builds the view. `params` is null when the change carries none.
    virtual void onCreate(Group& view, const SceneParams* params) = 0;
    /// Before the effect that brings the scene in.
    virtual void onWillEnter(const SceneParams* /*params*/) {}
    /// After that effect.
    virtual void onEnter(const SceneParams* /*params*/) {}
    /// Before the effect that takes the scene away.
    virtual void onExit() {}
    /// After that effect.
    virtual void onDidExit() {}
    /// Just before the view is removed.
    virtual void onDestroy() {}

    virtual void onOverlayBegan(std::string_view /*overlayName*/) {}
    virtual void onOverlayEnded(std::string_view /*overlayName*/) {}
};

} // namespace engine
