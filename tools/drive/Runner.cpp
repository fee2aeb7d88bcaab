/*
 * Plays an application by text commands, one line in and one JSON line out. A line becomes a
 * Command, which either asks for a report (look, journal) or drives the engine and is answered
 * with an empty object. A command that cannot be carried out throws BadCommand, which turns into
 * an answer with an error, so the game plays on. The application must be launched before commands
 * are executed; serve does that itself, while other callers do it by hand.
 */
#include "drive/Runner.hpp"

#include "drive/Command.hpp"
#include "drive/Look.hpp"
#include "engine/core/Error.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/desktop/Renderer.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/device/LocalNotifications.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <istream>
#include <ostream>
#include <utility>

namespace drive {

using engine::Json;
using Phase = engine::TouchEvent::Phase;

// The opener given to the engine holds this object's address and writes to openedUrls_. That
// member must stay declared before engine_, so that it exists before the engine is built and
// outlives it.
Runner::Runner(const engine::ApplicationInfo& application, const Options& options,
               engine::Console& console)
    : application_(application),
      engine_(
          {
              .display = application.display,
              .pixels = options.pixels,
              .directories = {engine::executableDirectory(), options.data, options.data / "cache"},
              .deployment = engine::Deployment::load(options.deployment, console),
              .device = options.device,
              .urlOpener =
                  [this](const std::string& url) {
                      // The address is only noted for the next journal; no browser is started.
                      openedUrls_.push_back(url);
                      return true;
                  },
              .seed = options.seed,
              .launchTime = options.now.value_or(std::time(nullptr)),
          },
          console) {}

// Defined here because the header only declares OffscreenRenderer, and deleting it through the
// unique_ptr needs the full type. The renderer is declared after the engine, whose display it was
// given, and so goes first.
Runner::~Runner() = default;

int Runner::serve(std::istream& commands, std::ostream& answers) {
    return engine::playToEnd(engine_, [&] {
        launch();
        // The input is read last, so no line is taken once the answers cannot be written or the
        // application has ended. Each answer is flushed because the other side may wait for it
        // before sending its next command.
        for (std::string line; answers && !engine_.hasEnded() && std::getline(commands, line);) {
            answers << engine::toJsonText(execute(line)) << '\n' << std::flush;
        }
    });
}

void Runner::launch() {
    engine_.launch(application_.create);
}

Json Runner::execute(std::string_view line) {
    try {
        Command command(line);
        // Only BadCommand is caught below. Any other exception leaves through the caller, as it is
        // not the command's fault.
        return answer(command);
    } catch (const BadCommand& error) {
        return {{"error", error.what()}};
    }
}

Json Runner::answer(Command& command) {
    if (command.name() == "look") {
        // Comes before the action, here and in the branches below, so that an exception from it
        // leaves the game as it was.
        command.end();
        return look(engine_);
    }
    if (command.name() == "journal") {
        command.end();
        return takeJournal();
    }
    perform(command);
    return Json::object();
}

void Runner::perform(Command& command) {
    const std::string_view name = command.name();
    if (name == "frames") {
        runFrames(command);
    } else if (name == "down") {
        touch(Phase::Began, command);
    } else if (name == "move") {
        touch(Phase::Moved, command);
    } else if (name == "up") {
        touch(Phase::Ended, command);
    } else if (name == "answer") {
        answerAlert(command);
    } else if (name == "shot") {
        takeShot(command);
    } else if (name == "back") {
        command.end();
        pressBack();
    } else if (name == "suspend") {
        command.end();
        engine_.suspend();
    } else if (name == "resume") {
        command.end();
        engine_.resume();
    } else if (name == "settle") {
        command.end();
        engine_.perform([this] { engine_.http().settle(); });
    } else {
        throw BadCommand(fmt::format("unknown command \"{}\"", name));
    }
}

void Runner::runFrames(Command& command) {
    const int count = command.wholeNumber("N", 0);
    command.end();
    // If the application ends in the third of five frames, the last two are not run, and the
    // answer is still an empty object.
    for (int i = 0; i < count && !engine_.hasEnded(); ++i) {
        engine_.step();
    }
}

void Runner::touch(Phase phase, Command& command) {
    // Braces fix the order of evaluation from left to right, so X is read before Y. Parentheses
    // would leave that order open.
    const engine::Vec2 position{command.number("X"), command.number("Y")};
    // A command without an ID acts on touch 1, so down, move and up belong together by default.
    const engine::TouchId id = command.hasMore() ? command.wholeNumber("ID", 0) : 1;
    command.end();
    engine_.touch(phase, position, id);
}

void Runner::pressBack() {
    // A press is both events, the release right after the push, with no frame between them.
    for (const auto phase : {engine::KeyEvent::Phase::Down, engine::KeyEvent::Phase::Up}) {
        engine_.key({.keyName = std::string(engine::kBackKey), .phase = phase});
    }
}

void Runner::answerAlert(Command& command) {
    const int button = command.wholeNumber("N", 1);
    command.end();
    bool isPressed = false;
    // The result is carried out by reference and judged after perform has returned, so that
    // BadCommand is not thrown through the engine.
    engine_.perform([&] { isPressed = engine_.dialogs().answer(button); });
    if (!isPressed) {
        throw BadCommand(fmt::format("answer: there is no button {} to press", button));
    }
}

void Runner::takeShot(Command& command) {
    const std::string file = command.text("FILE");
    if (!renderer_) {
        renderer_ = std::make_unique<engine::OffscreenRenderer>(engine_.display());
    }
    const engine::Snapshot snapshot = renderer_->capture();
    try {
        snapshot.savePng(file);
    } catch (const engine::Error& error) {
        // A picture that cannot be saved becomes an error in the answer instead of ending the run.
        throw BadCommand(fmt::format("shot: {}", error.what()));
    }
}

Json Runner::takeJournal() {
    Json sounds = Json::array();
    for (const auto& sound : engine_.audio().takeJournal()) {
        sounds.push_back({{"file", sound.file}, {"pitch", sound.pitch}});
    }
    Json reminders = Json::array();
    for (const auto& reminder : engine_.localNotifications().scheduled()) {
        reminders.push_back(
            {{"seconds", reminder.delay.count()}, {"alert", reminder.notification.alert}});
    }
    return {
        {"sounds", sounds},
        {"events", engine_.analytics().takeJournal()},
        {"opened", std::exchange(openedUrls_, {})},
        {"reminders", reminders},
    };
}

} // namespace drive
