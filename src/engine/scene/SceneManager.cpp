/*
 * Runs changes of scene and overlay one after another from a queue of steps. `request` appends a
 * step, and `runSteps` works through the queue until it is empty or an effect is running;
 * `advance` moves the effect on and then resumes the queue. A change comes in two halves: the
 * first exits and shows scenes and calls `startEffect`, which puts the second at the front of the
 * queue, to run once the effect is over. `slots_` owns the loaded scenes, while `scene_`,
 * `overlay_` and the steps only point to them.
 */
#include "engine/scene/SceneManager.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/ScopeExit.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "engine/scene/SceneSlot.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::optional<std::string> nameOf(const SceneSlot* slot) {
    return slot ? std::optional(slot->name()) : std::nullopt;
}

void setAlpha(const SceneSlot* slot, double alpha) {
    if (slot && slot->view()) {
        slot->view()->setAlpha(alpha);
    }
}

} // namespace

struct SceneManager::RunningEffect {
    void apply(double progress) const {
        // A fade takes turns only with something on both sides. At progress 0.25 the old scene is
        // at 0.5 and the new one below zero; at 0.75 the new one is at 0.5 and the old one below
        // zero.
        const bool takeTurns = effect == Effect::Fade && entering && !leaving.empty();
        for (const SceneSlot* slot : leaving) {
            setAlpha(slot, takeTurns ? 1 - 2 * progress : 1 - progress);
        }
        setAlpha(entering, takeTurns ? 2 * progress - 1 : progress);
    }

    Effect effect;
    Milliseconds start;
    Milliseconds time;
    Slots leaving;
    SceneSlot* entering;
    Ref<> shield;
};

SceneManager::SceneManager(Display& display, const Clock& clock, ModuleRegistry& modules)
    : display_(display), clock_(clock), modules_(modules) {}

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::setLoader(Loader loader) {
    loader_ = std::move(loader);
}

void SceneManager::setPurgeOnSceneChange(bool purge) {
    purge_ = purge;
}

void SceneManager::gotoScene(std::string_view name, SceneChange change) {
    // Set when the change is asked for, not when it runs: the overlay goes with the old scene, so
    // a `hideOverlay` after this has nothing to queue.
    isOverlayWanted_ = false;
    request([this, name = std::string(name), change = std::move(change)] {
        changeScene(name, change);
    });
}

void SceneManager::loadScene(std::string_view name) {
    slotOf(name);
}

void SceneManager::removeOtherScenes() {
    // Walks a copy of the map, because `discardView` calls scene code that may load or remove
    // scenes meanwhile. When `erase` returns 0, such a nested call has already dealt with the
    // slot.
    for (const auto& [name, slot] : std::map(slots_)) {
        if (!slot->isOnShow() && slots_.erase(name) > 0) {
            discarded_.push_back(slot);
            slot->discardView();
            modules_.unload(name);
        }
    }
}

void SceneManager::showOverlay(std::string_view name, SceneChange change) {
    isOverlayWanted_ = true;
    request([this, name = std::string(name), change = std::move(change)] {
        openOverlay(slotOf(name), change);
    });
}

void SceneManager::hideOverlay(SceneChange change) {
    if (std::exchange(isOverlayWanted_, false)) {
        request([this, change = std::move(change)] { closeOverlay(change); });
    }
}

std::optional<std::string> SceneManager::currentSceneName() const {
    return nameOf(scene_);
}

std::optional<std::string> SceneManager::currentOverlayName() const {
    return nameOf(overlay_);
}

void SceneManager::advance() {
    discarded_.clear();
    if (effect_) {
        const Milliseconds elapsed = clock_.now() - effect_->start;
        // An effect due within the tolerance ends in this frame, and with progress exactly 1, so
        // that the alphas land on their final values.
        const bool isOver = elapsed + kTimeTolerance >= effect_->time;
        effect_->apply(isOver ? 1 : elapsed / effect_->time);
        if (isOver) {
            // `effect_` has to be null before `runSteps` below, whose loop stops while it is set.
            std::exchange(effect_, nullptr)->shield.remove();
        }
    }
    runSteps();
}

void SceneManager::clear() {
    root_.remove();
    effect_.reset();
    // Steps may hold references to slots, so they go before `slots_`.
    steps_.clear();
    scene_ = overlay_ = nullptr;
    isOverlayWanted_ = false;
    slots_.clear();
    discarded_.clear();
    loader_ = nullptr;
}

void SceneManager::request(Step change) {
    steps_.push_back(std::move(change));
    runSteps();
}

void SceneManager::runSteps() {
    // Scene code may ask for a change while a step runs. That request only joins the queue, and
    // the outer loop picks it up.
    if (std::exchange(isBusy_, true)) {
        return;
    }
    // Runs on a throw as well; a flag left set would make every later request return above.
    const ScopeExit done([this] { isBusy_ = false; });
    while (!effect_ && !steps_.empty()) {
        // Taken off the queue before it runs, because the step may push its own second half to the
        // front.
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }
}

void SceneManager::changeScene(std::string_view name, const SceneChange& change) {
    loadScene(name); // An unknown name must fail while the old scene is still whole.
    // The overlay is captured now, since `exitSceneAndOverlay` sets `overlay_` to null. Its view
    // is discarded in any case, a scene's view only when purging.
    const auto putAway = [this, overlay = overlay_](const Slots& slots) {
        for (SceneSlot* slot : slots) {
            slot->hide();
            if (purge_ || slot == overlay) {
                slot->discardView();
            }
        }
    };
    Slots leaving = exitSceneAndOverlay();
    SceneSlot& next = slotOf(name);
    // True when the target is the current scene or was the overlay. Everything leaving is put away
    // at once, so `leaving` ends up empty and the new view comes in alone.
    if (next.isOnShow()) {
        // A scene has one view, so it must be gone before it can come again.
        putAway(std::exchange(leaving, {}));
    }
    scene_ = &next;
    next.show(root(), change.params.get());
    startEffect(change, leaving, &next, [putAway, leaving, &next, change] {
        putAway(leaving);
        next.scene().onEnter(change.params.get());
    });
}

void SceneManager::openOverlay(SceneSlot& overlay, const SceneChange& change) {
    ensure(&overlay != scene_, "the scene '" + overlay.name() + "' cannot be its own overlay");
    // Replacing takes two steps. The reopening is queued first and `closeOverlay` puts its ending
    // ahead of it, so the old overlay ends, the new one opens, and only then do waiting changes
    // run. The slot is looked up again by name, as it may be gone by then.
    if (overlay_) {
        steps_.emplace_front(
            [this, name = overlay.name(), change] { openOverlay(slotOf(name), change); });
        closeOverlay({});
        return;
    }
    // Added before the overlay's view, so that it lies above the scene but beneath the overlay.
    if (change.isModal) {
        modalShield_ = addTouchShield();
    }
    overlay_ = &overlay;
    overlay.show(root(), change.params.get());
    if (scene_) {
        scene_->scene().onOverlayBegan(overlay.name());
    }
    startEffect(change, {}, &overlay,
                [&overlay, change] { overlay.scene().onEnter(change.params.get()); });
}

void SceneManager::closeOverlay(const SceneChange& change) {
    if (!overlay_) {
        return;
    }
    overlay_->scene().onExit();
    // `overlay_` stays set until the effect is over, so the closing overlay is still reported as
    // the current one.
    startEffect(change, {overlay_}, nullptr, [this] {
        SceneSlot& overlay = *std::exchange(overlay_, nullptr);
        overlay.hide();
        overlay.discardView();
        modalShield_.remove();
        if (scene_) {
            scene_->scene().onOverlayEnded(overlay.name());
        }
    });
}

// Clears `overlay_` but leaves `scene_` for `changeScene` to replace. The slots returned have had
// their exit, yet stay on show until they are hidden.
SceneManager::Slots SceneManager::exitSceneAndOverlay() {
    Slots leaving;
    if (SceneSlot* overlay = std::exchange(overlay_, nullptr)) {
        leaving.push_back(overlay);
        overlay->scene().onExit();
        modalShield_.remove();
        if (scene_) {
            scene_->scene().onOverlayEnded(overlay->name());
        }
    }
    if (scene_) {
        leaving.push_back(scene_);
        scene_->scene().onExit();
    }
    return leaving;
}

/// `onEnd` goes ahead of every change that waits.
void SceneManager::startEffect(const SceneChange& change, const Slots& leaving, SceneSlot* entering,
                               Step onEnd) {
    // Without an effect, `runSteps` takes this up next; with one, it waits until `advance` has
    // dropped `effect_`.
    steps_.push_front(std::move(onEnd));
    if (change.effect != Effect::None && change.time > 0ms) {
        effect_ = std::make_unique<RunningEffect>(RunningEffect{
            change.effect, clock_.now(), change.time, leaving, entering, addTouchShield()});
        // Sets the starting alphas at once, since `show` leaves a reused view fully opaque.
        effect_->apply(0);
    }
}

SceneSlot& SceneManager::slotOf(std::string_view name) {
    if (const auto found = slots_.find(name); found != slots_.end()) {
        return *found->second;
    }
    // The slot enters the map only after loading has succeeded, so a failed load leaves no entry
    // and can be tried again.
    auto scene = moduleAs<Scene>(loader_ ? loader_(name) : modules_.load(name), name);
    auto slot = std::make_shared<SceneSlot>(std::string(name), std::move(scene));
    return *slots_.emplace(name, std::move(slot)).first->second;
}

Group& SceneManager::root() {
    if (!root_) {
        root_ = display_.add<Group>();
        root_->toBack();
    }
    return *root_;
}

// An invisible rectangle that still takes touches. Its listener returns true, so that they go no
// further.
DisplayObject& SceneManager::addTouchShield() {
    auto& shield = root().add<Rect>(display_.screen().visible);
    shield.setVisible(false);
    shield.setTouchable(true);
    shield.on<TouchEvent>([] { return true; });
    return shield;
}

} // namespace engine
