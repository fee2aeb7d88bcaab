/*
 * Splits the fuzzer's bytes into documents and makes small random changes to them. A mutation
 * picks one part; if it parses as JSON, usually one node of the tree is changed and the part is
 * written out anew, and otherwise its raw characters are edited. All choices come from the Random
 * passed in, so the same state of it and the same parts give the same change.
 */
#include "fuzz/Input.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Random.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iterator>

namespace fuzz {
namespace {

using engine::Json;
using engine::Random;

constexpr std::string_view kSeparator = "\n--\n";
constexpr double kShareOfJsonEdits = 0.9;
constexpr std::size_t kLongestEdit = 24;

constexpr std::string_view kOddValues = R"([
    null, true, false, 0, 1, -1, 0.5, 1e-320, 53, 99999, -100000, 2147483647, -2147483648,
    4294967296, 9007199254740992, 9223372036854775807, -9223372036854775808,
    18446744073709551615, 1e39, 1.7e308, -1.7e308, "", "7", "1e999", "-1e308", "nan", "\u0000",
    "a\r\nb", "%d{}%", "\"'><", "\ud83d\ude00", "../../x", "/", "file:///", "javascript:x",
    "http://", "https://a@b:99999/%", [], {}, [null], [[]], [{}], {"": {}}])";

std::size_t below(std::size_t count, Random& random) {
    // With a count of 7, a draw of 0.5 gives 3.5 and so index 3. A count of 0 gives 0, which
    // callers must not use as an index.
    return static_cast<std::size_t>(random.unit() * static_cast<double>(count));
}

const Json& oddValue(Random& random) {
    static const Json values = Json::parse(kOddValues);
    return values[below(values.size(), random)];
}

void editText(std::string& text, Random& random) {
    // One more than the size, so the edit can also fall at the very end. There, erasing does
    // nothing and the last case appends a byte. An empty text works too.
    const std::size_t at = below(text.size() + 1, random);
    const std::size_t length = 1 + below(kLongestEdit, random);
    switch (random.between(1, 5)) {
    case 1: text.erase(at, length); break;
    case 2: text.resize(at); break;
    // Repeats a piece of the text. From abcdef, the piece bcd put in at 5 gives abcdebcdf.
    case 3: text.insert(at, text.substr(below(text.size(), random), length)); break;
    case 4: text.insert(at, oddValue(random).dump()); break;
    default: text.replace(at, 1, 1, static_cast<char>(random.between(0, 255))); break;
    }
}

void collect(Json& node, std::vector<Json*>& nodes) {
    // The node comes before its children, so the list is never empty. The pointers hold only until
    // a container changes, which is why one edit is made per collection.
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Json& child : node) {
            collect(child, nodes);
        }
    }
}

/// Repeats an item of a list, drops a member of an object, or edits a text.
void editWithin(Json& node, Random& random) {
    if (node.is_array() && !node.empty()) {
        // The item is copied first, as push_back may move the elements that it is read from.
        node.push_back(Json(node[below(node.size(), random)]));
    } else if (node.is_object() && !node.empty()) {
        node.erase(std::next(node.begin(), static_cast<int>(below(node.size(), random))));
    } else if (node.is_string()) {
        editText(node.get_ref<std::string&>(), random);
    } else {
        node = oddValue(random);
    }
}

void editJson(Json& document, Random& random) {
    std::vector<Json*> nodes;
    collect(document, nodes);
    Json& node = *nodes[below(nodes.size(), random)];
    switch (random.between(1, 4)) {
    // The copy is complete before the assignment, so the source may lie inside the node that it
    // replaces, or around it.
    case 1: node = Json(*nodes[below(nodes.size(), random)]); break;
    case 2: editWithin(node, random); break;
    // Taken for 3 and 4, and so for half of the draws.
    default: node = oddValue(random); break;
    }
}

} // namespace

Input::Input(std::string_view bytes) {
    for (std::size_t end = 0; (end = bytes.find(kSeparator)) != std::string_view::npos;) {
        parts_.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + kSeparator.size());
    }
    // What remains is kept even when empty, so there is at least one part, and mutate can always
    // pick one.
    parts_.emplace_back(bytes);
}

std::string Input::part(std::size_t index) const {
    return index < parts_.size() ? parts_[index] : "";
}

std::string Input::bytes() const {
    return fmt::format("{}", fmt::join(parts_, kSeparator));
}

void Input::mutate(Random& random) {
    std::string& text = parts_[below(parts_.size(), random)];
    if (auto document = engine::parseJson(text); document && random.unit() < kShareOfJsonEdits) {
        editJson(*document, random);
        text = engine::toJsonText(*document);
    } else {
        editText(text, random);
    }
}

} // namespace fuzz
