#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A program that is talked to line by line. It is killed if it still runs at destruction.
class ChildProcess {
public:
    /// The first argument is the program. Its standard error is appended to `errorLog`.
    ChildProcess(std::vector<std::string> arguments, const std::filesystem::path& errorLog);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Lost if the program has ended.
    void writeLine(std::string_view line) const;
    /// Nothing once the program has ended.
    std::optional<std::string> readLine();

    /// Ends the program's input and waits for it. A death by signal gives 128 plus the signal.
    int finish();
    void kill();

private:
    pid_t id_ = 0;
    int socket_ = -1; ///< Its standard input and output; unlike a pipe, it need raise no SIGPIPE.
    std::string received_;
    std::optional<int> status_;
};

} // namespace test
