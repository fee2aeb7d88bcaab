#include "engine/device/TextField.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/device/DialogLook.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxTypedBytes = 4096;
/// More than any field has room for.
constexpr std::size_t kMaxShownBytes = 256;
constexpr double kCornerRadius = 5;
constexpr double kPadding = 4;
constexpr double kFontSize = 16;
constexpr Size kCaretSize{1.5, 18};

/// Where the character that holds the byte at `index` begins.
std::size_t characterStart(std::string_view text, std::size_t index) {
    constexpr unsigned kTagBits = 0xC0;
    constexpr unsigned kContinuationTag = 0x80;
    while (index > 0 && (static_cast<unsigned char>(text[index]) & kTagBits) == kContinuationTag) {
        --index;
    }
    return index;
}

} // namespace

TextField::TextField(Display& display, const Bounds& bounds)
    : Group(display), inner_(Bounds::fromCenter({}, bounds.size()).inset(kPadding)) {
    dialog::addOutlinedPlate(*this, inner_.inset(-kPadding), kCornerRadius, kWhite);
    Group& line = add<Group>();
    line.setClip(inner_);
    label_ = &line.add<Text>("", TextOptions{.size = kFontSize, .color = dialog::kInk});
    caret_ = &dialog::addPlate(line, Bounds::fromCenter({}, kCaretSize), 0, dialog::kInk);
    caret_->setVisible(false);
    setPosition(bounds.center());
    setText("");
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    const std::size_t hidden = text_.size() - std::min(text_.size(), kMaxShownBytes);
    label_->setText(text_.substr(characterStart(text_, hidden)));
    const double end = std::min(inner_.left + label_->width(), inner_.right - kCaretSize.width);
    label_->setPosition({end - label_->width() / 2, 0});
    caret_->setX(end + kCaretSize.width / 2);
}

void TextField::setFocused(bool focused) {
    caret_->setVisible(focused);
    notify(focused ? TextInputEvent::Phase::Began : TextInputEvent::Phase::Ended);
}

void TextField::append(std::string_view typed) {
    std::string printable(typed);
    std::erase_if(printable, ascii::isControl);
    if (!printable.empty() && text_.size() + printable.size() <= kMaxTypedBytes) {
        setText(text_ + printable);
        notify(TextInputEvent::Phase::Edited);
    }
}

void TextField::eraseLastCharacter() {
    if (!text_.empty()) {
        setText(text_.substr(0, characterStart(text_, text_.size() - 1)));
        notify(TextInputEvent::Phase::Edited);
    }
}

void TextField::submit() {
    notify(TextInputEvent::Phase::Submitted);
}

void TextField::notify(TextInputEvent::Phase phase) {
    dispatch(TextInputEvent{.phase = phase, .text = text_});
}

} // namespace engine
