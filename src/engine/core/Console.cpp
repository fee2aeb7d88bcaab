/*
 * Passes text on to a stream it does not own.
 */
#include "engine/core/Console.hpp"

#include <ostream>

namespace engine {

void Console::print(std::string_view line) {
    output_ << line << '\n';
}

void Console::write(std::string_view text) {
    output_ << text;
}

void Console::setUnbuffered() {
    // The flag covers later output only; the flush pushes out what already waits.
    output_ << std::unitbuf << std::flush;
}

} // namespace engine
