#pragma once

#include "zellibrary/old/KitButton.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"

#include <optional>
#include <string>

namespace zel {

/// The look of a kit button. What is absent stays as `KitButton::Options` has it.
struct ButtonStyle {
    /// The colours of a drawn button, which is one without a sheet.
    std::optional<engine::Color> defaultColor;
    std::optional<engine::Color> overColor;
    std::optional<engine::Color> strokeColor;
    SheetSource imageSheet;
    CatalogueSource sheetInfo;
    /// The frames at rest and while pressed.
    std::string defaultImage;
    std::string overImage;
    /// Ignored for a button of frames, which has the size of `defaultImage`.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    KitButton::LabelColor labelColor;
    /// The point of the label that lies at the offset from the button's centre. The states of a
    /// state button always centre their labels.
    engine::ReferencePoint labelReferencePoint = engine::ReferencePoint::Center;
    double xOffset = 0;
    double yOffset = 0;
    bool emboss = false;
};

} // namespace zel
