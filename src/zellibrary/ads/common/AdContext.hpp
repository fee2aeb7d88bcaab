#pragma once

#include "zellibrary/core/BaseConfig.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace engine {
class Device;
class Dialogs;
class Files;
class HttpClient;
} // namespace engine

namespace zel {

class ZelRequire;
class ZelWebPopup;

/// The services that the ad modules share. The library owns the one instance.
struct AdContext {
    UiContext& ui;
    engine::HttpClient& http;
    ZelWebPopup& popup;
    engine::Device& device;
    engine::Dialogs& dialogs;
    const engine::Files& files;
    ZelRequire& loader;
    const BaseConfig& configZel;
};

} // namespace zel
