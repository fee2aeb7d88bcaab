// Reads a page's source from standard input and writes its picture to standard output. A page that
// is refused, runs into a limit or crashes a parser leaves no whole picture, and that is all that
// the game sees of it.

#include "Render.hpp"
#include "engine/web/PageMessages.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>

namespace {

constexpr rlim_t kProcessorSeconds = 3;
constexpr unsigned kRealSeconds = 30;
constexpr rlim_t kOutputBytes = rlim_t{24} << 20;

void limitSelf() {
    const auto limit = [](auto resource, rlim_t most) {
        const rlimit both{most, most};
        setrlimit(resource, &both);
    };
    limit(RLIMIT_CPU, kProcessorSeconds);
    limit(RLIMIT_FSIZE, kOutputBytes);
    limit(RLIMIT_CORE, 0);
#ifndef NUBO_SANITIZE // The sanitizers reserve terabytes.
    constexpr rlim_t kMemoryBytes = rlim_t{512} << 20;
    limit(RLIMIT_DATA, kMemoryBytes);
#endif
    alarm(kRealSeconds);
}

} // namespace

int main() {
    limitSelf();
    int status = EXIT_SUCCESS;
    try {
        std::ios::sync_with_stdio(false);
        std::ostringstream input;
        input << std::cin.rdbuf();
        std::cout << engine::encode(page::render(engine::decodeSource(input.view()).value()))
                  << std::flush;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    // The game is waiting, and the font caches need no tidying.
    std::_Exit(status);
}
