#pragma once

#include "engine/display/DisplayObject.hpp"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ActivityIndicator;
class AlertView;
class Display;
struct KeyEvent;

/// The font of alerts. A game gives them its own by naming it so in its display configuration.
inline constexpr std::string_view kDialogFont = "dialog-bold";

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the button's position, from 1, after the alert has closed; 0 when the back key did.
    std::function<void(int button)> onAnswer;
};

/// Alerts and the activity indicator. Both lie above everything and take every touch, and neither
/// stops the frames.
class Dialogs {
public:
    explicit Dialogs(Display& display);
    ~Dialogs();

    /// An alert asked for while another is open waits its turn. One without buttons gets "OK".
    void showAlert(Alert alert);
    /// Null when none is open.
    const Alert* openAlert() const;
    /// Presses a button of the open alert; false when there is no such button.
    bool answer(int button);

    void setActivityIndicator(bool shown);
    bool isActivityIndicatorShown() const;

    // The frame loop's side.

    /// An open alert takes every key, and tells so.
    bool handleKey(const KeyEvent& event);
    /// Moves the animations on by one frame.
    void advance();
    /// Drops every alert unanswered, and the indicator.
    void clear();

private:
    void showFirstAlert();
    void close(int button);

    Display& display_;
    std::deque<Alert> alerts_; ///< The open one first.
    Ref<AlertView> alertView_;
    Ref<ActivityIndicator> indicator_;
};

} // namespace engine
