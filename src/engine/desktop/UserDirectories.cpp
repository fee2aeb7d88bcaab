/*
 * Works out an application's data, cache and config paths from the environment, without creating
 * any of them.
 */
#include "engine/desktop/UserDirectories.hpp"

#include "engine/core/Error.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path pathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // A path cannot be built from null. The empty path is not absolute, so callers treat it as
    // unset.
    return value ? value : "";
}

std::filesystem::path baseDirectory(const char* variable, std::string_view defaultUnderHome) {
    // The XDG rules count a relative path as unset.
    if (auto base = pathIn(variable); base.is_absolute()) {
        return base;
    }
    // HOME is needed only for the default: with HOME=/home/me and no XDG_CACHE_HOME, the base is
    // /home/me/.cache.
    const auto home = pathIn("HOME");
    ensure(home.is_absolute(), fmt::format("neither {} nor HOME is set", variable));
    return home / defaultUnderHome;
}

} // namespace

UserDirectories::UserDirectories(std::string_view applicationName)
    : data(baseDirectory("XDG_DATA_HOME", ".local/share") / applicationName),
      cache(baseDirectory("XDG_CACHE_HOME", ".cache") / applicationName),
      config(baseDirectory("XDG_CONFIG_HOME", ".config") / applicationName) {}

} // namespace engine
