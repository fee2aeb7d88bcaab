/*
 * Flattens the display tree into a back-to-front list of requests. `add` combines an object's
 * placement with its parent's and lets the object draw itself, which leads back here through the
 * request overloads or `addChildren`. `visible_` is the area that can still show: masks and clips
 * narrow it for their content, and pictures, rectangles and texts outside it are dropped.
 */
#include "engine/display/DrawList.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"

#include <utility>

namespace engine {

void DrawList::restart(const Bounds& visible) {
    requests_.clear();
    visible_ = visible;
}

template <class AddContent>
void DrawList::addThrough(BeginStencil stencil, AddContent addContent) {
    const Bounds opening = stencil.quad.bounds();
    if (!opening.intersects(visible_)) {
        return;
    }
    // Culls the content against the opening as well; nested openings narrow the area further until
    // it is restored below.
    const Bounds outer = std::exchange(visible_, visible_.intersected(opening));
    requests_.emplace_back(std::move(stencil));
    addContent();
    // Inner stencils either take themselves back or finish with `EndStencil`, so a `BeginStencil`
    // at the end is the one from above and nothing was added within it.
    if (std::holds_alternative<BeginStencil>(requests_.back())) {
        requests_.pop_back();
    } else {
        requests_.emplace_back(EndStencil{});
    }
    visible_ = outer;
}

void DrawList::add(const DisplayObject& object, const Placement& parent) {
    // Alpha multiplies down the tree, so a 0 here rules out the descendants too.
    if (!object.isVisible() || object.alpha() == 0) {
        return;
    }
    const Placement placement{parent.toContent * object.toParent(), parent.alpha * object.alpha()};
    if (const Mask* mask = object.mask()) {
        const auto picture = object.display().pictures().get(mask->file);
        const Quad quad{Bounds::fromCenter({}, picture->baseSize),
                        placement.toContent * mask->toObject()};
        addThrough({quad, picture}, [&] { object.draw(*this, placement); });
    } else {
        object.draw(*this, placement);
    }
}

void DrawList::addChildren(const Group& group, const Placement& placement) {
    const auto addAll = [&] {
        for (const auto& child : group.children()) {
            add(*child, placement);
        }
    };
    if (const auto& clip = group.clip()) {
        addThrough({.quad = {*clip, placement.toContent}}, addAll);
    } else {
        addAll();
    }
}

void DrawList::add(PictureRequest request) {
    if (request.tint.a > 0 && request.quad.bounds().intersects(visible_)) {
        requests_.emplace_back(std::move(request));
    }
}

void DrawList::add(const RectRequest& request) {
    const bool hasInk = request.fill.from.a > 0 || request.fill.to.a > 0 ||
                        (request.stroke.width > 0 && request.stroke.color.a > 0);
    // Half of the stroke's width is allowed for outside the box: width 4 reaches 2 units beyond
    // each edge.
    const Bounds inked = request.quad.box.inflated(request.stroke.width / 2);
    if (hasInk && request.quad.toContent.apply(inked).intersects(visible_)) {
        requests_.emplace_back(request);
    }
}

void DrawList::add(const TextRequest& request) {
    // Accents and slanted letters reach a little beyond their line.
    const Bounds inked = request.quad.box.inflated(request.text->fontSize() / 2);
    if (request.color.a > 0 && request.quad.toContent.apply(inked).intersects(visible_)) {
        requests_.emplace_back(request);
    }
}

void DrawList::add(PreloadRequest request) {
    requests_.emplace_back(std::move(request));
}

} // namespace engine
