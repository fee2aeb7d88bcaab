/*
 * Lays out an alert from top to bottom, then scales and centres the finished board on the visible
 * screen. Title, message and buttons each take the height at which they begin and return where
 * they end, so an empty text takes no room and the board's height is known last. Buttons report
 * their position through the callback given to the view, and nothing here closes the alert. The
 * owner has to call advance() once a frame for the entrance to play.
 */
#include "engine/device/AlertView.hpp"

#include "engine/core/Easing.hpp"
#include "engine/device/DialogLook.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/PressTracker.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr double kBoardWidth = 300;
constexpr double kPadding = 20;
constexpr double kInnerWidth = kBoardWidth - 2 * kPadding;
constexpr double kGap = 8;
constexpr double kScreenMargin = 10;
constexpr Milliseconds kEntranceTime = 200ms;
constexpr double kEntranceScale = 0.85;

// The look of a text and the height it may take before it is cut.
struct Paragraph {
    double fontSize;
    Color color;
    /// What does not fit is left out, so that no text can push the buttons off the screen.
    double maxHeight;
};

constexpr Paragraph kTitle{.fontSize = 23, .color = {168, 67, 15}, .maxHeight = 58};
constexpr Paragraph kMessage{.fontSize = 16, .color = dialog::kInk, .maxHeight = 200};

struct Tones {
    Color shade;
    Color base;
    Color light;
};

constexpr Tones kGreen{{92, 173, 51}, {127, 203, 63}, {165, 224, 90}};
constexpr Tones kGold{{232, 156, 20}, {255, 201, 40}, {255, 227, 107}};

constexpr double kButtonHeight = 34;
constexpr double kMaxButtonWidth = 150;
constexpr double kButtonRadius = 13;
constexpr double kButtonDepth = 4;
constexpr double kLabelSize = 18;
constexpr std::size_t kMaxButtonsInRow = 2;

/// Texts may come from a server, and laying out all of a long one would hold up the frame.
std::string shownPartOf(const std::string& text) {
    constexpr std::size_t kMoreThanFits = 1024;
    return text.substr(0, kMoreThanFits);
}

/// A plump key that sinks onto its base while it is held.
class AlertButton : public Group {
public:
    // The shaded base goes in first and lies kButtonDepth lower, so its lower edge shows beneath
    // the cap. The face and the label belong to the cap and therefore sink together.
    AlertButton(Display& display, const Bounds& bounds, const std::string& label,
                const Tones& tones, std::function<void()> onTap)
        : Group(display), tones_(tones), onTap_(std::move(onTap)) {
        dialog::addOutlinedPlate(*this, bounds, kButtonRadius, tones.shade)
            .translate({0, kButtonDepth});
        cap_ = &add<Group>();
        face_ = &dialog::addOutlinedPlate(*cap_, bounds, kButtonRadius, tones.base);
        addLabel(label, bounds);
        // Gives the face its gradient, which until now has just the flat base colour.
        setPressed(false);
        on<TouchEvent>([this](const TouchEvent& touch) { return handleTouch(touch); });
    }

private:
    void addLabel(const std::string& label, const Bounds& bounds) {
        Text& text = cap_->add<Text>(label, TextOptions{.font = std::string(kDialogFont),
                                                        .size = kLabelSize,
                                                        .color = dialog::kInk});
        const double room = bounds.width() - 2 * kGap;
        // Shrinks a label that is too wide and never enlarges one. In a button 126 wide the room
        // is 110, so a label of 220 gets 110 / 220 = 0.5, and one of 60 gets 110 / 110 = 1.
        text.setScale(room / std::max(room, text.width()));
        text.setPosition(bounds.center());
    }

    void setPressed(bool pressed) {
        // One unit short of the full depth, so that a rim of the base stays visible under a held
        // key.
        cap_->setY(pressed ? kButtonDepth - 1 : 0);
        face_->setGradient(pressed ? Gradient{tones_.shade, tones_.base}
                                   : Gradient{tones_.light, tones_.base});
    }

    bool handleTouch(const TouchEvent& touch) {
        const PressTracker::Step step = press_.follow(touch);
        setPressed(press_.isPressed());
        if (step == PressTracker::Step::Released) {
            // The tap is reported after the look has been updated, because the callback can lead
            // to the removal of the whole view. Keep work on members ahead of this call.
            onTap_();
        }
        return true;
    }

    Tones tones_;
    std::function<void()> onTap_;
    PressTracker press_{*this};
    Group* cap_ = nullptr;
    Rect* face_ = nullptr;
};

/// Returns where the next thing begins.
double addParagraph(Group& board, const std::string& text, const Paragraph& style, double top) {
    if (text.empty()) {
        return top;
    }
    // A box height of 0 leaves the height open, so the first attempt shows how tall the whole text
    // would be.
    TextOptions options{.font = std::string(kDialogFont),
                        .size = style.fontSize,
                        .color = style.color,
                        .topLeft = {kPadding, top},
                        .box = {kInnerWidth, 0},
                        .align = TextAlign::Center};
    Text* shown = &board.add<Text>(text, options);
    if (shown->height() > style.maxHeight) {
        shown->removeSelf();
        const double line = board.display().measureText("x", options.font, options.size).height;
        // Rounds the limit down to whole lines, so that no line is cut through. With a limit of 58
        // and lines of 27, the box becomes 2 * 27 = 54 high.
        options.box.height = std::floor(style.maxHeight / line) * line;
        shown = &board.add<Text>(text, options);
    }
    return top + shown->height() + kGap;
}

/// Two buttons stand side by side, more below each other.
Bounds buttonBounds(std::size_t index, std::size_t count, double top) {
    const auto place = static_cast<double>(index);
    if (count == kMaxButtonsInRow) {
        // Both buttons and the gap fill the inner width: (260 - 8) / 2 = 126, so the second begins
        // at 20 + 134 = 154 and ends at 280, the right padding.
        const double width = (kInnerWidth - kGap) / 2;
        return Bounds::fromCorner({kPadding + place * (width + kGap), top}, {width, kButtonHeight});
    }
    // A single button is 150 wide and starts at 75. Three or more take the full 260, start at 20
    // and follow each other at steps of 34 + 4 + 8 = 46.
    const double width = count == 1 ? kMaxButtonWidth : kInnerWidth;
    return Bounds::fromCorner(
        {(kBoardWidth - width) / 2, top + place * (kButtonHeight + kButtonDepth + kGap)},
        {width, kButtonHeight});
}

/// Returns where the last button ends.
double addButtons(Group& board, const Alert& alert, const std::function<void(int)>& onButton,
                  double top) {
    // Must be at least 1, as the return value is taken from the button at count - 1.
    // Dialogs::showAlert() sees to that by adding a button to an alert without any.
    const std::size_t count = alert.buttons.size();
    for (std::size_t i = 0; i < count; ++i) {
        board.add<AlertButton>(buttonBounds(i, count, top), shownPartOf(alert.buttons[i]),
                               i + 1 == count ? kGreen : kGold,
                               [onButton, i] { onButton(static_cast<int>(i) + 1); });
    }
    // The base reaches below the button's bounds by its depth, which has to count towards the
    // board's height.
    return buttonBounds(count - 1, count, top).bottom + kButtonDepth;
}

} // namespace

AlertView::AlertView(Display& display, const Alert& alert, const std::function<void(int)>& onButton)
    : Group(display) {
    dialog::addBackdrop(*this);
    board_ = &add<Group>();
    // Added ahead of the texts and buttons to lie behind them, but filled last, because the
    // board's height depends on what they take up.
    Group& frame = board_->add<Group>();
    double top = addParagraph(*board_, shownPartOf(alert.title), kTitle, 2 * kGap);
    top = addParagraph(*board_, shownPartOf(alert.message), kMessage, top);
    const double height = addButtons(*board_, alert, onButton, top + kGap) + kPadding;
    dialog::addBoard(frame, {0, 0, kBoardWidth, height});

    const Bounds room = display.screen().visible.inset(kScreenMargin);
    // The tighter of the two sides decides, and 1 keeps a large screen from enlarging the board. A
    // room 240 wide gives 240 / 300 = 0.8 if the height allows as much.
    fullScale_ = std::min({1.0, room.width() / kBoardWidth, room.height() / height});
    board_->setReferencePoint(ReferencePoint::Center);
    board_->setPosition(room.center());
    // Sets the small starting scale at once; otherwise the board would be at full size until the
    // first frame moved it on.
    advance();
}

void AlertView::advance() {
    // Held at the end of the entrance, so later calls leave the board at exactly fullScale_.
    age_ = std::min(age_ + kFrameTime, kEntranceTime);
    const double progress = easing::outBack(age_ / kEntranceTime);
    // The easing runs past 1 before it settles, and lerp extrapolates, so the board briefly grows
    // beyond fullScale_.
    board_->setScale(fullScale_ * std::lerp(kEntranceScale, 1.0, progress));
}

} // namespace engine
