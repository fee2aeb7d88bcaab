/*
 * Bakes the `.json` files that lie directly in one directory, each by way of reading, mixing and
 * writing. The first recipe to fail stops the bake, with its path in the error, and sounds written
 * before it stay.
 */
#include "sound/Sounds.hpp"

#include "SourceError.hpp"
#include "sound/Mixer.hpp"
#include "sound/Mp3File.hpp"
#include "sound/Recipe.hpp"

#include <set>

namespace bake {
namespace {

namespace fs = std::filesystem;

// The set sorts the paths, since a directory is listed in no particular order.
std::set<fs::path> recipesIn(const fs::path& recipeDir) {
    std::set<fs::path> recipes;
    for (const auto& entry : fs::directory_iterator(recipeDir)) {
        if (entry.path().extension() == ".json") {
            recipes.insert(entry.path());
        }
    }
    return recipes;
}

} // namespace

void bakeSounds(const fs::path& recipeDir, const fs::path& outDir) {
    fs::create_directories(outDir);
    for (const fs::path& recipe : recipesIn(recipeDir)) {
        try {
            sound::writeMp3(outDir / recipe.filename().replace_extension(".mp3"),
                            sound::mix(sound::readRecipe(recipe)));
        } catch (const std::exception& error) {
            throw SourceError(recipe, error.what());
        }
    }
}

} // namespace bake
