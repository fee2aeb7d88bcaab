/*
 * Runs the nubo-bake program that lies beside this test program and checks what it leaves on disk.
 * The fixture writes a small SVG and a sheet description into a temporary folder, starts the tool
 * there and reads back its JSON, its image or its error text. A separate test bakes the real art
 * and sound sources into an empty folder and compares the results with the files of the build.
 */
#include "art/Picture.hpp"
#include "support/TempDirectory.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Picture;
using testing::AllOf;
using testing::HasSubstr;

// The hand covers 30 to 34 across and 18 to 22 down, so its centre (32, 20) lies 12 units right of
// the arm's pivot. The veil stays hidden until a pose shows it.
constexpr auto kFigure = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
  <g id="arm" data-pivot="20 20"><rect id="hand" x="30" y="18" width="4" height="4" fill="red"/></g>
  <rect id="veil" width="40" height="40" fill="blue" fill-opacity=".5" display="none"/>
</svg>)";

// The link names the running test program, so the tool is found whatever the working directory is.
const fs::path kTool = fs::read_symlink("/proc/self/exe").replace_filename("nubo-bake");

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Runs the real tool on a folder of tiny sources.
class Bake : public testing::Test {
protected:
    /// Whether the tool succeeds on a sheet "s" that has `sections` and draws from `svg`.
    bool bake(const std::string& sections, const std::string& svg = kFigure) {
        // Both streams are temporaries that close at the end of their statements, so the files are
        // complete before the tool starts.
        std::ofstream(path("figure.svg")) << svg;
        std::ofstream(path("s.art.json"))
            << R"({"sheet": "s", "defaults": {"svg": "figure.svg"}, )" << sections << "}";
        // The folder serves as source and as destination, and the error stream goes to a file
        // there for `read("errors")`. A status of zero counts as success.
        return std::system(fmt::format("'{0}' images '{1}' '{1}' 2>'{1}/errors'", kTool.string(),
                                       folder_.path().string())
                               .c_str()) == 0;
    }

    fs::path path(const std::string& name) const { return folder_.path() / name; }

    std::string read(const std::string& name) const { return contentOf(path(name)); }

    json firstFrame() const { return json::parse(read("s.json"))["sheet"]["frames"][0]; }

private:
    // Bakes within one test share this folder, so a later one overwrites the sources and the error
    // text of the one before.
    test::TempDirectory folder_;
};

// The sheet has the single frame "a". A body of another name therefore has no frame, which is what
// one of the failing cases relies on. Doubled braces stand for single ones in the format.
std::string body(const std::string& name, const std::string& points) {
    return R"("frames": {"a": {}}, "shapes": "shapes", "material": {"density": 2, "friction": 0,
              "bounce": 0, "categoryBits": 1, "maskBits": 2}, )" +
           fmt::format(R"("bodies": {{"{}": [{{"points": {}}}]}})", name, points);
}

TEST_F(Bake, ABrokenSourceStopsItWithTheFileAndTheReason) {
    const std::string oneFrame = R"("frames": {"a": {}})";
    const struct {
        std::string sections;
        std::string file;
        std::string reason;
        std::string svg = kFigure;
    } kCases[] = {
        {R"("frames": {)", "s.art.json", "not JSON"},
        {R"("frames": {"a": {"trimm": true}})", "s.art.json", "unknown key \"trimm\""},
        {R"("frames": {"a": "gone.svg"})", "gone.svg", "no such file"},
        {R"("frames": {"a": {"pose": "sit"}})", "s.art.json", "no pose is named \"sit\""},
        {R"("poses": {"p": ["p"]}, "frames": {"a": {"pose": "p"}})", "s.art.json", "itself"},
        {R"("frames": {"a": {"pose": {"leg": 5}}})", "figure.svg", "the id \"leg\""},
        {R"("frames": {"a": {"pose": {"arm": false}}})", "s.art.json", "blank"},
        {R"("frames": {"a": {"box": [0, 0, 40.5, 40]}})", "s.art.json", "whole numbers"},
        {R"("pictures": {"p.png": {"scale": 0}})", "s.art.json", "above 0"},
        {oneFrame, "figure.svg", "line 2", "<svg>\n<g></svg>"},
        {oneFrame, "figure.svg", "viewBox", "<svg/>"},
        {oneFrame, "figure.svg", "\"ear\"", R"(<svg viewBox="0 0 1 1"><use href="#ear"/></svg>)"},
        {body("a", "[[0,0], [9,0], [2,2], [0,9]]"), "s.art.json", "not convex"},
        {body("b", "[[0,0], [9,0], [0,9]]"), "s.art.json", "no sheet has a frame"},
    };
    for (const auto& [sections, file, reason, svg] : kCases) {
        EXPECT_FALSE(bake(sections, svg)) << reason;
        // The file name must be followed by a colon and a space, so a reason that merely mentions
        // the file is not enough.
        EXPECT_THAT(read("errors"), AllOf(HasSubstr(file + ": "), HasSubstr(reason)));
    }
}

TEST_F(Bake, PosesAddUpAndLimbsCarryTheirParts) {
    ASSERT_TRUE(bake(R"("poses": {"raise": {"arm": 45}}, "frames": {"a": {"trim": true,
        "pose": ["raise", "raise", {"hand": {"move": [2, 0]}, "*": {"move": [-5, 0]}}]}})"));
    const json frame = firstFrame();
    // The two raises add up to 90 degrees. The hand's own move of 2 is made within the arm, so it
    // lies 14 units from the pivot and turns from (34, 20) to (20, 34). The move of the whole
    // figure is not turned and shifts it by -5, to (15, 34).
    EXPECT_EQ(int(frame["sourceX"]) + int(frame["width"]) / 2, 15);
    EXPECT_EQ(int(frame["sourceY"]) + int(frame["height"]) / 2, 34);
}

TEST_F(Bake, EdgesAreRepeatedOutwardsWithStraightAlpha) {
    ASSERT_TRUE(bake(R"("frames": {"a": {"pose": {"veil": true}}})"));
    const int left = firstFrame()["x"];
    const int top = firstFrame()["y"];
    const Picture image(path("s.png"));
    // These pixels lie one step outside the 40 by 40 frame, at opposite corners. Half opacity
    // gives an alpha of 128, while blue must stay 255; with premultiplied alpha it would be halved
    // too.
    EXPECT_EQ(image.at(left - 1, top - 1), (Picture::Rgba{0, 0, 255, 128}));
    EXPECT_EQ(image.at(left + 40, top + 40), (Picture::Rgba{0, 0, 255, 128}));
}

TEST_F(Bake, OutlinesComeOutClockwiseInFourfoldPixelsFromTheCentre) {
    ASSERT_TRUE(bake(body("a", "[[10, 10], [10, 30], [25, 30]]")));
    // The centre (20, 20) is subtracted and the rest multiplied by 4: (25, 30) becomes (20, 40),
    // (10, 30) becomes (-40, 40) and (10, 10) becomes (-40, -40). The source lists the corners
    // anticlockwise on screen, so their order is reversed.
    EXPECT_EQ(json::parse(read("shapes.json"))["a"][0]["shape"], json({20, 40, -40, 40, -40, -40}));
}

// The build baked its assets from the same sources, so a bake from nothing must give its bytes.
TEST(BakeFromNothing, GivesTheSameBytes) {
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
    const test::TempDirectory folder;
    const fs::path out = folder.path();
    // The `&&` makes the status nonzero if either bake fails, so no half-finished output gets
    // compared.
    ASSERT_EQ(std::system(fmt::format("'{0}' images '{1}' '{2}' && '{0}' sounds '{1}/sounds' "
                                      "'{2}/assets/Sounds'",
                                      kTool.string(), NUBO_ART, out.string())
                              .c_str()),
              0);

    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
        if (entry.is_regular_file()) {
            const fs::path file = fs::relative(entry.path(), out);
            // The walk follows the fresh bake, so other files beside the program do not matter.
            // Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message.
            EXPECT_TRUE(contentOf(entry.path()) == contentOf(built / file)) << file;
            ++files;
        }
    }
    // With no output the loop would compare nothing and pass.
    EXPECT_GT(files, 0);
}

} // namespace
