#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A program that turns an input into an output beside the game. It inherits no other open file,
/// and is killed with this object. One that cannot be started has ended with no output.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, std::string_view input);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool hasEnded();
    /// Blocks until the program has ended.
    std::string awaitOutput();

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    void reap(int flags);

    File output_;
    std::optional<pid_t> id_;
};

} // namespace engine
