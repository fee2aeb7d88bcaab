#include "support/Fifo.hpp"

#include "engine/core/Error.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

Fifo::Fifo(const std::filesystem::path& path) : anchor_(directory_.path() / "pipe") {
    engine::ensure(mkfifo(anchor_.c_str(), S_IRUSR | S_IWUSR) == 0, "cannot make a pipe");
    std::filesystem::create_hard_link(anchor_, path);
    // Opening a pipe for writing waits for a reader.
    writer_ = std::jthread([pipe = anchor_] {
        if (const int descriptor = open(pipe.c_str(), O_WRONLY | O_CLOEXEC); descriptor >= 0) {
            close(descriptor);
        }
    });
}

Fifo::~Fifo() {
    // While a reader holds it, the writer's open returns, whenever it comes.
    const int reader = open(anchor_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_.join();
    if (reader >= 0) {
        close(reader);
    }
}

} // namespace test
