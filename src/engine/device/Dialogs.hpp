#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Display;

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

    /// An alert asked for while another is open waits its turn.
    void showAlert(Alert alert);
    /// Null when none is open.
    const Alert* openAlert() const;
    /// Presses a button of the open alert; false when there is no such button.
    bool answer(int button);

    void setActivityIndicator(bool shown);
    bool isActivityIndicatorShown() const;
};

} // namespace engine
