/*
 * Gives errors and warnings one common form: `fail` throws and does not return, while `warn`
 * prints and lets the caller go on. `unsetHost` only words a reason and reports nothing itself.
 */
#include "zellibrary/core/Diagnostics.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"

#include <fmt/format.h>

namespace zel {

void fail(std::string_view module, std::string_view function, std::string_view text) {
    throw engine::Error(fmt::format("ERROR : {} : {} - {}", module, function, text));
}

void warn(engine::Console& console, std::string_view module, std::string_view function,
          std::string_view text) {
    console.print(fmt::format("WARNING : {} : {} - {}", module, function, text));
}

std::string unsetHost(std::string_view hostSetting) {
    return hostSetting.empty() ? "its host is not set"
                               : fmt::format("the deployment value {} is not set", hostSetting);
}

} // namespace zel
