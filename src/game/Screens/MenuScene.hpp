#pragma once

#include "engine/core/Handle.hpp"
#include "engine/scene/Scene.hpp"
#include "game/Screens/Style/Style.hpp"
#include "game/Services.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"

#include <functional>
#include <string_view>

namespace game {

/// What the menus have in common. A menu is *in charge* between its entry and its exit, except
/// while an overlay lies over it; only then do its buttons and the back key act.
class MenuScene : public engine::Scene {
public:
    void onEnter(const engine::SceneParams* params) final;
    void onExit() final;
    void onOverlayBegan(std::string_view overlayName) final;
    void onOverlayEnded(std::string_view overlayName) final;

protected:
    explicit MenuScene(const Services& services);

    virtual void enter() {}
    virtual void exit() {}
    /// The back key was released.
    virtual void onBackKey() = 0;

    /// The forest, stretched over the screen.
    void addForest(engine::Group& view) const;
    /// Leaves along the top and the bottom of the screen.
    void addFoliage(engine::Group& view) const;
    /// A button that plays the button sound and then runs `action`.
    zel::KitButton& addButton(engine::Group& view, ButtonOptions options,
                              std::function<void()> action) const;
    /// Stands `button` in a bottom corner of the screen, `row` buttons up.
    void placeLeft(engine::DisplayObject& button, int row = 0) const;
    void placeRight(engine::DisplayObject& button, int row = 0) const;

    void playButtonSound() const;
    void logEvent(std::string_view name) const;
    void openOverlay(std::string_view name) const;
    void closeOverlay() const;

    const Services services_;
    const zel::ZelScreenDimensions& screen_;

private:
    void takeCharge();
    bool isInCharge() const { return backKey_.isActive(); }
    double yOfRow(const engine::DisplayObject& button, int row) const;

    engine::Subscription backKey_;
};

} // namespace game
