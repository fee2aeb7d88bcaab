#pragma once

#include "engine/display/Font.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/core/Time.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneManager;
}

namespace zel {

struct UiContext;

/// Opens a scene behind the device's launch image and a bar that fills in a fixed time.
class ZelLoadingScreen {
public:
    struct Options {
        /// The bar's centre; by default 100 units below that of the screen.
        std::optional<double> barX;
        std::optional<double> barY;
        Milliseconds loadTime{5000};
        std::string textFont{engine::kSystemFont};
    };

    ZelLoadingScreen(UiContext& ui, engine::SceneManager& scenes) : ui_(ui), scenes_(scenes) {}

    /// Only phones and tablets show the screen; elsewhere the scene opens at once. A call while the
    /// screen is shown takes the place of the earlier one.
    void gotoSceneWithLoading(std::string_view sceneName, const Options& options);
    void gotoSceneWithLoading(std::string_view sceneName);

private:
    void addLaunchImage(engine::Group& screen) const;

    UiContext& ui_;
    engine::SceneManager& scenes_;
    engine::Ref<engine::Group> screen_;
};

} // namespace zel
