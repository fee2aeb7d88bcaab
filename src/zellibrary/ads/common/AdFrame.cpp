/*
 * Builds the surroundings of a fullscreen ad: a group with a touch-blocking backdrop, and a close
 * button for its corner. `addCloseButton` draws into a group that already exists, so on a group
 * from `addBackdrop` the button comes after the backdrop.
 */
#include "zellibrary/ads/common/AdFrame.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ui/buttons/Button.hpp"

#include <utility>

namespace zel {

engine::Group& addBackdrop(const AdContext& context, engine::Color color) {
    auto& group = context.ui.display.add<engine::Group>();
    auto& backdrop = group.add<engine::Rect>(context.ui.screen.bounds());
    backdrop.setFillColor(color);
    // True claims the touch, which keeps it from whatever lies beneath.
    backdrop.on<engine::TouchEvent>([] { return true; });
    return group;
}

std::string closeImageFile(const AdContext& context) {
    return context.configZel.libAssetsFolder + kCloseImageName;
}

engine::Vec2 closeButtonCenter(const AdContext& context) {
    const ZelScreenDimensions& screen = context.ui.screen;
    // Half the button's size inwards from the corner: with the right edge at 320 and the top at 0,
    // the centre is (298, 22).
    return {screen.screenRight - kCloseButtonSize.width / 2,
            screen.screenTop + kCloseButtonSize.height / 2};
}

void addCloseButton(const AdContext& context, engine::Group& frame, std::function<void()> onClose) {
    const Button::ImageFile image{closeImageFile(context), kCloseButtonSize};
    Button::Options options{
        .defaultSrc = image, .overSrc = image, .emboss = true, .id = "closeBtn"};
    options.onPress = [](const engine::TouchEvent&) { return true; };
    // Closing waits for the release; the press is only claimed. `onClose` is called unchecked, so
    // it must not be empty.
    options.onRelease = [onClose = std::move(onClose)](const engine::TouchEvent&) {
        onClose();
        return true;
    };
    frame.add<Button>(context.ui, std::move(options)).setPosition(closeButtonCenter(context));
}

} // namespace zel
