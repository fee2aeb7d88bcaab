/*
 * Carries out the shared steps through the menus and turns raw sights, journals and saves into
 * values that tests can compare. The steps wait a fixed number of frames after each touch, so the
 * next one meets a screen at rest. Frame names come from the JSON catalogue beside each sprite
 * sheet.
 */
#include "journeys/Menus.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Files.hpp"
#include "engine/desktop/Host.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace test {
namespace {

// Throws if the file can't be read or isn't JSON.
engine::Json readJson(const std::filesystem::path& file) {
    return engine::Json::parse(engine::readFile(file).value());
}

} // namespace

// Writes the file as a whole: keys missing from the content are lost, so to change one value,
// start from what saved returns.
void plant(const Journey& game, std::string_view file, const engine::Json& content) {
    engine::ensure(engine::replaceFile(game.documentPath(file), content.dump()),
                   "cannot plant the save");
}

engine::Json saved(const Journey& game, std::string_view file) {
    return readJson(game.documentPath(file));
}

void press(Journey& game, std::string_view label) {
    game.tapText(label);
    game.frames(kSettleFrames);
}

void openSelection(Journey& game) {
    game.frames(kSettleFrames);
    press(game, "Play");
    game.frames(15);
}

// Direction 1 pulls the finger from 240 to 200, and -1 pushes it to 280. The speed does the work:
// 40 units in 3 frames.
void flickCards(Journey& game, int direction) {
    game.drag({240, 90}, {240 - 40.0 * direction, 90}, 3);
    game.frames(5);
}

Sight loseTheRun(Journey& game) {
    for (int seconds = 0; game.look().scene != kGameOver; ++seconds) {
        // Gives up after 300 rounds of 30 frames, so a hero who never dies can't hang the tests.
        engine::ensure(seconds < 300, "the run does not end");
        game.frames(30);
    }
    game.frames(kSettleFrames);
    return game.look();
}

std::vector<Sight::Image> framesNamed(const Sight& sight, const std::string& sheet,
                                      std::string_view prefix) {
    const engine::Json catalogue = readJson(engine::executableDirectory() / (sheet + ".json"));
    std::vector<Sight::Image> found;
    for (const Sight::Image& image : sight.images) {
        for (const auto& [name, index] : catalogue.at("frameIndex").items()) {
            // An image knows only its file and frame number, so the catalogue supplies the name.
            // Results keep the drawing order, on which callers rely for at(0).
            if (image.file == sheet + ".png" && index == image.frame && name.starts_with(prefix)) {
                found.push_back(image);
            }
        }
    }
    return found;
}

std::vector<Sight::Image> menuFrames(const Sight& sight, std::string_view prefix) {
    return framesNamed(sight, "assets/General/general", prefix);
}

// Takes the events out of the journal along with the sounds, so read the events first if both are
// needed.
std::vector<std::string> soundsHeard(Journey& game) {
    std::vector<std::string> files;
    for (const Journal::Sound& sound : game.journal().sounds) {
        files.push_back(std::filesystem::path(sound.file).filename());
    }
    return files;
}

} // namespace test
