#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/ModuleRegistry.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/physics/Fixture.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Files;
}

namespace zel {

/// The catalogue of one variant of an image sheet: where each named frame lies.
class SheetInfo : public engine::Module {
public:
    explicit SheetInfo(const engine::Json& catalogue);

    const std::shared_ptr<const engine::SheetLayout>& getSheet() const { return sheet_; }
    /// From 1, and the same in every variant.
    std::optional<int> getFrameIndex(std::string_view name) const;

private:
    std::shared_ptr<const engine::SheetLayout> sheet_;
    std::map<std::string, int, std::less<>> frameIndex_;
};

/// Named bodies at one scale. Asking for a body or a fixture that it lacks is an error.
class ShapeSet {
public:
    ShapeSet(const engine::Json& catalogue, double scale);

    const std::vector<engine::Fixture>& get(std::string_view bodyName) const;
    /// `index` counts from 1.
    const std::string& getFixtureId(std::string_view bodyName, int index) const;

private:
    struct Body {
        std::vector<engine::Fixture> fixtures;
        std::vector<std::string> fixtureIds;
    };

    const Body& body(std::string_view name) const;

    std::map<std::string, Body, std::less<>> data_;
};

/// Body outlines, in the pixels of the art that they were traced on.
class ShapeCatalogue : public engine::Module {
public:
    explicit ShapeCatalogue(engine::Json catalogue);

    /// A new, independent set with every coordinate and radius multiplied by `scale`.
    ShapeSet physicsData(double scale = 1) const { return {*catalogue_, scale}; }

private:
    std::shared_ptr<const engine::Json> catalogue_;
};

/// Finds both kinds of catalogue among the resources: the module "assets.General.general" is the
/// file "assets/General/general.json".
engine::ModuleRegistry::Searcher catalogueSearcher(const engine::Files& files);

} // namespace zel
