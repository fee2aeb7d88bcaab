/*
 * Turns the declared art into output files. All sources are read first; then each output that
 * passes the path filter becomes a job, and the jobs run through parallelFor(). A sheet renders
 * its frames once at the master scale and derives its variants and contact sheets from them, while
 * a picture or shape catalogue is made in one step. Sheet jobs enter parallelFor() again, so it
 * has to allow nested calls.
 */
#include "image/ImageBaker.hpp"

#include "Parallel.hpp"
#include "SourceError.hpp"
#include "image/ContactSheet.hpp"
#include "image/Output.hpp"
#include "image/Shapes.hpp"
#include "image/Sheet.hpp"
#include "image/SourceReader.hpp"

#include <libxml/parser.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace {

std::vector<Frame> renderFrames(const SheetSource& sheet) {
    std::vector<Frame> frames(sheet.size());
    parallelFor(sheet.size(), [&](std::size_t index) {
        const auto entry = std::next(sheet.begin(), static_cast<std::ptrdiff_t>(index));
        // Each call fills its own slot, so no lock is needed and the frames keep the sheet's order
        // whichever is finished first.
        frames[index] = blaming(entry->second.declaredIn, entry->first,
                                [&] { return renderFrame(entry->first, entry->second); });
    });
    return frames;
}

// Holds the options and sources that the jobs share; the methods are const, so threads only read
// them.
class ImageBaker {
public:
    explicit ImageBaker(const ImageOptions& options)
        : options_(options), sources_(readSources(options.artDir)) {}

    void run() const {
        std::vector<Job> jobs;
        addJobs(jobs, sources_.sheets, &ImageBaker::bakeSheet);
        addJobs(jobs, sources_.pictures, &ImageBaker::bakePicture);
        addJobs(jobs, sources_.shapes, &ImageBaker::bakeShapes);
        parallelFor(jobs.size(), [&](std::size_t index) { jobs[index](); });
    }

private:
    using Job = std::function<void()>;

    template <typename Outputs, typename Bake>
    void addJobs(std::vector<Job>& jobs, const Outputs& outputs, Bake bake) const {
        for (const auto& [path, source] : outputs) {
            // An empty filter is found at position 0 of any path and lets it through.
            if (path.find(options_.only) != std::string::npos) {
                // The path is copied, but `this` and the source are only referred to, so a job
                // must run while the ImageBaker lives.
                jobs.emplace_back(std::bind_front(bake, this, path, std::cref(source)));
            }
        }
    }

    void bakeSheet(const std::string& path, const SheetSource& sheet) const {
        const std::vector<Frame> frames = renderFrames(sheet);
        parallelFor(kVariants.size(), [&](std::size_t index) {
            writeSheet(options_.outDir / path, frames, kVariants[index]);
        });
        if (!options_.contactDir.empty()) {
            // Only the last part of the path names the contact sheet: "ui/icons" gives
            // "icons.png".
            writeContactSheets(std::filesystem::path(path).filename(), frames);
        }
    }

    void writeContactSheets(const std::string& name, std::span<const Frame> frames) const {
        const int zoom = options_.contactZoom;
        writeImage(options_.contactDir / (name + ".png"), contactSheet(frames, zoom));
        const auto hasBody = [&](const Frame& frame) { return sources_.findBody(frame.name); };
        // Without this test, a sheet whose frames have no bodies would get an outline page with no
        // cells.
        if (std::ranges::any_of(frames, hasBody)) {
            writeImage(options_.contactDir / (name + "-outlines.png"),
                       contactSheet(frames, zoom, &sources_));
        }
    }

    void bakePicture(const std::string& path, const PictureSource& picture) const {
        // blaming() wraps only the rendering; the file is written after it has returned.
        writeImage(options_.outDir / path,
                   blaming(picture.declaredIn, path, [&] { return renderPicture(picture); }));
    }

    void bakeShapes(const std::string& path, const ShapesSource& bodies) const {
        writeJson(options_.outDir / (path + ".json"), shapeCatalogue(bodies, sources_));
    }

    ImageOptions options_;
    Sources sources_;
};

} // namespace

void bakeImages(const ImageOptions& options) {
    // The parser sets itself up lazily, which is not safe from several threads at once.
    xmlInitParser();
    ImageBaker(options).run();
}

} // namespace bake
