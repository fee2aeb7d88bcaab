/*
 * Runs a program with one temporary file as its standard input and another as its standard output,
 * then collects the result. `id_` is set while the child is still to be reaped, so an empty `id_`
 * means either ended or never started. `awaitOutput` reaps first and reads the output file
 * afterwards.
 */
#include "engine/web/ChildProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

namespace engine {
namespace {

std::optional<pid_t> spawn(std::string program, int input, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Last, since the actions run in order: closing sooner would take away the descriptors that
    // the duplications copy from.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const std::array<char*, 2> arguments{program.data(), nullptr};
    pid_t id = 0;
    const int error =
        posix_spawn(&id, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(id) : std::nullopt;
}

} // namespace

// Unnamed files in place of pipes: neither side ever waits for the other to read.
ChildProcess::ChildProcess(const std::filesystem::path& program, std::string_view input)
    : output_(std::tmpfile(), std::fclose) {
    const File file(std::tmpfile(), std::fclose);
    // The child reads the descriptor, not this buffer, and shares its offset: without the flush it
    // would miss bytes, without the rewind it would start at the end.
    if (file && output_ && std::fwrite(input.data(), 1, input.size(), file.get()) == input.size() &&
        std::fflush(file.get()) == 0 && lseek(fileno(file.get()), 0, SEEK_SET) == 0) {
        id_ = spawn(program, fileno(file.get()), fileno(output_.get()));
    }
}

ChildProcess::~ChildProcess() {
    if (id_ && !hasEnded()) {
        // The child is still unreaped here, so its number cannot have passed to another process.
        // Reaping after the kill leaves no zombie.
        kill(*id_, SIGKILL);
        reap(0);
    }
}

bool ChildProcess::hasEnded() {
    reap(WNOHANG);
    return !id_;
}

std::string ChildProcess::awaitOutput() {
    reap(0);
    if (!output_) {
        return {};
    }
    const int file = fileno(output_.get());
    std::string output(static_cast<std::size_t>(std::max<off_t>(0, lseek(file, 0, SEEK_END))),
                       '\0');
    const ssize_t count = pread(file, output.data(), output.size(), 0);
    output.resize(static_cast<std::size_t>(std::max<ssize_t>(0, count)));
    return output;
}

void ChildProcess::reap(int flags) {
    while (id_) {
        const pid_t result = waitpid(*id_, nullptr, flags);
        if (result == 0) {
            return;
        }
        // An interrupted wait is repeated. Any other failure counts as an end, or the loop would
        // not finish.
        if (result > 0 || errno != EINTR) {
            id_.reset();
        }
    }
}

} // namespace engine
