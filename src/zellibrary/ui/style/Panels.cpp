/*
 * Assembles small panels from styled images and texts, each as a group that places itself on the
 * screen. The background or the dots are added first, so that the label or the current marker lies
 * over them. Raw pointers to those children are kept for later updates, and a position missing
 * from the options comes from the screen's edges or centre, separately for x and y.
 */
#include "zellibrary/ui/style/Panels.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"
#include "zellibrary/ui/text/NumberFormat.hpp"
#include "zellibrary/ui/text/TextFactory.hpp"

namespace zel {

Header::Header(UiContext& ui, const TextFactory& texts, const HeaderStyle& style,
               const Options& options)
    : Group(ui.display) {
    withErrorHeading("ERROR : ZelStyle : newHeader - Cant find header background image",
                     [&] { addImage(ui.art, *this, style.image); });
    label_ = &texts.newText(
        *this,
        {.style = style.text, .label = options.label, .x = style.xOffset, .y = style.yOffset});
    // Anchors the band and its label together by their common centre; a `Holder` omits this and
    // keeps its image's centre as origin.
    setReferencePoint(engine::ReferencePoint::Center);
    setPosition({options.x.value_or(ui.screen.centerX), options.y.value_or(ui.screen.screenTop)});
}

Holder::Holder(UiContext& ui, const TextFactory& texts, const HolderStyle& style,
               const Options& options)
    : Group(ui.display) {
    withErrorHeading("ERROR : ZelStyle : newHolder - Cant find holder background",
                     [&] { addImage(ui.art, *this, style.image); });
    label_ = &texts.newText(*this, {.style = style.text,
                                    .label = options.label,
                                    .x = style.xOffset,
                                    .y = style.yOffset,
                                    .width = style.textWidth,
                                    .height = style.textHeight,
                                    .referencePoint = style.referencePoint});
    setPosition(
        {options.x.value_or(ui.screen.screenRight), options.y.value_or(ui.screen.screenTop)});
}

// Formats the number and hands it to the string overload, so both keep the text's reference point
// in place.
void Holder::setValue(double value) {
    setValue(formatNumber("%s", value));
}

PageMarker::PageMarker(UiContext& ui, const PageMarkerStyle& style, const Options& options)
    : Group(ui.display) {
    for (int index = 0; index < options.pageNumber; ++index) {
        DisplayObject& dot = addImage(ui.art, *this, style.defaultImage);
        // The first dot is at the group's origin. With the default offsets the third, at index 2,
        // is at (20, 0).
        dot.setPosition(engine::Vec2{options.xOffset, options.yOffset} * index);
        markers_.push_back(&dot);
    }
    // Added even when there are no pages, so `currentMarker_` is never null after construction.
    currentMarker_ = &addImage(ui.art, *this, style.overImage);
    setReferencePoint(engine::ReferencePoint::Center);
    setPosition(
        {options.x.value_or(ui.screen.centerX), options.y.value_or(ui.screen.screenBottom)});
}

void PageMarker::setIndex(int page) {
    if (page >= 1 && page <= std::ssize(markers_)) {
        // Page 3 reads `markers_[2]`. Dot and marker share this group as parent, so the position
        // can be copied as it is.
        currentMarker_->setPosition(markers_[page - 1]->position());
    }
}

} // namespace zel
