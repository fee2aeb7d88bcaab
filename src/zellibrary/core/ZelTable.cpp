#include "zellibrary/core/ZelTable.hpp"

#include <nlohmann/json.hpp>

namespace zel::table {
namespace {

const Json& itemAt(const Json& list, std::size_t index) {
    static const Json kAbsent;
    return list.is_array() && index < list.size() ? list[index] : kAbsent;
}

bool holds(const Json& value, const Json& wanted) {
    if (wanted.is_structured()) {
        return value.is_structured() && compare(value, wanted);
    }
    return wanted.is_null() || (wanted != false && value == wanted);
}

void insertDefault(Json& value, const Json& fallback, bool overwrite) {
    if (value.is_object() && fallback.is_object()) {
        insertDefaultKeys(value, fallback, overwrite);
    } else if (value.is_null() || overwrite) {
        value = fallback;
    }
}

} // namespace

Json& insertDefaultKeys(Json& params, const Json& defaults, bool overwrite) {
    if (defaults.is_array() && (params.is_null() || params.is_array())) {
        insertDefault(params, defaults, overwrite);
        return params;
    }
    if (params.is_null()) {
        params = Json::object();
    }
    for (const auto& [key, fallback] : engine::asObject(defaults).items()) {
        insertDefault(params[key], fallback, overwrite);
    }
    return params;
}

Json& makeObject(Json& value) {
    return value.is_object() ? value : value = Json::object();
}

Json& makeArray(Json& value) {
    return value.is_array() ? value : value = Json::array();
}

Json copy(const Json& source) {
    return source;
}

Json& merge(Json& target, const Json& source) {
    return insertDefaultKeys(target, source, true);
}

bool compare(const Json& whole, const Json& part) {
    for (std::size_t i = 0; i < engine::asArray(part).size(); ++i) {
        if (!holds(itemAt(whole, i), part[i])) {
            return false;
        }
    }
    const auto items = engine::asObject(part).items();
    return std::all_of(items.begin(), items.end(), [&](const auto& item) {
        return holds(engine::member(whole, item.key()), item.value());
    });
}

std::optional<std::string> search(const Json& object, const Json& value) {
    for (const auto& [key, candidate] : engine::asObject(object).items()) {
        if (candidate == value) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace zel::table
