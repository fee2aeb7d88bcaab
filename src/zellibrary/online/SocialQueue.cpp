/*
 * Runs requests to the social network one at a time, in the order they were submitted. `current_`
 * is the request under way; while it is set, new ones wait. The plugin answers through `onEvent`,
 * which leads to `complete`, `giveUp` or, for a paged list, another send of the same request. Both
 * endings clear `current_` and start the next request. A login is slipped in ahead when there is
 * no session yet.
 */
#include "zellibrary/online/SocialQueue.hpp"

#include "engine/device/Dialogs.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelTable.hpp"
#include "zellibrary/online/GraphAnswers.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace zel {
namespace {

using Answer = SocialRequest::Answer;
using Type = SocialRequest::Type;

constexpr std::string_view kDidLoginKey = "kZelFBDidLogin";

} // namespace

SocialQueue::SocialQueue(engine::SocialNetwork& plugin, engine::Dialogs& dialogs,
                         engine::Console& console, ZelSettingsFile& settings, Options options)
    : plugin_(plugin), dialogs_(dialogs), console_(console), settings_(settings),
      options_(std::move(options)) {}

void SocialQueue::submit(SocialRequest request) {
    waiting_.push_back(std::move(request));
    startNext();
}

// The outcome of the last login change as stored in the settings, so it may be true before this
// run has logged in.
bool SocialQueue::didLogin() const {
    return engine::asBool(settings_.read(kDidLoginKey)).value_or(false);
}

void SocialQueue::startNext() {
    if (current_ || waiting_.empty()) {
        return;
    }
    if (!loggedIn_ && waiting_.front().type != Type::Login) {
        // The front request stays in the queue and gets its turn when this login completes.
        start({.type = Type::Login, .permissions = options_.permissions});
        return;
    }
    SocialRequest next = std::move(waiting_.front());
    waiting_.pop_front();
    start(std::move(next));
}

void SocialQueue::start(SocialRequest request) {
    // Without this flag the result of earlier requests stays, and a collected list is appended to
    // it.
    if (request.cleanbuffer) {
        result_ = engine::Json::array();
    }
    // Has to read the path before the request is moved away.
    pagesSeen_ = {request.path};
    current_ = std::move(request);
    sendCurrent();
}

void SocialQueue::sendCurrent() {
    switch (current_->type) {
    case Type::Login:
        // The only call that hands over a listener; the events for the other kinds of request
        // arrive through it as well.
        plugin_.login(options_.appId,
                      lifetime_.guard([this](const engine::SocialEvent& event) { onEvent(event); }),
                      current_->permissions);
        break;
    case Type::Logout: plugin_.logout(); break;
    case Type::Graph:
        plugin_.request(current_->path, current_->httpMethod, current_->params);
        break;
    case Type::Dialog: plugin_.showDialog(current_->action, current_->params); break;
    }
}

void SocialQueue::complete() {
    if (current_ && current_->callback) {
        // `current_` is still set here, so a request submitted by the callback only joins the
        // queue. Were it cleared first, that request would start at once and the reset below would
        // wipe it out.
        current_->callback(result_);
    }
    current_.reset();
    startNext();
}

// Ends the current request without its callback and tells the player why.
void SocialQueue::giveUp(const std::string& reason) {
    dialogs_.showAlert({.title = "FB-Error", .message = reason, .buttons = {"OK"}});
    if (!loggedIn_) {
        // What waits would only ask for the same login again, without end.
        waiting_.clear();
    }
    current_.reset();
    startNext();
}

void SocialQueue::onEvent(const engine::SocialEvent& event) {
    using Event = engine::SocialEvent::Type;
    switch (event.type) {
    case Event::Error: giveUp(event.text); break;
    case Event::LoggedIn: onLoginChange(true); break;
    case Event::LoggedOut:
    case Event::LoginFailed:
    case Event::LoginCancelled: onLoginChange(false); break;
    case Event::GraphAnswer: onGraphAnswer(event.text); break;
    case Event::DialogClosed: complete(); break;
    }
}

void SocialQueue::onLoginChange(bool loggedIn) {
    loggedIn_ = loggedIn;
    settings_.write(kDidLoginKey, loggedIn);
    if (!loggedIn) {
        // Requests left waiting would otherwise set off a new login right after a logout or a
        // cancelled one.
        waiting_.clear();
    }
    // A post that the session's end cut short has not been made, so its callback must not run.
    if (!loggedIn && current_ && current_->type == Type::Graph) {
        current_.reset();
    }
    // A login or logout request that is under way gets its callback here, also when the login
    // failed.
    complete();
}

void SocialQueue::onGraphAnswer(const std::string& text) {
    if (!current_) {
        return;
    }
    // Text that is not JSON becomes null, which holds no error and is judged by the kind of answer
    // expected.
    const engine::Json answer = engine::parseJson(text).value_or(nullptr);
    if (const auto error = graph::errorOf(answer)) {
        giveUp(*error);
    } else if (current_->answer == Answer::CollectedOverPages) {
        // An unreadable page adds nothing and names no successor, so the list ends with what was
        // gathered before.
        collect(answer);
    } else if (current_->answer == Answer::Dropped) {
        // Comes before the check for null, since a caller who drops the answer does not need it to
        // be readable.
        complete();
    } else if (answer.is_null()) {
        giveUp("The answer could not be read.");
    } else {
        result_ = answer;
        complete();
    }
}

void SocialQueue::collect(const engine::Json& page) {
    table::concatArray(result_, graph::entriesOf(page, current_->filter));
    const auto next = graph::nextPageOf(page, options_.graphOrigin);
    // A page that was already asked for would lead round in a circle, so the list ends there.
    if (!next || pagesSeen_.contains(*next)) {
        // The set counts the pages requested, the first included. With a limit of 3, the entries
        // of the third page are still kept and a fourth is not fetched.
        complete();
    } else if (pagesSeen_.size() >= kMaxPages) {
        warn(console_, "ZelFB", "collectList",
             fmt::format("the list has more than {} pages; it ends with those", kMaxPages));
        complete();
    } else {
        pagesSeen_.insert(*next);
        // Only the path changes: method, parameters, filter and callback stay, and `start` is
        // bypassed so that the result gathered so far is kept.
        current_->path = *next;
        sendCurrent();
    }
}

} // namespace zel
