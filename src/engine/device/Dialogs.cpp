/*
 * Queues alerts and shows the first one, alongside an optional activity indicator, on the
 * display's system layer. Taps, answer() and the back key all end in close(), which takes the
 * alert off the queue, opens the next and then tells the asker.
 */
#include "engine/device/Dialogs.hpp"

#include "engine/core/Events.hpp"
#include "engine/device/ActivityIndicator.hpp"
#include "engine/device/AlertView.hpp"
#include "engine/display/Display.hpp"

#include <utility>

namespace engine {

Dialogs::Dialogs(Display& display) : display_(display) {}

Dialogs::~Dialogs() {
    // The open view's callback holds a pointer to this object, so the view has to go too.
    clear();
}

void Dialogs::showAlert(Alert alert) {
    if (alert.buttons.empty()) {
        alert.buttons.emplace_back("OK");
    }
    alerts_.push_back(std::move(alert));
    showFirstAlert();
}

const Alert* Dialogs::openAlert() const {
    return alerts_.empty() ? nullptr : &alerts_.front();
}

bool Dialogs::answer(int button) {
    // Buttons count from 1. The comparison copes with a signed and an unsigned number.
    if (alerts_.empty() || button < 1 || std::cmp_greater(button, alerts_.front().buttons.size())) {
        return false;
    }
    close(button);
    return true;
}

void Dialogs::setActivityIndicator(bool shown) {
    if (!shown) {
        indicator_.remove();
    } else if (!indicator_) {
        indicator_ = display_.systemLayer().add<ActivityIndicator>();
        if (alertView_) {
            // The new indicator's backdrop would otherwise cover the alert and take its touches.
            alertView_->toFront();
        }
    }
}

bool Dialogs::isActivityIndicatorShown() const {
    return static_cast<bool>(indicator_);
}

bool Dialogs::handleKey(const KeyEvent& event) {
    if (alerts_.empty()) {
        return false;
    }
    if (event.isBackRelease()) {
        // 0 stands for no button, a value that answer() refuses.
        close(0);
    }
    return true;
}

void Dialogs::advance() {
    if (alertView_) {
        alertView_->advance();
    }
    if (indicator_) {
        indicator_->advance();
    }
}

void Dialogs::clear() {
    // Waiting alerts are dropped without calling their onAnswer.
    alerts_.clear();
    alertView_.remove();
    indicator_.remove();
}

void Dialogs::showFirstAlert() {
    if (!alertView_ && !alerts_.empty()) {
        alertView_ = display_.systemLayer().add<AlertView>(alerts_.front(),
                                                           [this](int button) { close(button); });
    }
}

void Dialogs::close(int button) {
    // Needs an open alert. The callback is moved out first, as pop_front() destroys its alert.
    const auto onAnswer = std::move(alerts_.front().onAnswer);
    alerts_.pop_front();
    // showFirstAlert() does nothing while a view exists, so the old one goes first.
    alertView_.remove();
    showFirstAlert();
    if (onAnswer) {
        // Runs last, when the queue is settled: an alert shown from here lines up behind those
        // already waiting.
        onAnswer(button);
    }
}

} // namespace engine
