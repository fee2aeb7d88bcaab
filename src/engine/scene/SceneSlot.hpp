#pragma once

#include "engine/display/Group.hpp"
#include "engine/scene/Scene.hpp"

#include <memory>
#include <string>

namespace engine {

/// A loaded scene and its view, as the scene manager holds them.
class SceneSlot {
public:
    SceneSlot(std::string name, std::shared_ptr<Scene> scene);

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }
    Ref<Group> view() const { return view_; }
    /// From `show` to the end of `hide`.
    bool isOnShow() const { return isOnShow_; }

    /// Puts the view on top of `parent`, building it if there is none, and sends will-enter.
    void show(Group& parent, const SceneParams* params);
    /// Hides the view and sends did-exit.
    void hide();
    /// Sends destroy and removes the view, if there is one.
    void discardView();

private:
    std::string name_;
    std::shared_ptr<Scene> scene_;
    Ref<Group> view_;
    bool isOnShow_ = false;
};

} // namespace engine
