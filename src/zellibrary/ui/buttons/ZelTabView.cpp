/*
 * Builds a row of tab buttons and keeps it in step with one content object. A tap on an unselected
 * tab and a direct call both end in `setContentIndex`, which asks the callback for content first
 * and touches the buttons and the old content only once it has an object. A refused change
 * therefore leaves the view as it was.
 */
#include "zellibrary/ui/buttons/ZelTabView.hpp"

#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

namespace zel {
namespace {

void placeCorner(engine::DisplayObject& object, engine::Vec2 topLeft) {
    object.setReferencePoint(engine::ReferencePoint::TopLeft);
    object.setPosition(topLeft);
}

engine::Group& addArea(const ZelUtil& art, engine::Group& parent, const ZelTabView::Area& area) {
    auto& group = parent.add<engine::Group>();
    group.setPosition({area.x, area.y});
    if (engine::DisplayObject* background = newImage(art, group, area.backgroundImage)) {
        placeCorner(*background, {});
    }
    return group;
}

} // namespace

ZelTabView::ZelTabView(UiContext& ui, const ButtonFactory& factory, ZelAudio& audio,
                       const Options& options)
    : Group(ui.display), audio_(audio), contentCallback_(options.contentCallback),
      contentView_(addArea(ui.art, *this, options.contentViewParams)) {
    // The bar is added after the content area, so it is drawn over it.
    Group& bar = addArea(ui.art, *this, options.buttonViewParams);
    engine::Vec2 corner;
    for (const Tab& tab : options.buttons) {
        const int position = static_cast<int>(buttons_.size()) + 1;
        ZelStateButton& button = factory.newStateButton(bar, statesOf(tab, position));
        button.setState(position == options.initialContentIndex);
        placeCorner(button, corner);
        // With tabs 80 wide and an offset of (5, 2), the corners are (0, 0), (85, 2) and (170, 4).
        corner += engine::Vec2{button.width(), 0} + options.buttonOffset;
        buttons_.push_back(&button);
    }
    // Has to follow the loop, since it sets the state of the buttons stored there.
    setContentIndex(options.initialContentIndex);
}

StateButtonParams ZelTabView::statesOf(const Tab& tab, int position) {
    // `sound` is captured by value, because the handler outlives the constructor's `options`.
    const auto choose = [this, position, sound = tab.sound](const KitButton::Event&) {
        if (!sound.empty()) {
            audio_.playSound(sound);
        }
        setContentIndex(position);
    };
    // The selected look has no handler, so tapping the chosen tab does not build its content
    // again.
    return {
        .states = {
            {.style = tab.defaultStyle, .label = tab.label, .onRelease = choose, .state = false},
            {.style = tab.selectedStyle, .label = tab.label, .state = true}}};
}

void ZelTabView::setContentIndex(int position) {
    if (!contentCallback_) {
        return;
    }
    if (DisplayObject* content = contentCallback_(contentView_, position)) {
        deselectAllButtons(position);
        insertTabViewContent(*content);
    }
}

void ZelTabView::deselectAllButtons(int position) {
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        const bool isChosen = index + 1 == position;
        if (isChosen) {
            buttons_[index]->toFront();
        }
        buttons_[index]->setState(isChosen);
    }
}

void ZelTabView::insertTabViewContent(DisplayObject& content) {
    contentView_.insert(content);
    // A callback may hand back the object that is already shown; removing it here would lose it.
    if (getContent() != &content) {
        removeTabViewContent();
    }
    placeCorner(content, {});
    content_ = content;
}

} // namespace zel
