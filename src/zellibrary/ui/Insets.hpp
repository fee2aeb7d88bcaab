#pragma once

namespace zel {

/// A distance for each side of a box.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

} // namespace zel
