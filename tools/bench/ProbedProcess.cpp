/*
 * Runs another program in step with this one, over a pair of connected sockets of which the child
 * has one end as its standard input. A byte from the child says that a frame is done, and a byte
 * back lets it go on; `isHeld_` records that such an answer is owed. When the stream ends instead,
 * the child is reaped and `id_` returns to 0, which means that there is no process left to kill or
 * wait for.
 */
#include "bench/ProbedProcess.hpp"

#include "bench/CpuTime.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Files.hpp"
#include "engine/desktop/Host.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

namespace bench {
namespace {

constexpr const char* kLog = "console.log";

/// Unless the caller has chosen others, a window system is used where there is one, and the sound
/// is mixed in real time for a device that plays nothing.
void prepareEnvironment(const std::filesystem::path& home) {
    // These are set in this process and reach the child through `environ`. A last argument of 1
    // replaces what the caller has set, and 0 leaves it alone.
    setenv("LD_PRELOAD", (engine::executableDirectory() / "libnubo-frame-probe.so").c_str(), 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        setenv(variable, home.c_str(), 1);
    }
    // The driver's compiled shaders are kept from launch to launch, as they are for a player.
    setenv("MESA_SHADER_CACHE_DIR", (engine::executableDirectory() / "shaders").c_str(), 0);
    setenv("XDG_CACHE_HOME", home.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

/// Returns 0 when the program cannot be started.
pid_t spawn(std::vector<std::string>& command, int input, const std::filesystem::path& log) {
    // The extra element stays null and ends the argument list. The others point into the strings
    // of `command`, which must outlive the call to `posix_spawn`.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) {
        arguments[i] = command[i].data();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made as standard input survives the start of the program, while both original ends
    // are closed there by `SOCK_CLOEXEC`.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    pid_t id = 0;
    const int error = posix_spawn(&id, (engine::executableDirectory() / command.front()).c_str(),
                                  &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? id : 0;
}

} // namespace

ProbedProcess::ProbedProcess(std::vector<std::string> command) : name_(command.front()) {
    std::array<int, 2> ends{};
    engine::ensure(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0,
                   "cannot make a socket");
    prepareEnvironment(home_.path());
    socket_ = ends[0];
    id_ = spawn(command, ends[1], home_.path() / kLog);
    // If this end stayed open here, the stream would not end with the child, and `tryFrame` would
    // wait forever.
    close(ends[1]);
    if (id_ == 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(socket_);
        throw engine::Error("cannot start " + name_);
    }
}

ProbedProcess::~ProbedProcess() {
    // The child is killed and reaped before the members go, among them the directory that it works
    // in.
    if (id_ != 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

bool ProbedProcess::tryFrame() {
    char token = 0;
    // Before the first frame no answer is owed, so the first call only waits.
    if (isHeld_) {
        // With `MSG_NOSIGNAL`, a child that has gone makes the send fail rather than raise a
        // signal that would end this process.
        send(socket_, &token, 1, MSG_NOSIGNAL);
    }
    isHeld_ = recv(socket_, &token, 1, 0) == 1;
    if (!isHeld_) {
        awaitEnd();
    }
    return isHeld_;
}

// Call `tryFrame` once beforehand, or the rest of the program's startup is counted as part of the
// first frame.
engine::Seconds ProbedProcess::frames(int count) {
    const engine::Seconds start = cpuTime();
    for (int frame = 0; frame < count; ++frame) {
        engine::ensure(tryFrame(), name_ + " has ended too early");
    }
    return cpuTime() - start;
}

double ProbedProcess::peakBytes() const {
    constexpr double kBytesPerUnit = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
        // Linux gives this peak in units of 1024 bytes, so 5000 becomes 5,120,000.
        if (double peak = 0; word == "VmHWM:" && status >> peak) {
            return peak * kBytesPerUnit;
        }
    }
    throw engine::Error("cannot read the memory of " + name_);
}

// Needs a child that has not been reaped, since an id of 0 stands for the calling process.
engine::Seconds ProbedProcess::cpuTime() const {
    clockid_t clock{};
    engine::ensure(clock_getcpuclockid(id_, &clock) == 0, "cannot read the CPU time of " + name_);
    return readClock(clock);
}

void ProbedProcess::awaitEnd() {
    int status = 0;
    // `id_` is cleared before the check below can throw, so the destructor won't signal an id that
    // the system may have given to another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    // The status is 0 only after a normal exit with code 0. A signal or another code throws, with
    // the child's error output as the reason.
    engine::ensure(status == 0, fmt::format("{} has failed: {}", name_,
                                            engine::readFile(home_.path() / kLog).value_or("")));
}

} // namespace bench
