/*
 * Command line of the asset baker, with one subcommand for images and one for sounds. Each is
 * bound to an options struct that main owns, and its callback does the baking while the arguments
 * are being parsed. Errors in baking therefore surface in the same try block as errors in the
 * arguments.
 */
#include "image/ImageBaker.hpp"
#include "sound/Sounds.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

void addImagesCommand(CLI::App& app, bake::ImageOptions& options) {
    auto* command = app.add_subcommand("images", "Bake sheets, pictures and outlines");
    command->add_option("art", options.artDir, "Folder of the sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("out", options.outDir, "Folder that receives assets/")->required();
    command->add_option("--only", options.only, "Bake only the outputs whose path contains this");
    command->add_option("--contact", options.contactDir, "Write contact sheets into this folder");
    command->add_option("--zoom", options.contactZoom, "Pixels per unit on the contact sheets")
        ->check(CLI::IsMember({1, 2, 4}));
    // Holds the options by reference, as they are filled in only during parsing; the struct must
    // live until parse returns.
    command->callback([&options] { bake::bakeImages(options); });
}

struct SoundOptions {
    std::filesystem::path recipeDir;
    std::filesystem::path outDir;
};

void addSoundsCommand(CLI::App& app, SoundOptions& options) {
    auto* command = app.add_subcommand("sounds", "Synthesise the tune and the effects");
    command->add_option("recipes", options.recipeDir, "Folder of the recipes")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("out", options.outDir, "Folder that receives the MP3 files")->required();
    command->callback([&options] { bake::bakeSounds(options.recipeDir, options.outDir); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Turns the sources in art/ into the game's assets."};
    // Exactly one subcommand must be given.
    app.require_subcommand(1);

    bake::ImageOptions images;
    addImagesCommand(app, images);
    SoundOptions sounds;
    addSoundsCommand(app, sounds);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help arrive here too, and exit() prints the text and returns 0 for them.
        // This handler must precede the next, since ParseError is itself a std::exception.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "nubo-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
