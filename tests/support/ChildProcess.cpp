/*
 * Starts a program with one end of a socket pair as its standard input and output, and exchanges
 * lines with it over the other end. Bytes that arrive beyond a line wait in a buffer for the next
 * read. The exit status is collected once and kept, so ending the program twice, or destroying the
 * object after `finish`, does no further waiting.
 */
#include "support/ChildProcess.hpp"

#include "engine/core/Error.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace test {

ChildProcess::ChildProcess(std::vector<std::string> arguments,
                           const std::filesystem::path& errorLog) {
    std::array<int, 2> ends{};
    engine::ensure(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0,
                   "cannot connect to a child process");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        // These pointers lead into the strings of `arguments`, which must stay unchanged until the
        // spawn. The list ends with a null pointer, as the spawn call requires.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates stay open in the new program, while both original ends are closed there by
    // SOCK_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    const int error = posix_spawn(&id_, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept the child's end open, `recv` would go on waiting after the program had
    // ended.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw engine::Error("cannot start " + arguments.front());
    }
    socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
    kill();
    close(socket_);
}

void ChildProcess::writeLine(std::string_view line) const {
    const std::string text = std::string(line) + '\n';
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    std::array<char, BUFSIZ> block{};
    // One `recv` may bring half a line or several, so it is called only while the buffer has no
    // complete line.
    while (received_.find('\n') == std::string::npos) {
        const ssize_t count = recv(socket_, block.data(), block.size(), 0);
        if (count <= 0) {
            return std::nullopt;
        }
        received_.append(block.data(), static_cast<std::size_t>(count));
    }
    std::string line = received_.substr(0, received_.find('\n'));
    received_.erase(0, line.size() + 1);
    return line;
}

int ChildProcess::finish() {
    constexpr int kSignalBase = 128;
    // A process can be waited for once, so the status is stored. A program ended by SIGKILL,
    // signal 9, gives 128 + 9 = 137.
    if (!status_) {
        shutdown(socket_, SHUT_WR);
        int status = 0;
        waitpid(id_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
    }
    return *status_;
}

void ChildProcess::kill() {
    if (!status_) {
        ::kill(id_, SIGKILL);
        // The killed process still has to be waited for, or it would remain as a zombie.
        finish();
    }
}

} // namespace test
