/*
 * Drives the game's runner as a child process: a command goes out as a line of text, and a line of
 * JSON comes back. Commands pass through `send`, which launches the runner if none is running, and
 * all but a direct `send` also go through `command`, which turns an error reply into an exception.
 * The directory outlives the runner, so saves, deployment and console text carry over from one
 * launch to the next.
 */
#include "support/Journey.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Files.hpp"
#include "engine/desktop/Host.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace test {

using engine::Vec2;

Journey::Journey() {
    std::filesystem::create_directory(documentPath(""));
}

Journey::~Journey() {
    if (runner_) {
        // A destructor should not throw, so a bad exit status is recorded as a test failure, with
        // the console as its message.
        EXPECT_EQ(quit(), 0) << console();
    }
}

std::filesystem::path Journey::documentPath(std::string_view name) const {
    return directory_.path() / "documents" / name;
}

std::filesystem::path Journey::deploymentPath() const {
    return directory_.path() / "deployment.json";
}

std::string Journey::console() const {
    return engine::readFile(directory_.path() / "console.txt").value_or("");
}

engine::Json Journey::send(std::string_view line) {
    if (!runner_) {
        launch();
    }
    runner_->writeLine(line);
    const auto reply = runner_->readLine();
    if (!reply) {
        // No reply means that the runner has ended. `quit` collects its status for the message and
        // also clears it, so a later command would launch a new one.
        fail(fmt::format("the runner ended with status {} at \"{}\"", quit(), line));
    }
    return engine::Json::parse(*reply);
}

void Journey::frames(int count) {
    command(fmt::format("frames {}", count));
}

void Journey::down(Vec2 point, int id) {
    command(fmt::format("down {} {} {}", point.x, point.y, id));
}

void Journey::move(Vec2 point, int id) {
    command(fmt::format("move {} {} {}", point.x, point.y, id));
}

void Journey::up(Vec2 point, int id) {
    command(fmt::format("up {} {} {}", point.x, point.y, id));
}

void Journey::tap(Vec2 point) {
    down(point);
    frames();
    up(point);
}

void Journey::tapText(std::string_view wording) {
    // One look serves both the search and the failure message, so the texts listed are those that
    // were searched.
    const Sight sight = look();
    const auto text = sight.text(wording);
    if (!text) {
        fail(fmt::format("no text \"{}\" among {}", wording, sight.words()));
    }
    tap(text->bounds.center());
}

void Journey::drag(Vec2 from, Vec2 to, int frameCount) {
    down(from);
    for (int frame = 1; frame <= frameCount; ++frame) {
        frames();
        // Each move comes after a frame and covers an equal share of the way; the last one lands
        // on `to`.
        move(from + (to - from) * frame / frameCount);
    }
    up(to);
}

void Journey::back() {
    command("back");
}

void Journey::suspend() {
    command("suspend");
}

void Journey::resume() {
    command("resume");
}

void Journey::answer(int button) {
    command(fmt::format("answer {}", button));
}

void Journey::settle() {
    command("settle");
}

void Journey::shot(const std::filesystem::path& file) {
    command("shot " + file.string());
}

Sight Journey::look() {
    return Sight(command("look"));
}

Journal Journey::journal() {
    return Journal(command("journal"));
}

Sight Journey::runUntil(const std::function<bool(const Sight&)>& condition, int maxFrames) {
    for (int frame = 0;; ++frame) {
        Sight sight = look();
        // The condition is tested before any frame is run, so one that already holds costs no
        // time. With a limit of 300 it is tested up to 301 times, the last after frame 300.
        if (condition(sight)) {
            return sight;
        }
        if (frame == maxFrames) {
            fail(fmt::format("still waiting after {} frames, in \"{}\" with the texts {}", frame,
                             sight.scene, sight.words()));
        }
        frames();
    }
}

int Journey::quit() {
    // Throws if nothing runs, also when `kill` or an earlier `quit` has already ended the runner.
    engine::ensure(runner_.has_value(), "the game is not running");
    const int status = runner_->finish();
    runner_.reset();
    return status;
}

void Journey::kill() {
    // Destroying the child process kills it and waits for it. Nothing happens if none is running.
    runner_.reset();
}

void Journey::launch() {
    std::vector<std::string> arguments{
        engine::executableDirectory() / "nubo-drive",
        "--data=" + documentPath("").string(),
        "--seed=" + std::to_string(options.seed),
        "--now=" + options.now,
        "--device=" + options.device,
        "--pixels=" + options.pixels,
    };
    const auto file = deploymentPath();
    // Empty options leave the file alone, so a deployment written for an earlier launch, or put
    // there by the test, is still used.
    if (!options.deployment.empty()) {
        engine::ensure(engine::replaceFile(file, options.deployment),
                       "cannot write the deployment");
    }
    // The link itself is examined, not its target, so even a dangling link is passed on to the
    // game as its deployment.
    if (std::filesystem::exists(std::filesystem::symlink_status(file))) {
        arguments.push_back("--deployment=" + file.string());
    }
    // Console output is appended to the same file at each launch, which is why `console` covers
    // them all.
    runner_.emplace(arguments, directory_.path() / "console.txt");
}

engine::Json Journey::command(std::string_view line) {
    engine::Json reply = send(line);
    // A test that expects an error reply has to use `send`, since this throws.
    if (reply.contains("error")) {
        fail(reply["error"].get<std::string>());
    }
    return reply;
}

void Journey::fail(std::string_view problem) const {
    throw engine::Error(fmt::format("{}\nThe game's console:\n{}", problem, console()));
}

} // namespace test
