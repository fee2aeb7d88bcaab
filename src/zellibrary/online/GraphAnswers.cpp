/*
 * Reads answers of unknown shape without trusting any field to be there. Each function looks its
 * members up in the parsed JSON and falls back to an empty value or a refusal when they do not
 * fit. The request queue uses these to tell errors from results and to walk through paged lists.
 */
#include "zellibrary/online/GraphAnswers.hpp"

#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zel::graph {
namespace {

using engine::Json;
using engine::member;

constexpr int kAlreadyAchievedCode = 3501;

// An empty filter lets every entry pass.
bool passes(const Json& entry, const Json& filter) {
    const auto fields = engine::asObject(filter).items();
    return std::all_of(fields.begin(), fields.end(), [&entry](const auto& field) {
        return member(entry, field.key()) == field.value();
    });
}

} // namespace

std::optional<std::string> errorOf(const Json& answer) {
    const Json& error = member(answer, "error");
    // An `error` of false means no error, just like a missing one.
    if (error.is_null() || error == false) {
        return std::nullopt;
    }
    // An object is asked for its `message`, anything else is taken as the text itself. An error
    // without readable text still counts, under the general wording.
    return engine::asString(error.is_object() ? member(error, "message") : error)
        .value_or("The request was refused.");
}

std::string userIdOf(const Json& answer) {
    const Json& id = member(answer, "id");
    // An id may come as a number or as text: 42 and "42" both give "42".
    return id.is_number_integer() ? engine::toJsonText(id) : engine::asString(id).value_or("");
}

Json entriesOf(const Json& page, const Json& filter) {
    Json entries = Json::array();
    for (const Json& entry : engine::asArray(member(page, "data"))) {
        if (entry.is_object() && passes(entry, filter)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::optional<std::string> nextPageOf(const Json& page, std::string_view graphOrigin) {
    const auto address = engine::asString(member(member(page, "paging"), "next"));
    const auto next = engine::Url::parse(address.value_or(""));
    const auto graph = engine::Url::parse(graphOrigin);
    // The check for the leading slash also makes the `substr(1)` below valid for an empty path.
    if (!next || !graph || next->origin() != graph->origin() || !next->path.starts_with('/')) {
        return std::nullopt;
    }
    // A path "/me/scores" with the query "after=5" becomes "me/scores?after=5".
    return next->path.substr(1) + (next->query ? '?' + *next->query : "");
}

bool confirmsAchievement(const engine::HttpResponse& response) {
    const auto answer = engine::parseJson(response.body);
    if (response.isError || !answer) {
        return false;
    }
    // An error with the code for an achievement that the player already has is as good as a
    // success; other errors are a no.
    if (errorOf(*answer)) {
        return engine::asInt(member(member(*answer, "error"), "code")) == kAlreadyAchievedCode;
    }
    return response.succeeded();
}

} // namespace zel::graph
