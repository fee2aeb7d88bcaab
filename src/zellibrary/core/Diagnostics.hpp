#pragma once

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

} // namespace zel
