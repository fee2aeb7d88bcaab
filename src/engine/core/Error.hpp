#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The one exception of the program: a broken contract or a missing asset. `what()` is a single
/// line fit to be shown as it is.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an `Error` with `message` unless `condition` holds.
inline void ensure(bool condition, std::string_view message) {
    if (!condition) {
        throw Error(std::string(message));
    }
}

} // namespace engine
