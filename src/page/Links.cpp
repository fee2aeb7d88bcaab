/*
 * Walks the element tree of a page and notes the boxes where its links can be clicked and the
 * heights at which its named elements start. One walk covers the page, and for each link boxesOf
 * starts another over the link's own descendants. Both read the positions of elements, so the page
 * must have been laid out before.
 */
#include "Links.hpp"

#include "Canvas.hpp"
#include "Resources.hpp"

#include <string_view>
#include <vector>

namespace page {
namespace {

using engine::Bounds;

/// Visits what can be seen of `element` and its descendants, in the order of the document.
template <class Visit>
void forEachVisible(const litehtml::element& element, const Visit& visit) {
    // An invisible element hides its whole subtree, links and names included.
    if (element.is_visible()) {
        visit(element);
        for (int i = 0; i < static_cast<int>(element.get_children_count()); ++i) {
            forEachVisible(*element.get_child(i), visit);
        }
    }
}

/// Words that follow each other on a line become one box.
void append(std::vector<Bounds>& boxes, const Bounds& box) {
    // Only the latest box is a candidate for merging. A link that wraps onto a second line keeps
    // two boxes, because their tops differ.
    if (!boxes.empty() && boxes.back().top == box.top && boxes.back().intersects(box)) {
        boxes.back() = boxes.back().united(box);
    } else {
        boxes.push_back(box);
    }
}

/// An inline element has no box of its own, only those of its words and pictures.
std::vector<Bounds> boxesOf(const litehtml::element& whole) {
    std::vector<Bounds> boxes;
    forEachVisible(whole, [&](const litehtml::element& part) {
        if (part.get_display() != litehtml::display_inline) {
            // The placement covers the content alone; adding the paddings and borders grows it
            // outwards on each side.
            litehtml::position box = part.get_placement();
            box += part.get_paddings();
            box += part.get_borders();
            append(boxes, boundsOf(box));
        }
    });
    // The link's padding is added after the merging, so it cannot make boxes from separate lines
    // intersect too early.
    if (whole.get_display() == litehtml::display_inline) {
        for (Bounds& box : boxes) {
            box = {box.left - whole.padding_left(), box.top - whole.padding_top(),
                   box.right + whole.padding_right(), box.bottom + whole.padding_bottom()};
        }
    }
    return boxes;
}

// An inline element's position is taken from its first child, and from that one's first child
// while it is inline too. Without children its own placement has to do.
double topOf(const litehtml::element& element) {
    const bool isInline = element.get_display() == litehtml::display_inline;
    return isInline && element.get_children_count() > 0 ? topOf(*element.get_child(0))
                                                        : element.get_placement().y;
}

} // namespace

void collectLinks(const litehtml::element& root, const Resources& resources,
                  engine::PagePicture& picture) {
    forEachVisible(root, [&](const litehtml::element& element) {
        const bool isAnchor = std::string_view(element.get_tagName()) == "a";
        // An anchor without an address is no link, but it may still carry a name for the step
        // below.
        if (const char* address = element.get_attr("href"); isAnchor && address != nullptr) {
            picture.links.push_back({resources.resolve(address).text(), boxesOf(element)});
        }
        // The id comes first and the name serves as its fallback. try_emplace keeps the first
        // element where several share a name.
        if (const char* name = element.get_attr("id", element.get_attr("name"))) {
            picture.anchors.try_emplace(name, topOf(element));
        }
    });
}

} // namespace page
