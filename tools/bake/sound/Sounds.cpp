#include "Sounds.hpp"

#include "Mixer.hpp"
#include "Mp3File.hpp"
#include "Recipe.hpp"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> recipesIn(const fs::path& recipeDir) {
    std::set<fs::path> recipes;
    for (const auto& entry : fs::directory_iterator(recipeDir))
        if (entry.path().extension() == ".json")
            recipes.insert(entry.path());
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
            throw std::runtime_error(fmt::format("{}: {}", recipe.string(), error.what()));
        }
    }
}

} // namespace bake
