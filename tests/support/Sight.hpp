#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Json.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The runner's answer to `look`. Lists run from back to front.
struct Sight {
    struct Text {
        std::string text;
        engine::Bounds bounds;
    };
    struct Image {
        std::string file;
        int frame = 0; ///< 0 for a whole image.
        engine::Bounds bounds;
    };
    struct Body {
        std::string id;
        engine::Vec2 position;
        engine::Vec2 velocity;
        engine::Bounds bounds;
    };
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };
    struct Web {
        std::string url;
        engine::Bounds bounds;
    };

    explicit Sight(const engine::Json& answer);

    /// The frontmost text that reads exactly so.
    std::optional<Text> text(std::string_view wording) const;
    /// The wording of every text, for matchers.
    std::vector<std::string> words() const;
    /// The oldest body with that id.
    std::optional<Body> body(std::string_view id) const;

    std::string scene;   ///< Empty without one.
    std::string overlay; ///< Empty without one.
    std::vector<Text> texts;
    std::vector<Image> images;
    std::vector<Body> bodies;
    std::optional<Alert> alert;
    std::optional<Web> web;
};

/// The runner's answer to `journal`.
struct Journal {
    struct Sound {
        std::string file;
        double pitch = 1;
    };
    struct Reminder {
        double seconds = 0;
        std::string alert;
    };

    explicit Journal(const engine::Json& answer);

    std::vector<Sound> sounds;
    std::vector<std::string> events;
    std::vector<std::string> opened;
    std::vector<Reminder> reminders;
};

} // namespace test
