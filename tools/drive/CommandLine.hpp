#pragma once

#include "drive/Runner.hpp"

#include <variant>

namespace drive {

/// The options that the arguments give; or, once the help or a complaint has been printed, the
/// status to end with.
std::variant<Runner::Options, int> parseCommandLine(int argc, const char* const* argv);

} // namespace drive
