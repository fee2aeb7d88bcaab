/*
 * Holds independent helpers: a readable dump of JSON, a capped minimum, a reader of time stamps
 * and a setter for collision filters. The dump descends through nested tables by recursion. The
 * time stamp is read from left to right by a `Scanner` that remembers any failure, so the result
 * is judged once, at the end.
 */
#include "zellibrary/core/Utilities.hpp"

#include "engine/core/Console.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zel {
namespace {

using engine::Json;

constexpr std::size_t kTopIndent = 2;
// Both are added to the parent's indent and key length. The brackets and the arrow take 6 columns,
// so the closing brace lands under the "t" of "table" and the entries two columns further in. Key
// "ab" at indent 2 puts entries at 12 and the brace at 10.
constexpr std::size_t kEntryIndent = 8;
constexpr std::size_t kBraceIndent = 6;

std::string textForm(const Json& value) {
    if (value.is_structured()) {
        return "table";
    }
    return value.is_string() ? value.get<std::string>() : engine::toJsonText(value);
}

void printEntries(engine::Console& console, const Json& table, std::size_t indent) {
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        // Array positions count from 1.
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        const std::string head = fmt::format("{:{}}[{}] => ", "", indent, key);
        if (value.is_structured()) {
            console.print(head + textForm(value) + " {");
            printEntries(console, value, indent + key.size() + kEntryIndent);
            console.print(std::string(indent + key.size() + kBraceIndent, ' ') + "}");
        } else {
            const char* quote = value.is_string() ? "\"" : "";
            console.print(fmt::format("{}{}{}{}", head, quote, textForm(value), quote));
        }
    }
}

/// Reads a text piece by piece; once a piece is missing, the whole reading has failed.
class Scanner {
public:
    // Six digits fit an `int`, so `number` cannot overflow with this limit.
    static constexpr std::size_t kMostDigits = 6;

    explicit Scanner(std::string_view text) : rest_(text) {}

    int number(std::size_t mostDigits = kMostDigits) {
        unsigned value = 0;
        const std::string_view digits = rest_.substr(0, mostDigits);
        // Reading into an unsigned value refuses a sign. Without any digit, `end` stays at the
        // start: nothing is consumed and the failure is recorded.
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        failed_ |= error != std::errc();
        rest_.remove_prefix(static_cast<std::size_t>(end - digits.begin()));
        return static_cast<int>(value);
    }

    int numberAfter(char separator) {
        failed_ |= !skip(separator);
        return number();
    }

    bool skip(char wanted) {
        return skipIf([wanted](int c) { return c == wanted; });
    }

    template <class Test>
    bool skipIf(Test test) {
        // The character tests of the C library are undefined for negative values, hence the cast
        // to `unsigned char`.
        const bool found = !rest_.empty() && test(static_cast<unsigned char>(rest_.front())) != 0;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    void expect(bool found) { failed_ |= !found; }
    bool isComplete() const { return !failed_ && rest_.empty(); }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    bool failed_ = false;
};

// Reads "Z" alone, or hours and minutes with an optional colon, and returns seconds east of UTC. A
// sign is needed unless a "Z" came first. Taking two digits at a time splits "-0530" into 5 hours
// and 30 minutes, which gives -19800.
std::chrono::seconds readZoneOffset(Scanner& scanner) {
    const bool isUtc = scanner.skip('Z');
    if (isUtc && scanner.atEnd()) {
        return {};
    }
    const bool isWest = !isUtc && scanner.skip('-');
    scanner.expect(isUtc || isWest || scanner.skip('+'));
    const std::chrono::hours hours{scanner.number(2)};
    scanner.skip(':');
    const auto offset = hours + std::chrono::minutes{scanner.number(2)};
    return isWest ? -offset : offset;
}

} // namespace

void printTable(engine::Console& console, const Json& value) {
    if (!value.is_structured()) {
        console.print(std::string(kTopIndent, ' ') + textForm(value));
        return;
    }
    console.print(textForm(value) + " {");
    printEntries(console, value, kTopIndent);
    console.print("}");
}

double minElement(std::span<const double> list) {
    // The ceiling is the answer for an empty list, where `std::ranges::min` must not be called,
    // and also the most that a filled list can give.
    return list.empty() ? kMinElementCeiling : std::min(kMinElementCeiling, std::ranges::min(list));
}

std::optional<engine::Timestamp> makeTimeStamp(std::string_view text) {
    Scanner scanner(text);
    engine::DateTime date;
    date.year = scanner.number();
    date.month = scanner.numberAfter('-');
    date.day = scanner.numberAfter('-');
    // Any single letter may stand between date and time.
    scanner.expect(scanner.skipIf([](int c) { return std::isalpha(c); }));
    date.hour = scanner.number();
    date.minute = scanner.numberAfter(':');
    date.second = scanner.numberAfter(':');
    if (scanner.skip('.')) {
        // Fractions of a second are read past and dropped.
        while (scanner.skipIf([](int c) { return std::isdigit(c); })) {
        }
    }
    const std::chrono::seconds offset = readZoneOffset(scanner);
    // Leftover text fails as well as a missing part, and a half-read date is not converted.
    if (!scanner.isComplete()) {
        return std::nullopt;
    }
    // A zone east of UTC is ahead of it, so its offset is taken off: 12:00:00+02:00 loses 7200
    // seconds and is 10:00:00 in UTC.
    return engine::fromUtcDate(date) - offset.count();
}

// Works on its own list and returns that; a caller who passes a copy keeps the old filters.
std::vector<engine::Fixture> setCollisionFilterForShapes(const engine::CollisionFilter& filter,
                                                         std::vector<engine::Fixture> shapes) {
    for (engine::Fixture& shape : shapes) {
        shape.filter = filter;
    }
    return shapes;
}

} // namespace zel
