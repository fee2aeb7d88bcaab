#pragma once

#include "zellibrary/ui/buttons/ButtonFactory.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"

#include <functional>
#include <string>
#include <vector>

namespace zel {

class ZelAudio;

/// A bar of tabs over a content area. The content is made anew whenever a tab is chosen, and the
/// previous content is removed. Positions count from 1.
class ZelTabView : public engine::Group {
public:
    /// Adds the content of a tab to `parent`, or returns null to refuse the change.
    using ContentBuilder = std::function<DisplayObject*(Group& parent, int position)>;

    struct Tab {
        std::string label;
        StyleRef<ButtonStyle> defaultStyle = 1;
        StyleRef<ButtonStyle> selectedStyle = 1;
        /// The title of the sound of a tap; empty for none.
        std::string sound;
    };

    /// The top-left corner of the bar or of the content area.
    struct Area {
        double x = 0;
        double y = 0;
        ImageDescriptor backgroundImage;
    };

    struct Options {
        std::vector<Tab> buttons;
        /// `x` is the gap after each tab, and `y` the step from one tab to the next.
        engine::Vec2 buttonOffset;
        Area buttonViewParams;
        Area contentViewParams;
        int initialContentIndex = 1;
        /// Without it, the selection never changes by a tap.
        ContentBuilder contentCallback;
    };

    ZelTabView(UiContext& ui, const ButtonFactory& factory, ZelAudio& audio,
               const Options& options);

    /// In the order of the bar. The selected one is in the state `true`, the others in `false`.
    const std::vector<ZelStateButton*>& buttons() const { return buttons_; }
    Group& contentView() const { return contentView_; }
    /// Null while there is none.
    DisplayObject* getContent() const { return content_.get(); }

    /// Chooses a tab as a tap does, but without its sound.
    void setContentIndex(int position);

    /// Both select that tab alone and raise it above its neighbours. The content stays.
    void deselectAllButtons(int position);
    void selectButton(int position) { deselectAllButtons(position); }

    /// Replaces the content, and puts its top-left corner on that of the content area.
    void insertTabViewContent(DisplayObject& content);
    void removeTabViewContent() { content_.remove(); }

private:
    StateButtonParams statesOf(const Tab& tab, int position);

    ZelAudio& audio_;
    ContentBuilder contentCallback_;
    Group& contentView_;
    engine::Ref<> content_;
    std::vector<ZelStateButton*> buttons_;
};

} // namespace zel
