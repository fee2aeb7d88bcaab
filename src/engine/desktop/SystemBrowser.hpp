#pragma once

#include <string>

namespace engine {

/// Starts `xdg-open` with the address as its one argument, and does not wait for it. False when it
/// cannot be started.
bool openInSystemBrowser(const std::string& url);

} // namespace engine
