#pragma once

#include <functional>

namespace soak {

enum class Ending { Finished, Killed };

/// Runs `action` in a copy of this process, and waits for it. Throws when the copy fails in any way
/// but by SIGKILL.
Ending inChildProcess(const std::function<void()>& action);

} // namespace soak
