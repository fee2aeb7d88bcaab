/*
 * Turns the runner's JSON answers into plain structs that tests can search and compare. Reading is
 * strict, since nearly every key goes through `at`, which throws when the key is missing. `alert`
 * and `web` have to be present too, and a null there leaves the optional empty.
 */
#include "support/Sight.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace test {
namespace {

engine::Bounds boundsOf(const engine::Json& thing) {
    const engine::Json& edges = thing.at("bounds");
    return {edges.at(0), edges.at(1), edges.at(2), edges.at(3)};
}

} // namespace

Sight::Sight(const engine::Json& answer)
    : scene(engine::asString(answer.at("scene")).value_or("")),
      overlay(engine::asString(answer.at("overlay")).value_or("")) {
    for (const auto& seen : answer.at("texts")) {
        texts.push_back({seen.at("text"), boundsOf(seen)});
    }
    for (const auto& seen : answer.at("images")) {
        // `frame` is the one key that may be left out, and then counts as 0.
        images.push_back({seen.at("file"), seen.value("frame", 0), boundsOf(seen)});
    }
    for (const auto& seen : answer.at("bodies")) {
        bodies.push_back({.id = seen.at("id"),
                          .position = {seen.at("x"), seen.at("y")},
                          .velocity = {seen.at("vx"), seen.at("vy")},
                          .bounds = boundsOf(seen)});
    }
    if (const auto& seen = answer.at("alert"); !seen.is_null()) {
        alert = Alert{seen.at("title"), seen.at("message"), seen.at("buttons")};
    }
    if (const auto& seen = answer.at("web"); !seen.is_null()) {
        web = Web{seen.at("url"), boundsOf(seen)};
    }
}

std::optional<Sight::Text> Sight::text(std::string_view wording) const {
    // Searches from the end, because the last match in a back-to-front list is the frontmost. Of
    // two equal texts at places 1 and 4, it returns the one at 4.
    const auto found = std::ranges::find(texts.rbegin(), texts.rend(), wording, &Text::text);
    return found == texts.rend() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> Sight::words() const {
    std::vector<std::string> all;
    std::ranges::transform(texts, std::back_inserter(all), &Text::text);
    return all;
}

std::optional<Sight::Body> Sight::body(std::string_view id) const {
    // Searches from the start, unlike `text`, so the first of several bodies with one id wins.
    const auto found = std::ranges::find(bodies, id, &Body::id);
    return found == bodies.end() ? std::nullopt : std::optional(*found);
}

// The two lists of strings convert whole, while sounds and reminders are read field by field.
Journal::Journal(const engine::Json& answer) {
    answer.at("events").get_to(events);
    answer.at("opened").get_to(opened);
    for (const auto& sound : answer.at("sounds")) {
        sounds.push_back({sound.at("file"), sound.at("pitch")});
    }
    for (const auto& reminder : answer.at("reminders")) {
        reminders.push_back({reminder.at("seconds"), reminder.at("alert")});
    }
}

} // namespace test
