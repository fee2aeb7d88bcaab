#pragma once

#include "engine/scene/Scene.hpp"

#include <string_view>

namespace engine {
class SceneManager;
}

namespace zel {

class ButtonKit;
class ZelAds;
struct AdContext;

/// A modal overlay that dims the screen behind a web ad, with a button to close it.
class ZelAdsOverlay : public engine::Scene {
public:
    /// The scene's name below the library's path.
    static constexpr std::string_view kModule = "ZelAdsOverlay";

    /// Makes the scene known to the loader.
    static void define(const AdContext& context, ZelAds& ads, const ButtonKit& kit,
                       engine::SceneManager& scenes);

    ZelAdsOverlay(const AdContext& context, ZelAds& ads, const ButtonKit& kit,
                  engine::SceneManager& scenes)
        : context_(context), ads_(ads), kit_(kit), scenes_(scenes) {}

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;
    void onEnter(const engine::SceneParams* params) override;

    void closeOverlay();

private:
    const AdContext& context_;
    ZelAds& ads_;
    const ButtonKit& kit_;
    engine::SceneManager& scenes_;
};

} // namespace zel
