#pragma once

#include "engine/display/Group.hpp"

#include <string>
#include <string_view>

namespace engine {

class Text;

/// Sent to a text field's own listeners.
struct TextInputEvent {
    static constexpr std::string_view name = "textInput";
    enum class Phase {
        Began,     ///< The field has got the keyboard focus.
        Edited,    ///< By the user; `setText` sends nothing.
        Submitted, ///< The user has confirmed the entry. The focus stays.
        Ended,     ///< The field has lost the focus.
    };

    Phase phase = Phase::Began;
    std::string text; ///< The field's whole text.
};

/// One line of UTF-8 text that is edited at its end. `Keyboard::addTextField` makes one.
class TextField : public Group {
public:
    /// Its position is the centre of `bounds`.
    TextField(Display& display, const Bounds& bounds);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // The keyboard's side.

    void setFocused(bool focused);
    /// Leaves out control characters, and the whole of `typed` once the field is full.
    void append(std::string_view typed);
    void eraseLastCharacter();
    void submit();

private:
    void notify(TextInputEvent::Phase phase);

    std::string text_;
    Bounds inner_;
    Text* label_ = nullptr;
    DisplayObject* caret_ = nullptr;
};

} // namespace engine
