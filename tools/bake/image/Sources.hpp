#pragma once

#include "image/Pose.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// A posed view of an SVG file.
struct Drawing {
    std::filesystem::path svg;
    std::string element; ///< Empty for the whole document.
    std::optional<Box> box;
    Pose pose;
};

struct FrameSource {
    std::filesystem::path declaredIn;
    Drawing drawing;
    bool trim = false;
};

/// Frames by name, which is also their order in the catalogue.
using SheetSource = std::map<std::string, FrameSource>;

/// A drawing laid over a picture, centred on `at` in the coordinates of the picture's SVG.
struct Layer {
    Drawing drawing;
    Point at;
    double scale = 1;
};

struct PictureSource {
    std::filesystem::path declaredIn;
    Drawing drawing;
    std::vector<Layer> layers;
    double pixelsPerUnit = 1;
    bool turn = false; ///< Stored a quarter turn clockwise.
};

struct Material {
    double density = 0;
    double friction = 0;
    double bounce = 0;
    bool isSensor = false;
    int categoryBits = 0;
    int maskBits = 0;
    int groupIndex = 0;
};

/// A convex polygon, clockwise, in the coordinates of its frame's SVG; or, without points, a
/// circle around the frame's centre.
struct Fixture {
    std::string id;
    std::vector<Point> points;
    double radius = 0;
};

struct BodySource {
    std::filesystem::path declaredIn;
    Material material;
    std::vector<Fixture> fixtures;
};

/// Bodies by the name of the frame that they outline.
using ShapesSource = std::map<std::string, BodySource>;

/// Everything that the *.art.json files declare, by output path (pictures with their extension).
struct Sources {
    std::map<std::string, SheetSource> sheets;
    std::map<std::string, PictureSource> pictures;
    std::map<std::string, ShapesSource> shapes;

    const FrameSource* findFrame(const std::string& name) const;
    const BodySource* findBody(const std::string& name) const;
};

} // namespace bake
