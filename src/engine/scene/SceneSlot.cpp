/*
 * Sends a scene its events in step with its view, which is built when first shown, kept hidden
 * between showings, and built anew after being discarded.
 */
#include "engine/scene/SceneSlot.hpp"

#include <utility>

namespace engine {

SceneSlot::SceneSlot(std::string name, std::shared_ptr<Scene> scene)
    : name_(std::move(name)), scene_(std::move(scene)) {}

void SceneSlot::show(Group& parent, const SceneParams* params) {
    isOnShow_ = true;
    if (view_) {
        parent.insert(*view_);
        view_->setVisible(true);
        view_->setAlpha(1);
    } else {
        view_ = parent.add<Group>();
        scene_->onCreate(*view_, params);
    }
    scene_->onWillEnter(params);
}

void SceneSlot::hide() {
    if (view_) {
        view_->setVisible(false);
    }
    scene_->onDidExit();
    // Cleared last, so that `removeOtherScenes` called from `onDidExit` still spares this slot.
    isOnShow_ = false;
}

void SceneSlot::discardView() {
    // Emptied before `onDestroy`, so a nested call sends no second destroy.
    if (const Ref<Group> view = std::exchange(view_, {})) {
        scene_->onDestroy();
        view.remove();
    }
}

} // namespace engine
