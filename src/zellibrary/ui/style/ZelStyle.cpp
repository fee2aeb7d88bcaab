/*
 * Joins the text, button, area and list factories into one object and adds the operations that
 * belong to none of them. Image calls go straight to the free functions with the context's art.
 * The other operations look up their style in the shared table, then add the widget to the parent,
 * which takes the style together with the caller's options.
 */
#include "zellibrary/ui/style/ZelStyle.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

namespace zel {

using engine::DisplayObject;
using engine::Group;

// The bases are built before the members, so they must be given the parameters and not `ui_` or
// `styles_`.
ZelStyle::ZelStyle(UiContext& ui, ZelAudio& audio, const Config& config)
    : TextFactory(ui, config.text), ButtonFactory(ui, config.buttons), AreaFactory(ui, config),
      ListFactory(ui, config), ui_(ui), audio_(audio), styles_(config) {}

DisplayObject* ZelStyle::newImage(Group& parent, const ImageDescriptor& image) const {
    // The `zel::` is needed because the member of the same name hides the free function here; the
    // two calls below need it too.
    return zel::newImage(ui_.art, parent, image);
}

DisplayObject* ZelStyle::newBackgroundImage(Group& parent, const ImageDescriptor& image) const {
    return zel::newBackgroundImage(ui_.art, parent, image);
}

std::optional<engine::Size> ZelStyle::getImageSize(const ImageDescriptor& image) const {
    return zel::getImageSize(ui_.art, image);
}

ZelParallax& ZelStyle::newParallax(Group& parent, const StyleRef<ParallaxStyle>& style) const {
    const ParallaxStyle& options = style.resolve(styles_.parallax, "newParallax", kCannotUseStyle);
    return parent.add<ZelParallax>(ui_, options);
}

Header& ZelStyle::newHeader(Group& parent, const Header::Options& options) const {
    const HeaderStyle& style = options.style.resolve(styles_.header, "newHeader");
    // Passes this object as the text factory, from which the header makes its label in the style's
    // text style.
    return parent.add<Header>(ui_, *this, style, options);
}

Holder& ZelStyle::newHolder(Group& parent, const Holder::Options& options) const {
    const HolderStyle& style = options.style.resolve(styles_.holder, "newHolder");
    return parent.add<Holder>(ui_, *this, style, options);
}

PageMarker& ZelStyle::newPageMarker(Group& parent, const PageMarker::Options& options) const {
    const PageMarkerStyle& style = options.style.resolve(styles_.pageMarker, "newPageMarker");
    return parent.add<PageMarker>(ui_, style, options);
}

LevelBar& ZelStyle::newLevelBar(Group& parent, const LevelBar::Options& options) const {
    const LevelBarStyle& style = options.style.resolve(styles_.levelBar, "newLevelBar");
    // The one operation here that hands on `audio_`.
    return parent.add<LevelBar>(ui_, *this, audio_, style, options);
}

} // namespace zel
