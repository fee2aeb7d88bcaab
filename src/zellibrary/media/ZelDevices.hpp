#pragma once

#include <string>

namespace engine {
struct DeviceInfo;
}

namespace zel {

/// The kind of device. At most one of the four system flags is set.
struct Platform {
    explicit Platform(const engine::DeviceInfo& device);

    std::string name; ///< In lower case.
    bool android = false;
    bool ios = false;
    bool win = false;
    bool mac = false;
    bool iPad = false;
};

} // namespace zel
