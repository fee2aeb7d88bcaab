#pragma once

#include "engine/device/TextField.hpp"

#include <string_view>

namespace engine {

struct KeyEvent;

/// The keys that edit a text field.
inline constexpr std::string_view kEraseKey = "erase";
inline constexpr std::string_view kEnterKey = "enter";

/// Makes text fields, and knows which of them typing goes to.
class Keyboard {
public:
    explicit Keyboard(Display& display);

    /// Above the stage. A touch gives it the focus; `removeSelf` ends it.
    TextField& addTextField(const Bounds& bounds);

    /// Null takes the focus away.
    void setFocus(TextField* field);
    /// Null while no field has it.
    TextField* focus() const { return focus_.get(); }

    // The frame loop's side.

    void type(std::string_view text);
    /// Whether the key was meant for a field and must go no further. The back key ends the focus.
    bool handleKey(const KeyEvent& event);
    /// Removes every field.
    void clear();

private:
    Display& display_;
    Ref<Group> fields_;
    Ref<TextField> focus_;
};

} // namespace engine
