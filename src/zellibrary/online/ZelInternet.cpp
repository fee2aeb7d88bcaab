#include "zellibrary/online/ZelInternet.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "engine/net/HttpClient.hpp"

#include <utility>

namespace zel {
namespace {

constexpr engine::Color kPlaceholderGrey{100, 100, 100};

} // namespace

ZelInternet::ZelInternet(engine::HttpClient& http, engine::WebPopup& popup,
                         engine::Display& display, const Options& options)
    : popup_(popup), display_(display), simulator_(options.simulator) {
    probe_ = http.request({.url = options.probeUrl}, [this](const engine::HttpResponse& response) {
        onProbeAnswered(!response.isError);
    });
}

ZelInternet::~ZelInternet() {
    placeholder_.remove();
}

std::optional<bool> ZelInternet::executeIfInternet(Action ifConnected, Action ifNotConnected) {
    Choice choice{std::move(ifConnected), std::move(ifNotConnected)};
    if (internet_) {
        choice.run(*internet_);
    } else {
        waiting_.push_back(std::move(choice));
    }
    return internet_;
}

void ZelInternet::showWebPopup(engine::WebPopup::Options options) {
    if (!simulator_) {
        popup_.show(std::move(options));
        return;
    }
    placeholder_.remove();
    placeholder_ = display_.stage().add<engine::Rect>(options.bounds);
    placeholder_->setFillColor(kPlaceholderGrey);
}

void ZelInternet::cancelWebPopup() {
    if (placeholder_) {
        placeholder_.remove();
    } else {
        popup_.cancel();
    }
}

void ZelInternet::Choice::run(bool isConnected) const {
    if (const Action& action = isConnected ? ifConnected : ifNotConnected) {
        action();
    }
}

void ZelInternet::onProbeAnswered(bool isConnected) {
    internet_ = isConnected;
    for (auto due = std::exchange(waiting_, {}); !due.empty(); due.pop_back()) {
        due.back().run(isConnected);
    }
}

} // namespace zel
