#pragma once

#include "engine/core/Json.hpp"

#include <string_view>
#include <vector>

namespace engine {
class Console;
class Files;
} // namespace engine

namespace zel {

inline constexpr std::string_view kLoggerDebug = "LoggerInfo";
inline constexpr std::string_view kLoggerInfo = "LoggerInfo";
inline constexpr std::string_view kLoggerWarning = "LoggerWarning";
inline constexpr std::string_view kLoggerError = "LoggerError";
inline constexpr std::string_view kLoggerCritical = "LoggerCritical";

/// Levelled lines on the console and in "log.txt" in the documents directory. Objects and arrays
/// are dumped to the console only. All but `customPrint` are silent unless `debug` is on. A log
/// file that is no regular file is left alone from the first line on, with one warning.
class ZelLogger {
public:
    using Values = std::vector<engine::Json>;

    ZelLogger(engine::Console& console, const engine::Files& files, bool debug);

    void info(const Values& values) { printIfDebug("INFO", values); }
    void warning(const Values& values) { printIfDebug("WARNING", values); }
    void error(const Values& values) { printIfDebug("ERROR", values); }
    /// With anything but one of the `kLogger` levels first, logs that text alone as information.
    void log(std::string_view levelOrMessage, const Values& values);
    void log(std::string_view levelOrMessage);

    /// Stops at the first null value.
    void customPrint(std::string_view level, const Values& values);

private:
    void printIfDebug(std::string_view level, const Values& values);
    void writeLine(const engine::Json& value);

    engine::Console& console_;
    const engine::Files& files_;
    bool debug_;
    bool hasFile_ = true;
};

} // namespace zel
