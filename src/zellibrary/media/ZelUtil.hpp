#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "zellibrary/media/Catalogues.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class ZelRequire;

/// An image sheet with its catalogue. Cheap to copy.
struct Sheet {
    engine::ImageSheet imageSheet;
    std::shared_ptr<const SheetInfo> sheetInfo;

    /// Throws for a name that the sheet lacks.
    int frameIndex(std::string_view name) const;
};

/// Makes images and sprites from the art variant that suits the screen, at their logical size.
class ZelUtil {
public:
    struct Config {
        /// Art suffix to how many times larger than the base art that variant is.
        std::map<std::string, double, std::less<>> imageFactor;
        /// The size of a full background image in the base art.
        double bgWidth = 0;
        double bgHeight = 0;
    };

    ZelUtil(engine::Display& display, ZelRequire& loader, const Config& config);

    const std::string& imageSuffix() const;
    /// Content units to a pixel of the art in use.
    double imageScaleFactor() const { return imageScaleFactor_; }

    /// The catalogue of the variant in use, by the module name of the base catalogue.
    std::shared_ptr<const SheetInfo> scaledImageSheet(std::string_view cataloguePath) const;
    /// The same as `newImageSheet` loads it: whatever stops the load, even a game's catalogue
    /// module, throws "sheetInfo could not be created" with the reason on a line of its own.
    std::shared_ptr<const SheetInfo> loadSheetInfo(std::string_view cataloguePath) const;
    /// Both throw when the catalogue or the image file cannot be had; what is missing follows on a
    /// line of its own, where it is known.
    Sheet newImageSheet(std::string_view imageFile, std::string_view cataloguePath) const;
    Sheet newImageSheet(std::string_view imageFile,
                        std::shared_ptr<const SheetInfo> sheetInfo) const;

    /// In whole content units. Throws for a frame that the sheet lacks.
    engine::Size imageFromImageSheetSize(const Sheet& sheet, std::string_view frameName) const;

    /// Both give null for a frame that the sheet lacks.
    engine::Image* imageFromImageSheet(engine::Group& parent, const Sheet& sheet,
                                       std::string_view frameName) const;
    engine::Image* imageFromImageSheet(engine::Group& parent, const Sheet& sheet, int frame) const;
    /// The same for a frame that has to be there: throws when it is not.
    engine::Image& addFrame(engine::Group& parent, const Sheet& sheet,
                            std::string_view frameName) const;

    /// The frame, scaled to cover the visible screen; the caller places it.
    engine::Image& bgImageFromImageSheet(engine::Group& parent, const Sheet& sheet,
                                         std::string_view frameName) const;
    engine::Image& bgImageFromImageSheet(engine::Group& parent, const Sheet& sheet,
                                         int frame) const;
    /// A full background file that covers the visible screen, centred on it.
    engine::Image& bgImageFromImageName(engine::Group& parent, std::string_view imageFile) const;

    /// A sprite that shows at its logical size at scale 1.
    engine::Sprite& newSprite(engine::Group& parent, const Sheet& sheet,
                              std::vector<engine::Sequence> sequences) const;

private:
    engine::Size displaySize(const Sheet& sheet, int frame) const;
    engine::Size coverScreen(engine::Size size) const;

    engine::Display& display_;
    ZelRequire& loader_;
    engine::Size backgroundSize_;
    double imageScaleFactor_ = 1;
};

/// `format`, which holds one placeholder as in "life%02d", applied to every number from `first` to
/// `last`. A negative step counts down; a step of 0 is an error.
std::vector<std::string> numberedImageNames(std::string_view format, int first, int last,
                                            int step = 1);

/// These leave out the names that the catalogue lacks.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo,
                                                  const std::vector<std::string>& names);
std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo,
                                                    std::string_view format, int first, int last,
                                                    int step = 1);

/// Removes the sprite at its first event of `phase`. `callback` runs before that, on every event.
void addSelfRemoveToSprite(engine::Sprite& sprite,
                           engine::SpriteEvent::Phase phase = engine::SpriteEvent::Phase::Loop,
                           std::function<void()> callback = {});

} // namespace zel
