#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ui/lists/TableLayout.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zel {

/// A row of a table view, with its origin at its top. Its backgrounds are made once; its content is
/// made anew for each record that it comes to show.
class TableRow : public engine::Group {
public:
    /// Adds what a record shows to `parent`.
    using ContentBuilder = std::function<void(Group& parent, const TableRecord& record)>;

    struct Look {
        /// Absent: the record's text, in white.
        ContentBuilder callback;
        /// The image files of the background at rest and while pressed; empty for none.
        std::string defaultImage;
        std::string over;
        /// Their size. Absent: the file's own.
        std::optional<double> bgWidth;
        std::optional<double> bgHeight;
        /// Their left edge.
        double offsetX = 0;
        /// Fills the row: as wide as `defaultImage`, or without one as the screen.
        std::optional<engine::Color> backgroundColor;
    };

    /// Empty until `render`.
    TableRow(engine::Display& display, const Look& look, double height);

    /// The record on show, by its position among the list's records, from 1.
    int recordId() const { return recordId_; }
    void render(const TableRecord& record, int id);

    bool hasPressedImage() const { return over_ != nullptr; }
    bool isPressed() const { return hasPressedImage() && over_->isVisible(); }
    /// Does nothing without a pressed image.
    void setPressed(bool pressed);

private:
    ContentBuilder callback_;
    DisplayObject* default_;
    DisplayObject* over_;
    Group& content_;
    int recordId_ = 0;
};

} // namespace zel
