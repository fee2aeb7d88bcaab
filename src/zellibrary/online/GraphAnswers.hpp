#pragma once

#include "engine/core/Json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

/// What the answers of the social network's graph say. They may be of any shape.
namespace zel::graph {

/// The text to show for an answer that holds an error.
std::optional<std::string> errorOf(const engine::Json& answer);

/// Empty for an answer that names nobody.
std::string userIdOf(const engine::Json& answer);

/// The entries of one page of a list whose fields equal all of `filter`'s, as an array.
engine::Json entriesOf(const engine::Json& page, const engine::Json& filter);

/// The path of the following page, relative to the graph's root. Nothing on the last page, and
/// for an address that is not on `graphOrigin`.
std::optional<std::string> nextPageOf(const engine::Json& page, std::string_view graphOrigin);

/// Whether the player has the achievement now, also from an earlier report.
bool confirmsAchievement(const engine::HttpResponse& response);

} // namespace zel::graph
