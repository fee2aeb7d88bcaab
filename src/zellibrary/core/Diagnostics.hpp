#pragma once

#include <string>
#include <string_view>

namespace engine {
class Console;
}

namespace zel {

/// Throws an `engine::Error` of the form "ERROR : module : function - text".
[[noreturn]] void fail(std::string_view module, std::string_view function, std::string_view text);

/// Prints "WARNING : module : function - text".
void warn(engine::Console& console, std::string_view module, std::string_view function,
          std::string_view text);

/// Why a request to an empty address, which stands for a host that is not set, was not sent:
/// "the deployment value <hostSetting> is not set", or without its name "its host is not set".
std::string unsetHost(std::string_view hostSetting);

} // namespace zel
