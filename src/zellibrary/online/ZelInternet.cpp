/*
 * Sends one probe on construction and queues choices until it is answered; from then on the stored
 * answer decides each choice at once. Any response that is not an error counts as connected.
 * Destruction switches the popup's simulator off.
 */
#include "zellibrary/online/ZelInternet.hpp"

#include "engine/net/HttpClient.hpp"
#include "zellibrary/ui/ZelWebPopup.hpp"

#include <utility>

namespace zel {

ZelInternet::ZelInternet(engine::HttpClient& http, ZelWebPopup& popup, const Options& options)
    : popup_(popup) {
    popup_.setSimulator(options.simulator);
    probe_ = http.request({.url = options.probeUrl}, [this](const engine::HttpResponse& response) {
        onProbeAnswered(!response.isError);
    });
}

ZelInternet::~ZelInternet() {
    popup_.setSimulator(false);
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

void ZelInternet::Choice::run(bool isConnected) const {
    if (const Action& action = isConnected ? ifConnected : ifNotConnected) {
        action();
    }
}

void ZelInternet::onProbeAnswered(bool isConnected) {
    internet_ = isConnected;
    // internet_ is already set and the list taken out, so an action that calls executeIfInternet
    // runs its choice at once and leaves this loop undisturbed. Choices queued as A, B, C run as
    // C, B, A.
    for (auto due = std::exchange(waiting_, {}); !due.empty(); due.pop_back()) {
        due.back().run(isConnected);
    }
}

} // namespace zel
