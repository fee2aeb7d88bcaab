/*
 * Builds the fixed parts of a row once and swaps only its content when the row comes to show
 * another record. The constructor stacks a fill, the two backgrounds and a content group, from
 * back to front. `render` empties and refills that group alone, while `setPressed` toggles between
 * the backgrounds, so the two don't disturb each other.
 */
#include "zellibrary/ui/lists/TableRow.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"

namespace zel {
namespace {

constexpr double kTextSize = 16;
/// The middle of the text's left edge.
constexpr engine::Vec2 kEntryAnchor{20, 24};
constexpr engine::Vec2 kHeaderAnchor{kEntryAnchor.x, TableLayout::kHeaderHeight / 2};

void addDefaultContent(engine::Group& parent, const TableRecord& record) {
    auto& text = parent.add<engine::Text>(
        record.objectData,
        engine::TextOptions{.font = std::string(engine::kSystemFontBold), .size = kTextSize});
    text.setReferencePoint(engine::ReferencePoint::CenterLeft);
    text.setPosition(record.typeData == TableRecord::Type::Data ? kEntryAnchor : kHeaderAnchor);
}

engine::Image* addBackground(engine::Group& row, const std::string& file,
                             const TableRow::Look& look) {
    if (file.empty()) {
        return nullptr;
    }
    auto& image = row.add<engine::Image>(file);
    image.setWidth(look.bgWidth.value_or(image.width()));
    image.setHeight(look.bgHeight.value_or(image.height()));
    // Positions the image by its middle, using the size just set: 300 wide with an `offsetX` of 10
    // gives x = 160, which puts the left edge at 10.
    image.setPosition({look.offsetX + image.width() / 2, image.height() / 2});
    return &image;
}

} // namespace

// The members are initialized in the order of their declaration, and that is also the order in
// which they join the group. Moving `content_` ahead of the images would put the text beneath
// them.
TableRow::TableRow(engine::Display& display, const Look& look, double height)
    : Group(display), callback_(look.callback ? look.callback : addDefaultContent),
      default_(addBackground(*this, look.defaultImage, look)),
      over_(addBackground(*this, look.over, look)), content_(add<Group>()) {
    // Also a clear fill takes touches, so a finger finds the row between its pictures.
    const auto span = default_ != nullptr ? default_->contentBounds() : display.screen().visible;
    auto& fill = add<engine::Rect>(engine::Bounds{span.left, 0, span.right, height});
    fill.setFillColor(look.backgroundColor.value_or(engine::kTransparent));
    fill.toBack();
    setPressed(false);
}

void TableRow::render(const TableRecord& record, int id) {
    recordId_ = id;
    content_.removeChildren();
    callback_(content_, record);
}

// A row without a resting image shows nothing in its place while pressed, but a row without a
// pressed image keeps its resting one.
void TableRow::setPressed(bool pressed) {
    if (!hasPressedImage()) {
        return;
    }
    over_->setVisible(pressed);
    if (default_ != nullptr) {
        default_->setVisible(!pressed);
    }
}

} // namespace zel
