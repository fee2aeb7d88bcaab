#pragma once

#include <filesystem>
#include <functional>

/// What the two hosts, with a window and without, have in common.

namespace engine {

class Console;
class Engine;

/// Where the running program lies, and its resources beside it.
std::filesystem::path executableDirectory();

/// Runs `body` and returns its exit status. An error that escapes it is printed as one line and
/// gives a failure status.
int reportErrors(Console& console, const std::function<int()>& body);

/// Runs `play` and then ends the application, also after an error, so that it can save its files.
/// Returns the exit status.
int playToEnd(Engine& engine, const std::function<void()>& play);

} // namespace engine
