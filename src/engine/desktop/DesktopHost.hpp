#pragma once

namespace engine {

struct ApplicationInfo;

/// Runs an application in a window, in real time and on the user's own directories, until it
/// ends. Returns the exit status for `main`; errors go to standard error.
int runOnDesktop(const ApplicationInfo& application);

} // namespace engine
