#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Geometry.hpp"
#include "zellibrary/media/ZelUtil.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// Adds the image to `parent`, centred on (0, 0). Null for a descriptor with neither a sheet nor a
/// size. Throws when the frame or the file is not there.
engine::DisplayObject* newImage(const ZelUtil& art, engine::Group& parent,
                                const ImageDescriptor& image);
/// The same for an image that has to be there: throws where `newImage` gives null.
engine::DisplayObject& addImage(const ZelUtil& art, engine::Group& parent,
                                const ImageDescriptor& image);

/// Adds the image at a size that covers the screen. A file is centred on the screen; a frame is
/// left for the caller to place. Null for an empty descriptor.
engine::DisplayObject* newBackgroundImage(const ZelUtil& art, engine::Group& parent,
                                          const ImageDescriptor& image);

/// The descriptor's own size, else that of its frame in content units, else nothing.
std::optional<engine::Size> getImageSize(const ZelUtil& art, const ImageDescriptor& image);

/// Nothing unless both are given.
std::optional<Sheet> loadSheet(const ZelUtil& art, const SheetSource& imageSheet,
                               const CatalogueSource& sheetInfo);

/// Calls `make`. An error that it throws goes on with `heading` on a line above its own text.
template <class Make>
decltype(auto) withErrorHeading(std::string_view heading, Make make) {
    try {
        return make();
    } catch (const engine::Error& error) {
        throw engine::Error(std::string(heading) + '\n' + error.what());
    }
}

} // namespace zel
