#pragma once

#include <iosfwd>
#include <string_view>

namespace engine {

/// Where the program's diagnostic lines go: standard error in the hosts, a string in tests.
class Console {
public:
    explicit Console(std::ostream& output) : output_(output) {}

    /// Writes `line` and a line end.
    void print(std::string_view line);
    /// Writes `text` without a line end.
    void write(std::string_view text);
    /// From now on everything is flushed as soon as it is written.
    void setUnbuffered();

private:
    std::ostream& output_;
};

} // namespace engine
