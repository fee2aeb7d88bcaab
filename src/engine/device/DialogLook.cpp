/*
 * Composes the shared parts of dialogs out of rectangles added to the caller's group. Later parts
 * lie over earlier ones, so the order of calls decides what covers what: a backdrop has to come
 * before the board and its contents.
 */
#include "engine/device/DialogLook.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"

namespace engine::dialog {
namespace {

constexpr Color kDim{20, 12, 6, 130};
constexpr Color kShadow{20, 12, 6, 80};
constexpr Color kWood{196, 132, 63};
constexpr Gradient kWoodGrain{.from = {227, 173, 98}, .to = {150, 89, 42}};
constexpr Gradient kCream{.from = {255, 246, 224}, .to = {251, 233, 196}};
constexpr double kCornerRadius = 18;
constexpr double kFrameWidth = 6;
constexpr double kInnerLineWidth = 1;
constexpr Vec2 kShadowOffset{3, 5};

} // namespace

void addBackdrop(Group& parent) {
    // Returning true marks a touch as handled, which keeps it from what lies beneath the dialog.
    addPlate(parent, parent.display().screen().visible, 0, kDim).on<TouchEvent>([] {
        return true;
    });
}

void addBoard(Group& parent, const Bounds& bounds) {
    // From back to front: shadow, wooden frame, paper. The shadow is moved by its offset so that
    // it shows at the right and below.
    addPlate(parent, bounds, kCornerRadius, kShadow).translate(kShadowOffset);
    addOutlinedPlate(parent, bounds, kCornerRadius, kWood).setGradient(kWoodGrain);
    // The radius shrinks by the frame's width, 18 - 6 = 12, which keeps the frame equally wide
    // around the corners.
    Rect& paper = parent.add<Rect>(bounds.inset(kFrameWidth), kCornerRadius - kFrameWidth);
    paper.setGradient(kCream);
    paper.setStroke(kInnerLineWidth, kInk);
}

Rect& addPlate(Group& parent, const Bounds& bounds, double cornerRadius, Color color) {
    Rect& plate = parent.add<Rect>(bounds, cornerRadius);
    plate.setFillColor(color);
    return plate;
}

Rect& addOutlinedPlate(Group& parent, const Bounds& bounds, double cornerRadius, Color color) {
    Rect& plate = addPlate(parent, bounds, cornerRadius, color);
    plate.setStroke(kOutlineWidth, kInk);
    return plate;
}

} // namespace engine::dialog
