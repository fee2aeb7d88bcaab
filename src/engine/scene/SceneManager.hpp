#pragma once

#include "engine/core/Time.hpp"
#include "engine/scene/Scene.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Clock;
class Display;

enum class Effect {
    None,
    Fade,      ///< The old scene fades out, then the new one in. An overlay just fades.
    CrossFade, ///< Both at once.
};

struct SceneChange {
    Effect effect = Effect::None;
    Milliseconds time{500};
    std::shared_ptr<const SceneParams> params;
    /// For an overlay: touches do not reach the scene beneath.
    bool isModal = false;
};

/// Shows one scene, and at most one overlay above it, at the bottom of the stage.
///
/// A change runs: exit of the old scene (an overlay goes with it), create and will-enter of the
/// new one, the effect, did-exit and destroy of the old, enter of the new. Touches are blocked
/// during an effect. A change asked for during another waits for it. Effects keep their own time,
/// so cancelling all timers or transitions cannot strand one.
class SceneManager {
public:
    using Loader = std::function<std::shared_ptr<Module>(std::string_view name)>;

    SceneManager(Display& display, const Clock& clock, ModuleRegistry& modules);
    ~SceneManager();

    /// Scenes come from the module registry unless another loader is set.
    void setLoader(Loader loader);
    /// Whether a scene's view is discarded when it is left. Off at first.
    void setPurgeOnSceneChange(bool purge);

    void gotoScene(std::string_view name, SceneChange change = {});
    /// Loads the scene's module ahead of time, without building its view.
    void loadScene(std::string_view name);
    /// Discards the views and the modules of all scenes but those on show.
    void removeOtherScenes();

    /// Replaces an overlay that is on show.
    void showOverlay(std::string_view name, SceneChange change = {});
    /// Does nothing without an overlay, or when it is already being hidden.
    void hideOverlay(SceneChange change = {});

    /// From the moment the scene's view is built.
    std::optional<std::string> currentSceneName() const;
    std::optional<std::string> currentOverlayName() const;

    /// Moves a running effect on; once per frame.
    void advance();
    /// Drops every scene and view without sending any event.
    void clear();
};

} // namespace engine
