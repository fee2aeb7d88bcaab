#include "support/Fifo.hpp"

#include "engine/core/Error.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace test {
namespace {

/// Makes the pipe under `anchor` and gives it the second name `path`.
void makePipe(const std::filesystem::path& anchor, const std::filesystem::path& path) {
    engine::ensure(mkfifo(anchor.c_str(), S_IRUSR | S_IWUSR) == 0, "cannot make a pipe");
    std::filesystem::create_hard_link(anchor, path);
}

} // namespace

Fifo::Fifo(const std::filesystem::path& path) : anchor_(directory_.path() / "pipe") {
    makePipe(anchor_, path);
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

DrainedFifo::DrainedFifo(const std::filesystem::path& path) : anchor_(directory_.path() / "pipe") {
    makePipe(anchor_, path);
    // Opening a pipe for reading waits for a writer, and reading ends when the last writer closes.
    reader_ = std::jthread([this] {
        const int descriptor = open(anchor_.c_str(), O_RDONLY | O_CLOEXEC);
        opened_.count_down();
        if (descriptor < 0) {
            return;
        }
        std::array<char, BUFSIZ> block{};
        for (ssize_t count = 0; (count = read(descriptor, block.data(), block.size())) > 0;) {
            received_.append(block.data(), static_cast<std::size_t>(count));
        }
        close(descriptor);
    });
}

const std::string& DrainedFifo::received() {
    release();
    return received_;
}

void DrainedFifo::release() {
    if (!reader_.joinable()) {
        return;
    }
    // Opened for both ends, a pipe never waits. While this writer holds it, the reader's open
    // returns whenever it comes; once that is done, closing it ends the reader's read.
    const int writer = open(anchor_.c_str(), O_RDWR | O_CLOEXEC);
    opened_.wait();
    if (writer >= 0) {
        close(writer);
    }
    reader_.join();
}

} // namespace test
