#pragma once

#include "engine/display/Group.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class Button;
struct UiContext;

/// The older kind of state button: it moves on to its next image by itself at every tap.
class CyclingButton : public engine::Group {
public:
    using Handlers = std::vector<std::function<void()>>;

    /// All four lists go by position. All but the first may be short or have empty entries.
    struct Options {
        std::vector<std::string> buttons;     ///< Image files.
        std::vector<std::string> buttonsOver; ///< Their pressed looks.
        Handlers onPressArray;
        /// That of the image that was tapped, after the switch.
        Handlers onReleaseArray;
        /// The position, from 1, that shows first. Absent: none does.
        std::optional<int> defaultVisible;
    };

    /// Throws for fewer than two images.
    CyclingButton(UiContext& ui, const Options& options);

private:
    Button& addButton(UiContext& ui, const Options& options, std::size_t index);

    std::vector<Button*> buttons_;
};

} // namespace zel
