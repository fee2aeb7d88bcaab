#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"

#include <optional>
#include <vector>

namespace zel {

class ZelUtil;
struct UiContext;

/// Shows a level as a line of markers, such as stars: at level 3 the first three are full.
class ZelLevelIndicator : public engine::Group {
public:
    /// Both are required.
    struct Level {
        ImageDescriptor emptyImage;
        ImageDescriptor fullImage;
    };

    struct Offset {
        /// The step from one marker to the next.
        double x = 0;
        double y = 0;
        /// The distance from the first marker to the last, in place of that axis' step.
        std::optional<double> width;
        std::optional<double> height;
    };

    struct Options {
        /// The first marker lies at the origin.
        std::vector<Level> levels;
        Offset offset;
        int initialLevel = 1;
    };

    class Marker : public Group {
    public:
        Marker(engine::Display& display, const ZelUtil& art, const Level& level);

        DisplayObject& emptyImage() const { return emptyImage_; }
        DisplayObject& fullImage() const { return fullImage_; }
        void setFull(bool full);

    private:
        DisplayObject& emptyImage_;
        DisplayObject& fullImage_;
    };

    static ZelLevelIndicator& newDiscreteIndicator(UiContext& ui, Group& parent,
                                                   const Options& options) {
        return parent.add<ZelLevelIndicator>(ui, options);
    }

    ZelLevelIndicator(UiContext& ui, const Options& options);

    const std::vector<Marker*>& markers() const { return markers_; }
    /// Below 0 counts as 0, and beyond the last marker as all.
    void setLevel(int level);

private:
    std::vector<Marker*> markers_;
};

} // namespace zel
