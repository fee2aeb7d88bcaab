/*
 * Gathers the *.art.json files below a folder into one Sources. For each path, a SourceFile parses
 * the document and collects its poses on construction, and addTo then resolves defaults and named
 * poses and stores each entry under its output path. All files write to the same tables, so a name
 * declared twice is caught across files too. The small readers throw plain exceptions, and the
 * calls around them go through blaming with the file and the entry concerned.
 */
#include "image/SourceReader.hpp"

#include "SourceError.hpp"
#include "image/Shapes.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <span>

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A misspelt key would otherwise be a silent flaw in the art.
void allowKeys(const json& object, std::initializer_list<std::string_view> allowed) {
    // get_ref throws if the value is not an object, so a list or a number in its place is refused
    // here too.
    for (const auto& [key, value] : object.get_ref<const json::object_t&>()) {
        if (std::ranges::find(allowed, key) == allowed.end()) {
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
        }
    }
}

json readJson(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw SourceError(file, "no such file");
    }
    // Comments are allowed in the sources, although standard JSON has none.
    return blaming(file, "not JSON", [&] {
        return json::parse(stream, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    });
}

// Expects a list such as [3, 4]; a shorter one throws.
Point readPoint(const json& value) {
    const auto [x, y] = value.get<std::array<double, 2>>();
    return {x, y};
}

Box readBox(const json& value) {
    const auto [x, y, width, height] = value.get<std::array<double, 4>>();
    return {x, y, width, height};
}

/// A picture's or a layer's scale; at 0 or below it would draw nothing.
double readEnlargement(const json& entry) {
    const double scale = entry.value("scale", 1.0);
    // Negated so that a NaN would be refused as well.
    if (!(scale > 0)) {
        throw std::runtime_error("\"scale\" must be above 0");
    }
    return scale;
}

// A single number applies to both axes: 2 becomes {2, 2}.
Point readScale(const json& value) {
    return value.is_number() ? Point{value, value} : readPoint(value);
}

// A limb has two short forms: true or false sets only `show`, and a number sets only `rotate`. In
// the full form, keys that are absent leave `pivot`, `show`, `opacity` and `attributes` as
// LimbPose initialises them.
LimbPose readLimb(const json& value) {
    if (value.is_boolean()) {
        return {.show = value.get<bool>()};
    }
    if (value.is_number()) {
        return {.rotate = value};
    }
    allowKeys(value, {"move", "rotate", "scale", "pivot", "show", "opacity", "set"});
    LimbPose limb{.move = readPoint(value.value("move", json{0, 0})),
                  .rotate = value.value("rotate", 0.0),
                  .scale = readScale(value.value("scale", json(1)))};
    if (value.contains("pivot")) {
        limb.pivot = readPoint(value["pivot"]);
    }
    if (value.contains("show")) {
        limb.show = value["show"].get<bool>();
    }
    if (value.contains("opacity")) {
        limb.opacity = value["opacity"].get<double>();
    }
    if (value.contains("set")) {
        value["set"].get_to(limb.attributes);
    }
    return limb;
}

// Only `isSensor` and `groupIndex` may be left out; at() throws for the others.
Material readMaterial(const json& value) {
    allowKeys(value, {"density", "friction", "bounce", "isSensor", "categoryBits", "maskBits",
                      "groupIndex"});
    return {.density = value.at("density"),
            .friction = value.at("friction"),
            .bounce = value.at("bounce"),
            .isSensor = value.value("isSensor", false),
            .categoryBits = value.at("categoryBits"),
            .maskBits = value.at("maskBits"),
            .groupIndex = value.value("groupIndex", 0)};
}

Fixture readFixture(const json& value) {
    allowKeys(value, {"id", "points", "radius"});
    const std::string id = value.value("id", "");
    // A radius settles the matter: the fixture is a circle, and `points` is not read.
    if (value.contains("radius")) {
        return {.id = id, .radius = value["radius"]};
    }
    std::vector<Point> points;
    std::ranges::transform(value.at("points"), std::back_inserter(points), readPoint);
    return {.id = id, .points = clockwiseConvex(std::move(points))};
}

// emplace leaves an existing entry untouched and returns its position, which is how the message
// can name the file that declared it first. Entry therefore needs a `declaredIn`.
template <typename Entry>
void addOnce(std::map<std::string, Entry>& table, const std::string& name, Entry entry) {
    const auto [position, added] = table.emplace(name, std::move(entry));
    if (!added) {
        throw std::runtime_error("already declared in " + position->second.declaredIn.string());
    }
}

/// One *.art.json file.
class SourceFile {
public:
    explicit SourceFile(fs::path file) : file_(std::move(file)), document_(readJson(file_)) {
        blaming(file_, "top level", [&] {
            allowKeys(document_, {"sheet", "defaults", "include", "poses", "frames", "pictures",
                                  "shapes", "material", "bodies"});
            // Later poses replace earlier ones of the same name as a whole, not limb by limb: each
            // include overrides those before it, and the file's own poses override them all. Only
            // "poses" is taken from an included file, whose own includes are not followed.
            for (const std::string name : document_.value("include", json::array())) {
                poses_.update(readJson(file_.parent_path() / name).at("poses"));
            }
            poses_.update(document_.value("poses", json::object()));
        });
    }

    // The output path is looked up inside each callback, so a file without frames needs no
    // "sheet", and one without bodies needs no "shapes". Several files may add to the same sheet.
    // Defaults apply to frames and pictures, not to bodies.
    void addTo(Sources& sources) const {
        forEach("frames", [&](const std::string& name, const json& entry) {
            addOnce(sources.sheets[document_.at("sheet")], name, readFrame(withDefaults(entry)));
        });
        forEach("pictures", [&](const std::string& path, const json& entry) {
            addPictures(sources, path, withDefaults(entry));
        });
        forEach("bodies", [&](const std::string& name, const json& entry) {
            addOnce(sources.shapes[document_.at("shapes")], name, readBody(entry));
        });
    }

private:
    /// Named poses may build on each other; deeper than this, they must be going in a circle.
    static constexpr int kMaxPoseDepth = 16;

    template <typename Read>
    void forEach(const std::string& section, Read read) const {
        // A missing section counts as empty. The local copy has to outlive the loop, because
        // items() only refers to it.
        const json entries = document_.value(section, json::object());
        for (const auto& entry : entries.items()) {
            blaming(file_, entry.key(), [&] { read(entry.key(), entry.value()); });
        }
    }

    // A bare string is short for the SVG alone: "a.svg" becomes {"svg": "a.svg"}. The entry's own
    // keys replace the defaults whole, so a pose of its own is not merged with the default pose.
    // The result is checked by allowKeys later, so a default "trim" makes any picture in the same
    // file throw.
    json withDefaults(const json& own) const {
        json entry = document_.value("defaults", json::object());
        entry.update(own.is_string() ? json{{"svg", own}} : own);
        return entry;
    }

    // A pose is a name, a list of poses or an object of limbs. Lists are folded into one pose in
    // the order given. Depth grows only when a name is followed, so a chain of 16 names is read
    // and a 17th throws, while lists cost nothing.
    Pose readPose(const json& value, int depth = 0) const {
        if (depth > kMaxPoseDepth) {
            throw std::runtime_error("a pose refers to itself");
        }
        if (value.is_string()) {
            return readPose(namedPose(value), depth + 1);
        }
        Pose pose;
        if (value.is_array()) {
            for (const json& part : value) {
                addPose(pose, readPose(part, depth));
            }
            return pose;
        }
        for (const auto& [id, limb] : value.get_ref<const json::object_t&>()) {
            pose[id] = readLimb(limb);
        }
        return pose;
    }

    // The check must come first, since operator[] on a const json is undefined for a missing key.
    // The result refers into poses_.
    const json& namedPose(const std::string& name) const {
        if (!poses_.contains(name)) {
            throw std::runtime_error(fmt::format("no pose is named \"{}\"", name));
        }
        return poses_[name];
    }

    // The SVG's path is relative to the folder of the art file, not to the working directory.
    Drawing readDrawing(const json& entry) const {
        return {.svg = file_.parent_path() / entry.at("svg").get<std::string>(),
                .element = entry.value("element", ""),
                .box = entry.contains("box") ? std::optional(readBox(entry["box"])) : std::nullopt,
                .pose = readPose(entry.value("pose", json::object()))};
    }

    FrameSource readFrame(const json& entry) const {
        allowKeys(entry, {"svg", "element", "box", "pose", "trim"});
        return {file_, readDrawing(entry), entry.value("trim", false)};
    }

    Layer readLayer(const json& entry) const {
        allowKeys(entry, {"svg", "element", "box", "pose", "at", "scale"});
        return {readDrawing(entry), readPoint(entry.at("at")), readEnlargement(entry)};
    }

    PictureSource readPicture(const json& entry) const {
        allowKeys(entry, {"svg", "element", "box", "pose", "layers", "scale", "turn", "variants"});
        PictureSource picture{.declaredIn = file_,
                              .drawing = readDrawing(entry),
                              .pixelsPerUnit = readEnlargement(entry),
                              .turn = entry.value("turn", false)};
        for (const json& layer : entry.value("layers", json::array())) {
            picture.layers.push_back(readLayer(layer));
        }
        return picture;
    }

    // Without "variants" only the first entry of kVariants is baked, and its suffix and factor
    // still apply. The picture's scale multiplies the variant's: 1.5 at 2 pixels per unit gives 3.
    // The suffix goes before the extension, so "ui/a.png" with a suffix "-x" becomes "ui/a-x.png".
    void addPictures(Sources& sources, const fs::path& path, const json& entry) const {
        const PictureSource base = readPicture(entry);
        const bool allVariants = entry.value("variants", false);
        for (const Variant& variant :
             std::span(kVariants).first(allVariants ? kVariants.size() : 1)) {
            PictureSource picture = base;
            picture.pixelsPerUnit *= variant.pixelsPerUnit;
            const std::string name = fmt::format("{}{}{}", path.stem().string(), variant.suffix,
                                                 path.extension().string());
            addOnce(sources.pictures, path.parent_path() / name, std::move(picture));
        }
    }

    // The material stands at the top level of the file, so all of its bodies share it.
    BodySource readBody(const json& fixtures) const {
        BodySource body{.declaredIn = file_, .material = readMaterial(document_.at("material"))};
        for (const json& fixture : fixtures.get_ref<const json::array_t&>()) {
            body.fixtures.push_back(readFixture(fixture));
        }
        return body;
    }

    // Must stay declared before document_: members are initialised in this order, and document_ is
    // read from this path.
    fs::path file_;
    json document_;
    json poses_ = json::object();
};

} // namespace

Sources readSources(const fs::path& artDir) {
    // Directory iteration has no fixed order; the sorted set makes the order of reading, and so
    // the file blamed for a duplicate, the same on each run.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(artDir)) {
        if (entry.path().string().ends_with(".art.json")) {
            files.insert(entry.path());
        }
    }
    Sources sources;
    for (const fs::path& file : files) {
        SourceFile(file).addTo(sources);
    }
    return sources;
}

} // namespace bake
