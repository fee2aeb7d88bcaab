/*
 * Turns JSON resources into modules. The searcher maps a module name to a file, and readCatalogue
 * chooses the type by whether the key "frameIndex" is present. A SheetInfo is read completely when
 * it is built, whereas a ShapeCatalogue keeps the parsed JSON and reads its records anew for each
 * ShapeSet, so a missing field in a shape record shows only when physicsData is called.
 */
#include "zellibrary/media/Catalogues.hpp"

#include "engine/core/Files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zel {
namespace {

using engine::Json;

// The source fields are optional: a 40 by 30 frame without them gets a source of 40 by 30 at
// offset 0, 0.
engine::SheetFrame readFrame(const Json& record) {
    const int width = record.at("width");
    const int height = record.at("height");
    return {.x = record.at("x"),
            .y = record.at("y"),
            .width = width,
            .height = height,
            .sourceX = record.value("sourceX", 0),
            .sourceY = record.value("sourceY", 0),
            .sourceWidth = record.value("sourceWidth", width),
            .sourceHeight = record.value("sourceHeight", height)};
}

std::shared_ptr<const engine::SheetLayout> readLayout(const Json& sheet) {
    auto layout = std::make_shared<engine::SheetLayout>();
    // The order of the file is kept, because frames are looked up by their number.
    std::ranges::transform(sheet.at("frames"), std::back_inserter(layout->frames), readFrame);
    layout->sheetContentWidth = sheet.at("sheetContentWidth");
    layout->sheetContentHeight = sheet.at("sheetContentHeight");
    return layout;
}

std::variant<engine::Circle, engine::Polygon> readShape(const Json& record, double scale) {
    if (!record.contains("shape")) {
        return engine::Circle{record.at("radius").get<double>() * scale};
    }
    const Json& coordinates = record.at("shape");
    engine::Polygon polygon;
    // The list is flat, x before y: [10, 0, 20, 5] at scale 0.5 gives the points (5, 0) and (10,
    // 2.5). With an odd count, the last at(i + 1) throws.
    for (std::size_t i = 0; i < coordinates.size(); i += 2) {
        polygon.push_back(engine::Vec2{coordinates.at(i), coordinates.at(i + 1)} * scale);
    }
    return polygon;
}

// Only the shape is scaled; density, friction and bounce are taken as they stand.
engine::Fixture readFixture(const Json& record, double scale) {
    const Json& filter = record.at("filter");
    return {.shape = readShape(record, scale),
            .density = record.at("density"),
            .friction = record.at("friction"),
            .bounce = record.at("bounce"),
            .isSensor = record.value("isSensor", false),
            .filter = {filter.at("categoryBits"), filter.at("maskBits"), filter.at("groupIndex")}};
}

std::shared_ptr<engine::Module> readCatalogue(const std::string& text, std::string_view file) {
    try {
        Json catalogue = Json::parse(text);
        if (catalogue.contains("frameIndex")) {
            return std::make_shared<SheetInfo>(catalogue);
        }
        return std::make_shared<ShapeCatalogue>(std::move(catalogue));
    } catch (const Json::exception& error) {
        // Syntax errors, missing keys and wrong types all arrive here, and leave as one kind of
        // error that names the file.
        throw engine::Error(fmt::format("catalogue {} is damaged: {}", file, error.what()));
    }
}

} // namespace

SheetInfo::SheetInfo(const Json& catalogue) : sheet_(readLayout(catalogue.at("sheet"))) {
    for (const auto& [name, index] : catalogue.at("frameIndex").items()) {
        frameIndex_.emplace(name, index.get<int>());
    }
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex_.find(name);
    return found == frameIndex_.end() ? std::nullopt : std::optional(found->second);
}

ShapeSet::ShapeSet(const Json& catalogue, double scale) {
    for (const auto& [name, records] : catalogue.items()) {
        // Creates the entry even when there are no records, so such a body yields an empty list
        // instead of an error.
        Body& body = data_[name];
        for (const Json& record : records) {
            body.fixtures.push_back(readFixture(record, scale));
            // Both vectors grow together, so one index finds a fixture and its id.
            body.fixtureIds.push_back(record.at("pe_fixture_id"));
        }
    }
}

const std::vector<engine::Fixture>& ShapeSet::get(std::string_view bodyName) const {
    return body(bodyName).fixtures;
}

const std::string& ShapeSet::getFixtureId(std::string_view bodyName, int index) const {
    const auto& ids = body(bodyName).fixtureIds;
    // With three ids, 1 to 3 are accepted and 1 reads ids[0]. ssize is signed, which keeps the
    // comparison with a negative index correct.
    if (index < 1 || index > std::ssize(ids)) {
        throw engine::Error(fmt::format("body '{}' has no fixture {}", bodyName, index));
    }
    return ids[static_cast<std::size_t>(index - 1)];
}

const ShapeSet::Body& ShapeSet::body(std::string_view name) const {
    const auto found = data_.find(name);
    if (found == data_.end()) {
        throw engine::Error(fmt::format("the shape catalogue has no body '{}'", name));
    }
    return found->second;
}

ShapeCatalogue::ShapeCatalogue(Json catalogue)
    : catalogue_(std::make_shared<const Json>(std::move(catalogue))) {}

engine::ModuleRegistry::Searcher catalogueSearcher(const engine::Files& files) {
    // Holds files by reference, so files must outlive the searcher.
    return [&files](std::string_view name) -> std::shared_ptr<engine::Module> {
        std::string file(name);
        std::ranges::replace(file, '.', '/');
        // Added after the replacement, which would otherwise turn the dot of the extension into a
        // slash.
        file += ".json";
        const auto text = engine::readFile(files.path(file, engine::Directory::Resources));
        // A file that yields no text gives null, while one that is damaged throws.
        return text ? readCatalogue(*text, file) : nullptr;
    };
}

} // namespace zel
