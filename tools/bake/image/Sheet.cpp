/*
 * Packs the frames of one sheet into a single bitmap and records where each one landed. The layout
 * is the cheapest of many trial packings, and the PNG and the JSON are both made from that one
 * Layout, so they cannot disagree. Cell i belongs to frame i at every stage, which is why the
 * order of the frames must not change in between. Cells include the border, while the JSON gives
 * positions inside it.
 */
#include "image/Sheet.hpp"

#include "image/Output.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

using nlohmann::ordered_json;

constexpr int kMaxSide = 4096;
constexpr int kWidthStep = 16;
/// Pixels by which each frame's edge is repeated outwards.
constexpr int kBorder = 2;

// For cost(), a 100 x 100 sheet comes to 10000 and a 200 x 50 one to 10000 + 150 * 150 / 100 =
// 10225.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// The area, with a slight preference for square sheets.
    int cost() const { return width * height + (width - height) * (width - height) / 100; }
};

// The cells come by value because packing writes x and y into them; stb_rect_pack hands them back
// in their original order. With as many nodes as pixels of width, it need not round widths up.
std::optional<Layout> packWithin(int maxWidth, std::vector<stbrp_rect> cells) {
    std::vector<stbrp_node> nodes(maxWidth);
    stbrp_context context;
    stbrp_init_target(&context, maxWidth, kMaxSide, nodes.data(), maxWidth);
    if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) {
        return std::nullopt;
    }
    Layout layout{std::move(cells)};
    // Shrinks the sheet to the outermost edges in use, so it may end up narrower than maxWidth.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

std::optional<Layout> tightestLayout(std::span<const Frame> frames, int scale) {
    std::vector<stbrp_rect> cells;
    for (const Frame& frame : frames) {
        // The border is added on both sides after scaling: 10 units at scale 4 need 44 pixels.
        cells.push_back({.w = frame.kept.width * scale + 2 * kBorder,
                         .h = frame.kept.height * scale + 2 * kBorder});
    }
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep) {
        auto layout = packWithin(width, cells);
        // On equal cost the narrower width, tried first, is kept.
        if (layout && (!best || layout->cost() < best->cost())) {
            best = std::move(layout);
        }
    }
    return best;
}

ordered_json frameRecord(const Frame& frame, const stbrp_rect& cell, int scale) {
    ordered_json record{{"x", cell.x + kBorder},
                        {"y", cell.y + kBorder},
                        {"width", frame.kept.width * scale},
                        {"height", frame.kept.height * scale}};
    // An untrimmed frame gets no source fields at all.
    if (frame.isTrimmed()) {
        record["sourceX"] = frame.kept.x * scale;
        record["sourceY"] = frame.kept.y * scale;
        record["sourceWidth"] = static_cast<int>(frame.box.width) * scale;
        record["sourceHeight"] = static_cast<int>(frame.box.height) * scale;
    }
    return record;
}

ordered_json catalogue(std::span<const Frame> frames, const Layout& layout, int scale) {
    ordered_json records;
    ordered_json indexes;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        records.push_back(frameRecord(frames[i], layout.cells[i], scale));
        // Indexes count from 1, so the first frame is 1.
        indexes[frames[i].name] = i + 1;
    }
    return {{"sheet",
             {{"frames", records},
              {"sheetContentWidth", layout.width},
              {"sheetContentHeight", layout.height}}},
            {"frameIndex", indexes}};
}

Bitmap image(std::span<const Frame> frames, const Layout& layout, int scale) {
    Bitmap sheet(layout.width, layout.height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const stbrp_rect& cell = layout.cells[i];
        sheet.pasteExtruded(frames[i].pixels(scale), cell.x + kBorder, cell.y + kBorder, kBorder);
    }
    return sheet;
}

} // namespace

void writeSheet(const std::filesystem::path& base, std::span<const Frame> frames,
                const Variant& variant) {
    const std::string name = base.string() + std::string(variant.suffix);
    const auto layout = tightestLayout(frames, variant.pixelsPerUnit);
    if (!layout) {
        throw std::runtime_error(
            fmt::format("{0}: the frames do not fit into {1} x {1} pixels", name, kMaxSide));
    }
    writeImage(name + ".png", image(frames, *layout, variant.pixelsPerUnit));
    writeJson(name + ".json", catalogue(frames, *layout, variant.pixelsPerUnit));
}

} // namespace bake
