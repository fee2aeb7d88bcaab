/*
 * Takes a line apart from left to right. `nextWord` cuts a word off `rest_` and trims what
 * remains, so an empty `rest_` means that no argument is left. Both members are views into the
 * caller's line, which must outlive the command.
 */
#include "drive/Command.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/core/Json.hpp"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace drive {

namespace ascii = engine::ascii;

// `rest_` is declared before `name_` and so is ready when `nextWord` cuts the name from it.
Command::Command(std::string_view line) : rest_(ascii::trim(line)), name_(nextWord()) {}

double Command::number(std::string_view what) {
    if (const auto value = engine::parseNumber(nextWord())) {
        return *value;
    }
    throw BadCommand(fmt::format("{}: {} must be a number", name_, what));
}

int Command::wholeNumber(std::string_view what, int lowest) {
    const std::string_view word = nextWord();
    const char* const last = word.data() + word.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(word.data(), last, value);
    // A missing word or an overflow sets `error`; `12x` stops short of `last`.
    if (error != std::errc() || stop != last || value < lowest) {
        throw BadCommand(fmt::format("{}: {} must be a whole number from {}", name_, what, lowest));
    }
    return value;
}

std::string Command::text(std::string_view what) {
    if (!hasMore()) {
        throw BadCommand(fmt::format("{}: {} is missing", name_, what));
    }
    // Emptying `rest_` lets `end` pass afterwards.
    return std::string(std::exchange(rest_, {}));
}

void Command::end() const {
    if (hasMore()) {
        throw BadCommand(fmt::format("{}: too many arguments", name_));
    }
}

std::string_view Command::nextWord() {
    // Without a blank, the whole rest is the word.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = ascii::trim(rest_.substr(word.size()));
    return word;
}

} // namespace drive
