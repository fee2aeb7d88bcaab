/*
 * Defines a scene that puts up the dimming and a close button when it is created, and asks ZelAds
 * for the web ad when it is entered. The page is downloaded, so it appears later than the button,
 * or not at all.
 */
#include "zellibrary/ads/ZelAdsOverlay.hpp"

#include "engine/display/Rect.hpp"
#include "engine/scene/SceneManager.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdFrame.hpp"
#include "zellibrary/core/ZelRequire.hpp"
#include "zellibrary/old/ButtonKit.hpp"

#include <memory>
#include <string>

namespace zel {
namespace {

constexpr engine::Color kDimming{0, 0, 0, 190};
constexpr engine::Bounds kAdFrame{0, 0, 320, 320};
// Half of 26 is 13, so with the centre 18 units in, the button ends 5 units from the right and
// bottom edges.
constexpr double kButtonSide = 26;
/// Of the button's centre, from the screen's right and bottom edges.
constexpr double kButtonInset = 18;

} // namespace

void ZelAdsOverlay::define(const AdContext& context, ZelAds& ads, const ButtonKit& kit,
                           engine::SceneManager& scenes) {
    // The factory captures by reference, so the context, ads, kit and scenes must outlive the
    // module.
    context.loader.oldRequire().define(context.configZel.libPath + std::string(kModule), [&] {
        return std::make_shared<ZelAdsOverlay>(context, ads, kit, scenes);
    });
}

void ZelAdsOverlay::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    const ZelScreenDimensions& screen = context_.ui.screen;
    view.add<engine::Rect>(screen.bounds()).setFillColor(kDimming);

    const auto& folder = context_.configZel.assetsFolder;
    KitButton& button = kit_.newButton(
        view, {.id = "adsOverlayCloseBtn",
               .defaultFile = folder ? *folder + '/' + kCloseImageName : closeImageFile(context_),
               .width = kButtonSide,
               .height = kButtonSide,
               .emboss = true,
               .onRelease = [this](const KitButton::Event&) { closeOverlay(); }});
    button.setPosition({screen.screenRight - kButtonInset, screen.screenBottom - kButtonInset});
}

void ZelAdsOverlay::onEnter(const engine::SceneParams* /*params*/) {
    ads_.showFullWebView(kAdFrame);
}

void ZelAdsOverlay::closeOverlay() {
    // Comes first, so that a page still being downloaded is given up before the overlay goes.
    ads_.hideFull();
    scenes_.hideOverlay();
}

} // namespace zel
