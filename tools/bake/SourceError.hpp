#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A fault in a source file. Its text is "<file>: <reason>".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// Runs `work`, and blames whatever it throws on the entry `entry` of `file`.
template <typename Work>
auto blaming(const std::filesystem::path& file, const std::string& entry, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw SourceError(file, entry + ": " + error.what());
    }
}

} // namespace bake
