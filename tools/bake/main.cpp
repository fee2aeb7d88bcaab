#include "image/ImageBaker.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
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
    command->callback([&options] { bake::bakeImages(options); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Turns the sources in art/ into the game's assets."};
    app.require_subcommand(1);

    bake::ImageOptions images;
    addImagesCommand(app, images);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "nubo-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
