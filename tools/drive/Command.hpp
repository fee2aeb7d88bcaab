#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

/// A command that cannot be carried out. It is answered, and the run goes on.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of input, read from left to right. What is missing or malformed throws `BadCommand`;
/// `what` names the argument in the message.
class Command {
public:
    explicit Command(std::string_view line);

    std::string_view name() const { return name_; }
    bool hasMore() const { return !rest_.empty(); }

    double number(std::string_view what);
    int wholeNumber(std::string_view what, int lowest);
    /// The rest of the line, which may hold blanks.
    std::string text(std::string_view what);
    /// Throws when anything is left.
    void end() const;

private:
    std::string_view nextWord();

    std::string_view rest_;
    std::string_view name_;
};

} // namespace drive
