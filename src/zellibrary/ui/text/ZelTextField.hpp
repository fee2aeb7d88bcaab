#pragma once

#include "engine/core/Color.hpp"
#include "engine/device/TextField.hpp"
#include "engine/display/Font.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ui/text/WrappedText.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Keyboard;
}

namespace zel {

/// An editable text that the library draws itself, wrapped over a band. A tap on it starts the
/// typing, which goes to one of the engine's fields off screen, and confirming the entry ends it.
///
/// It is no display object: hold it as a member, and it leaves the screen with its owner.
class ZelTextField {
public:
    struct Options {
        /// The centre of the shown text.
        double x = 0;
        double y = 0;
        /// Receives the shown text. Null: the stage.
        engine::Group* group = nullptr;
        std::string text;
        std::string font{engine::kSystemFont};
        double size = 12;
        double width = 100;
        engine::Color color = engine::kWhite;
        engine::Color backgroundColor = engine::kTransparent;
        /// Gets the whole text after every edit. It may destroy the field.
        std::function<void(const std::string& text)> callback;
    };

    ZelTextField(engine::Display& display, engine::Keyboard& keyboard, const Options& options);
    ZelTextField(const ZelTextField&) = delete;
    ZelTextField& operator=(const ZelTextField&) = delete;
    ~ZelTextField() { remove(); }

    /// Both are null after `remove`. The shown text is another object after every update.
    engine::Group* textArea() const { return textArea_.get(); }
    engine::TextField* nativeTextField() const { return nativeTextField_.get(); }

    /// Changes what is shown, but not what has been typed.
    void updateText(std::string_view text);
    void remove();

private:
    void handlerFunction(const engine::TextInputEvent& event);

    engine::Keyboard& keyboard_;
    engine::Vec2 position_;
    WrappedTextOptions look_;
    std::function<void(const std::string&)> callback_;
    engine::Ref<engine::Group> group_;
    engine::Ref<engine::Group> textArea_;
    engine::Ref<engine::TextField> nativeTextField_;
};

} // namespace zel
