#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/ImageSheet.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {
class DisplayObject;
class Group;
} // namespace engine

namespace zel {

class SheetInfo;

/// A sheet's image file, or the loaded sheet.
using SheetSource = std::variant<std::monostate, std::string, engine::ImageSheet>;
/// The module name of a sheet's base catalogue, or the loaded catalogue.
using CatalogueSource = std::variant<std::monostate, std::string, std::shared_ptr<const SheetInfo>>;

/// Says how to make an image, in one of three ways. An empty descriptor stands for no image.
///
///     {.name = "coin", .imageSheet = "assets/hud.png", .sheetInfo = "assets.hud"}
///     {.name = "assets/logo.png", .width = 120, .height = 40}
///     {.make = [](engine::Group& parent) { return &parent.add<Fountain>(); }}
struct ImageDescriptor {
    /// A frame of the sheet, or else an image file.
    std::string name;
    SheetSource imageSheet;
    CatalogueSource sheetInfo;
    /// The size at which a file is shown. A file needs both.
    std::optional<double> width;
    std::optional<double> height;
    /// Tints the frame or the file.
    std::optional<engine::Color> color;
    /// Takes the place of all the above: adds any object to `parent`, or returns null.
    std::function<engine::DisplayObject*(engine::Group& parent)> make;

    bool isEmpty() const { return name.empty() && !make; }
};

} // namespace zel
