/*
 * Describes the current screen as one JSON object, for a reader that cannot see it. The scene
 * facts, bodies, alert and web popup are each turned into a value on the spot, with null for what
 * is absent. Texts and images come from a recursive walk of the display tree that appends to the
 * lists in that same object. Since a group's children are visited in their own order, the position
 * in a list tells what lies in front.
 */
#include "drive/Look.hpp"

#include "engine/Engine.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Text.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/web/WebPopup.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace drive {
namespace {

using engine::Json;

/// To a thousandth, and a whole number without a fraction.
Json rounded(double value) {
    constexpr double kSteps = 1000;
    // For example, 1.23456 becomes 1234.56, then 1235, then 1.235, while 2.9996 becomes 3000 and
    // then 3, which goes out as an integer.
    const Json number = std::round(value * kSteps) / kSteps;
    const auto whole = engine::asInt(number);
    return whole ? Json(*whole) : number;
}

Json toJson(const engine::Bounds& bounds) {
    // Four bare numbers make a JSON array; braces make an object only when each item is a pair
    // that starts with a string.
    return {rounded(bounds.left), rounded(bounds.top), rounded(bounds.right),
            rounded(bounds.bottom)};
}

Json toJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json describeImage(const engine::Shape& shape, const std::string& file, std::optional<int> frame) {
    Json image = {{"file", file}, {"bounds", toJson(shape.contentBounds())}};
    // Without a frame the key is left out altogether, rather than given as null.
    if (frame) {
        image["frame"] = *frame;
    }
    return image;
}

void addShape(const engine::Shape& shape, Json& screen) {
    // Shapes of other kinds fall through every branch and leave no trace in the answer.
    if (const auto* text = dynamic_cast<const engine::Text*>(&shape)) {
        screen["texts"].push_back(
            {{"text", text->text()}, {"bounds", toJson(text->contentBounds())}});
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&shape)) {
        screen["images"].push_back(describeImage(shape, image->file(), image->frame()));
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&shape)) {
        screen["images"].push_back(
            describeImage(shape, sprite->sheet().file(), sprite->sheetFrame()));
    }
}

void addVisible(const engine::DisplayObject& object, Json& screen) {
    // Returning here, before the children are reached, leaves out everything inside a hidden or
    // fully transparent group.
    if (!object.isVisible() || object.alpha() <= 0) {
        return;
    }
    if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
        for (const auto& child : group->children()) {
            addVisible(*child, screen);
        }
    } else if (const auto* shape = dynamic_cast<const engine::Shape*>(&object);
               shape && shape->fillColor().a > 0) {
        // A shape gets here only if its fill has some opacity, so one that is visible but has a
        // clear fill is not listed.
        addShape(*shape, screen);
    }
}

Json describeBodies(const engine::Physics& physics) {
    Json bodies = Json::array();
    for (const engine::Body* body : physics.bodies()) {
        if (body->isActive()) {
            bodies.push_back({
                {"id", body->object().id()},
                {"x", rounded(body->object().x())},
                {"y", rounded(body->object().y())},
                {"vx", rounded(body->linearVelocity().x)},
                {"vy", rounded(body->linearVelocity().y)},
                {"bounds", toJson(body->contentBounds())},
            });
        }
    }
    return bodies;
}

Json describeAlert(const engine::Alert* alert) {
    if (!alert) {
        return nullptr;
    }
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

Json describeWeb(const engine::WebPopup& popup) {
    if (!popup.isShown()) {
        return nullptr;
    }
    return {{"url", popup.url()}, {"bounds", toJson(popup.bounds())}};
}

} // namespace

Json look(engine::Engine& engine) {
    // Both lists start as empty arrays so that a screen without texts or images still has the
    // keys, with [] as their value.
    Json screen = {
        {"scene", toJson(engine.scenes().currentSceneName())},
        {"overlay", toJson(engine.scenes().currentOverlayName())},
        {"texts", Json::array()},
        {"images", Json::array()},
        {"bodies", describeBodies(engine.physics())},
        {"alert", describeAlert(engine.dialogs().openAlert())},
        {"web", describeWeb(engine.webPopup())},
    };
    addVisible(engine.display().stage(), screen);
    return screen;
}

} // namespace drive
