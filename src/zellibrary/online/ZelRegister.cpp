#include "zellibrary/online/ZelRegister.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Json.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <utility>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelRegister";

} // namespace

ZelRegister::ZelRegister(engine::HttpClient& http, ZelSettingsFile& settings,
                         engine::Console& console, ZelStore store, std::optional<Config> config)
    : http_(http), settings_(settings), console_(console), store_(store),
      config_(std::move(config)) {}

void ZelRegister::registerInstallation() {
    if (engine::asBool(settings_.read(kRegisteredKey)).value_or(false) || request_.isActive()) {
        return;
    }
    const auto url = getRegisterURL();
    if (!url) {
        warn(console_, kModule, "register", "no url found!");
        return;
    }
    if (url->empty()) {
        warn(console_, kModule, "register",
             "not registered, since " + unsetHost(config_->hostSetting));
        return;
    }
    request_ = http_.request({.url = *url}, [this](const engine::HttpResponse& response) {
        registerListener(response);
    });
}

std::optional<std::string> ZelRegister::getRegisterURL() const {
    if (!config_) {
        fail(kModule, "getRegisterURL", "configZelRegister not found!");
    }
    return config_->url.forStore(store_);
}

void ZelRegister::registerListener(const engine::HttpResponse& response) {
    if (response.succeeded()) {
        settings_.write(kRegisteredKey, true, ZelSettingsFile::Save::Now);
    } else {
        console_.print("ERROR : ZelRegister : registerListener - Register network request error!");
    }
}

} // namespace zel
