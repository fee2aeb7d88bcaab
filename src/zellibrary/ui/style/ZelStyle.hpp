#pragma once

#include "zellibrary/ui/bars/LevelBar.hpp"
#include "zellibrary/ui/buttons/ButtonFactory.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"
#include "zellibrary/ui/style/AreaFactory.hpp"
#include "zellibrary/ui/style/ListFactory.hpp"
#include "zellibrary/ui/style/Panels.hpp"
#include "zellibrary/ui/style/StyleTable.hpp"
#include "zellibrary/ui/text/TextFactory.hpp"

#include <optional>

namespace zel {

class ZelAudio;

/// Builds display objects from the game's styles, so that a screen asks for "text style 2" and the
/// look is described in one place. Each base holds the operations of one subject, and is all that a
/// widget of that subject asks for. A style that does not exist is an error.
///
///     style.newText(view, {.style = 2, .label = "Ready?", .x = 240, .y = 80});
///     view.add<ZelRadioButtons>(style, radioOptions);
class ZelStyle : public TextFactory, public ButtonFactory, public AreaFactory, public ListFactory {
public:
    using Config = StyleTable;

    /// `config` must outlive the factory. `audio` is not used before an operation is called.
    ZelStyle(UiContext& ui, ZelAudio& audio, const Config& config);

    /// As the functions of the same names in Images.hpp.
    engine::DisplayObject* newImage(engine::Group& parent, const ImageDescriptor& image) const;
    engine::DisplayObject* newBackgroundImage(engine::Group& parent,
                                              const ImageDescriptor& image) const;
    std::optional<engine::Size> getImageSize(const ImageDescriptor& image) const;

    ZelParallax& newParallax(engine::Group& parent, const StyleRef<ParallaxStyle>& style = 1) const;
    Header& newHeader(engine::Group& parent, const Header::Options& options) const;
    Holder& newHolder(engine::Group& parent, const Holder::Options& options) const;
    PageMarker& newPageMarker(engine::Group& parent, const PageMarker::Options& options) const;
    LevelBar& newLevelBar(engine::Group& parent, const LevelBar::Options& options) const;

private:
    UiContext& ui_;
    ZelAudio& audio_;
    const StyleTable& styles_;
};

} // namespace zel
