#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/Picture.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Transform.hpp"

#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace engine {

class Text;

/// Where an object is and how opaque, with all its ancestors taken into account.
struct Placement {
    Transform toContent;
    double alpha = 1;

    Color fade(Color color) const { return {color.r, color.g, color.b, color.a * alpha}; }
};

/// A box, and the way from its coordinates to the screen's content units.
struct Quad {
    Bounds box;
    Transform toContent;

    bool operator==(const Quad&) const = default;
    Bounds bounds() const { return toContent.apply(box); }
};

struct PictureRequest {
    Quad quad;
    std::shared_ptr<const Picture> picture;
    Bounds source; ///< In the picture's pixels.
    Color tint;

    bool operator==(const PictureRequest&) const = default;
};

struct RectRequest {
    Quad quad;
    double cornerRadius = 0;
    Gradient fill;
    Stroke stroke;
};

struct TextRequest {
    Quad quad; ///< In the coordinates of the text's layout.
    const Text* text = nullptr;
    Color color;
};

/// Draws nothing, but the picture is to be ready from now on.
struct PreloadRequest {
    std::shared_ptr<const Picture> picture;
};

/// The requests up to the matching `EndStencil` show only within `quad`, and with a `mask`, which
/// is stretched over it, only where that is bright and opaque.
struct BeginStencil {
    Quad quad;
    std::shared_ptr<const Picture> mask;
};

struct EndStencil {};

using DrawRequest = std::variant<PictureRequest, RectRequest, TextRequest, PreloadRequest,
                                 BeginStencil, EndStencil>;

/// One frame as requests to a renderer, back to front, without what cannot be seen. The requests
/// are good until the display list changes. Reuse one list, and a frame allocates nothing.
class DrawList {
public:
    /// Empties the list for a frame that shows `visible`.
    void restart(const Bounds& visible);
    std::span<const DrawRequest> requests() const { return requests_; }

    void add(const DisplayObject& object, const Placement& parent);
    void addChildren(const Group& group, const Placement& placement);
    void add(PictureRequest request);
    void add(const RectRequest& request);
    void add(const TextRequest& request);
    void add(PreloadRequest request);

private:
    template <class AddContent>
    void addThrough(BeginStencil stencil, AddContent addContent);

    std::vector<DrawRequest> requests_;
    Bounds visible_;
};

} // namespace engine
