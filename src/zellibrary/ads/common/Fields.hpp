#pragma once

#include "engine/core/Json.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr std::string_view kNetworkParams = "networkParams";

/// Reads an object of the ad configuration strictly. A member that is missing or null is absent;
/// one of the wrong type throws an `engine::Error` that names it.
class Fields {
public:
    /// Null counts as an empty object. `object` must outlive the reader.
    Fields(const engine::Json& object, std::string_view name);

    /// The member as it stands.
    const engine::Json& operator[](std::string_view key) const;

    std::optional<bool> flag(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    /// A whole number from 0.
    std::optional<int> weight(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    /// Text, or a number written as text.
    std::optional<std::string> identifier(std::string_view key) const;
    std::optional<std::vector<std::string>> names(std::string_view key) const;
    /// An object of texts, numbers and flags, all written as text.
    std::map<std::string, std::string> table(std::string_view key) const;

    /// Both throw for a member that is absent.
    std::string requiredText(std::string_view key) const;
    std::string requiredIdentifier(std::string_view key) const;

private:
    const engine::Json& object_;
};

/// `value` as an array or an object; empty for null. Both throw for anything else.
const engine::Json& listOf(const engine::Json& value, std::string_view name);
const engine::Json& objectOf(const engine::Json& value, std::string_view name);

} // namespace zel
