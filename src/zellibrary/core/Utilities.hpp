#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Json.hpp"
#include "engine/physics/Fixture.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Console;
}

namespace zel {

/// Prints a readable dump, one entry a line.
void printTable(engine::Console& console, const engine::Json& value);

/// Where the search for the smallest element starts, and so the result for an empty list.
inline constexpr double kMinElementCeiling = 10000;

double minElement(std::span<const double> list);

/// The moment that "2026-01-05T12:00:00+02:00" names. The zone is "Z", or a sign with hours and
/// minutes. Nothing for any other text.
std::optional<engine::Timestamp> makeTimeStamp(std::string_view text);

std::vector<engine::Fixture> setCollisionFilterForShapes(const engine::CollisionFilter& filter,
                                                         std::vector<engine::Fixture> shapes);

/// A function that calls `function` with `bound` followed by its own arguments.
template <class Function, class... Bound>
auto bind(Function function, Bound... bound) {
    return std::bind_front(std::move(function), std::move(bound)...);
}

} // namespace zel
