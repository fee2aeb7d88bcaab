#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/ui/style/StyleTable.hpp"

namespace zel {

class ZelUtil;

/// A frame of edges and corners on the inside of a box, centred on its position.
class Border : public engine::Group {
public:
    /// Throws when a piece cannot be made.
    Border(engine::Display& display, const ZelUtil& art, const BorderStyle& style,
           engine::Size box);
};

} // namespace zel
