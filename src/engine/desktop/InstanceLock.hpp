#pragma once

#include <filesystem>

namespace engine {

/// Keeps other copies of the program off a documents directory, where they would overwrite each
/// other's saves. The system lifts the lock when the process ends, however that happens.
class InstanceLock {
public:
    /// Creates the directory if need be. Throws when another copy holds it.
    explicit InstanceLock(const std::filesystem::path& directory);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    int descriptor_;
};

} // namespace engine
