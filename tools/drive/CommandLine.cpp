/*
 * Turns the arguments into the runner's options, or into an exit code when there is nothing to
 * run. The time, the device and the screen size arrive as text and go through parsers of their
 * own. These throw CLI11's validation error from within `parse`, so their complaints end up in the
 * same handler as those of the library.
 */
#include "drive/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <ctime>
#include <map>
#include <sstream>
#include <string>

namespace drive {
namespace {

constexpr int kMaxPixels = 8192;

engine::Timestamp parseLocalTime(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // `tm` counts years from 1900 and months from 0.
    const engine::DateTime date{.year = fields.tm_year + 1900,
                                .month = fields.tm_mon + 1,
                                .day = fields.tm_mday,
                                .hour = fields.tm_hour,
                                .minute = fields.tm_min,
                                .second = fields.tm_sec};
    // `strptime` takes days up to 31 in any month. There and back through a timestamp, 30 February
    // 2026 becomes 2 March, and 2 is not 30. UTC has no clock changes that could move the day.
    const bool isOnCalendar = engine::toUtcDate(engine::fromUtcDate(date)).day == date.day;
    // `end` is null when the text does not match, and short of the terminator when something
    // follows the time.
    if (!end || *end != '\0' || !isOnCalendar) {
        throw CLI::ValidationError("--now", "expected a time such as 2026-01-05T12:00:00");
    }
    return engine::fromLocalDate(date);
}

engine::Size parsePixels(const std::string& text) {
    std::istringstream input(text);
    int width = 0;
    int height = 0;
    char times = 0;
    input >> width >> times >> height;
    const auto fits = [](int side) { return side >= 1 && side <= kMaxPixels; };
    // Reading the height reaches the end of the text only if nothing follows the digits, so
    // `1136x640px` is refused. A number that is missing stays or becomes 0, which does not fit.
    if (!input.eof() || times != 'x' || !fits(width) || !fits(height)) {
        throw CLI::ValidationError("--pixels", "expected a size such as 1136x640");
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

engine::DeviceInfo parseDevice(const std::string& name) {
    const std::map<std::string, engine::DeviceInfo> devices{
        {"desktop", engine::DeviceInfo::desktop()},
        {"iphone", engine::DeviceInfo::iphone()},
        {"ipad", engine::DeviceInfo::ipad()},
        {"android", engine::DeviceInfo::android()},
    };
    // Checked first so that the message can list the names, where `at` would throw an error that
    // `parseCommandLine` does not catch.
    if (!devices.contains(name)) {
        throw CLI::ValidationError("--device", "expected desktop, iphone, ipad or android");
    }
    return devices.at(name);
}

// The callback keeps a reference to `value`, which must live until parsing is done. It runs only
// when the option is given; otherwise `value` keeps its default.
template <class Value, class Parse>
CLI::Option* addParsed(CLI::App& app, const std::string& name, Value& value, Parse parse,
                       const std::string& help) {
    return app.add_option_function<std::string>(
        name, [&value, parse](const std::string& text) { value = parse(text); }, help);
}

} // namespace

std::variant<Runner::Options, int> parseCommandLine(int argc, const char* const* argv) {
    Runner::Options options;
    CLI::App app("Plays the game without a window. Reads one command a line and answers each with "
                 "one line of JSON.");
    app.footer("Commands: frames N, down X Y [ID], move X Y [ID], up X Y [ID], back, suspend, "
               "resume,\nanswer N, settle, shot FILE, look, journal");
    app.add_option("--data", options.data, "The documents directory")->type_name("DIR")->required();
    app.add_option("--deployment", options.deployment, "Hosts and keys")->type_name("FILE");
    app.add_option("--seed", options.seed, "Makes the run repeatable")->type_name("N");
    addParsed(app, "--now", options.now, parseLocalTime, "The local time at launch")
        ->type_name("2026-01-05T12:00:00");
    addParsed(app, "--device", options.device, parseDevice, "The device to pretend to be")
        ->type_name("desktop|iphone|ipad|android");
    addParsed(app, "--pixels", options.pixels, parsePixels, "The size of the screen")
        ->type_name("1136x640");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well. `exit` prints the help or the error and returns
        // the code to end with, 0 for help.
        return app.exit(error);
    }
    return options;
}

} // namespace drive
