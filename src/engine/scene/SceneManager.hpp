#pragma once

#include "engine/core/Time.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/scene/Scene.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clock;
class Display;
class SceneSlot;

enum class Effect {
    None,
    Fade,      ///< The old scene fades out, then the new one in. An overlay just fades.
    CrossFade, ///< Both at once.
};

struct SceneChange {
    Effect effect = Effect::None;
    Milliseconds time{500}; ///< Of the whole effect.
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
///
/// The scene beneath hears that an overlay began before the effect that brings it in, and that it
/// ended after the effect that takes it away, or just before its own exit.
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
    /// Whether a change of scene or overlay is under way.
    bool isChanging() const { return isBusy_ || effect_; }

    /// Moves a running effect on; once per frame.
    void advance();
    /// Drops every scene and view without sending any event.
    void clear();

private:
    using Step = std::function<void()>;
    using Slots = std::vector<SceneSlot*>;
    struct RunningEffect;

    void request(Step change);
    void runSteps();
    void changeScene(std::string_view name, const SceneChange& change);
    void openOverlay(SceneSlot& overlay, const SceneChange& change);
    void closeOverlay(const SceneChange& change);
    Slots exitSceneAndOverlay();
    void startEffect(const SceneChange& change, const Slots& leaving, SceneSlot* entering,
                     Step onEnd);
    SceneSlot& slotOf(std::string_view name);
    Group& root();
    DisplayObject& addTouchShield();

    Display& display_;
    const Clock& clock_;
    ModuleRegistry& modules_;
    Loader loader_;
    bool purge_ = false;

    std::map<std::string, std::shared_ptr<SceneSlot>, std::less<>> slots_;
    /// Discarded scenes last until the next frame, since their own code may still be running.
    std::vector<std::shared_ptr<SceneSlot>> discarded_;
    SceneSlot* scene_ = nullptr;
    SceneSlot* overlay_ = nullptr;
    Ref<Group> root_;
    Ref<> modalShield_;

    std::deque<Step> steps_;
    std::unique_ptr<RunningEffect> effect_;
    bool isBusy_ = false;
    /// Whether an overlay will be on show once every waiting change has run.
    bool isOverlayWanted_ = false;
};

} // namespace engine
