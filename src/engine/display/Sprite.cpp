/*
 * Plays through sheet frames on a step counter that advance() drives from elapsed time and frame()
 * folds into a position. Changes of step pass through showStep(), which also brings the size up to
 * date, while draw() only reads the result. Playing lasts as long as the subscription in
 * playback_, so pausing is cancelling it. Listeners are called in the middle of advance() and may
 * pause, switch or rewind the sprite there.
 */
#include "engine/display/Sprite.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/DrawList.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Keeps frameTime() above zero. With a sequence time of 0 the loop in advance() would subtract
// nothing, and an endless sequence would never leave it.
constexpr Milliseconds kShortestFrame{1};

Size untrimmedSize(const SheetFrame& frame) {
    const bool isTrimmed = frame.sourceWidth > 0 && frame.sourceHeight > 0;
    return isTrimmed ? Size{static_cast<double>(frame.sourceWidth),
                            static_cast<double>(frame.sourceHeight)}
                     : frame.rectangle().size();
}

// Later code relies on there being a frame: setFrame() clamps between 1 and the count, and
// sheetFrame() indexes the list.
void checkSequence(const Sequence& sequence, const ImageSheet& sheet) {
    if (sequence.frames.empty()) {
        throw Error(fmt::format("the sequence \"{}\" has no frames", sequence.name));
    }
    for (const int frame : sequence.frames) {
        sheet.frame(frame);
    }
}

} // namespace

Sprite::Sprite(Display& display, ImageSheet sheet, std::vector<Sequence> sequences,
               double unitsPerPixel)
    : Shape(display, {}), sheet_(std::move(sheet)), sequences_(std::move(sequences)),
      unitsPerPixel_(unitsPerPixel) {
    // Must come before rewind(), which reads the first sequence.
    ensure(!sequences_.empty(), "a sprite needs a sequence");
    for (const Sequence& sequence : sequences_) {
        checkSequence(sequence, sheet_);
    }
    rewind();
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) {
        throw Error(fmt::format("the sprite has no sequence \"{}\"", name));
    }
    // Comes after the lookup, so an unknown name throws and leaves the sprite playing as it was.
    pause();
    current_ = static_cast<std::size_t>(found - sequences_.begin());
    rewind();
}

void Sprite::play() {
    if (isPlaying() || isRemoved()) {
        return;
    }
    if (progress_.hasEnded) {
        rewind();
    }
    playback_ = display().whenSpritesAdvance([this](Milliseconds elapsed) { advance(elapsed); });
}

int Sprite::frame() const {
    const int turningStep = numFrames() - 1;
    // With 4 frames the turning step is 3, so steps 0 to 6 of a bounce give positions 1, 2, 3, 4,
    // 3, 2, 1.
    return 1 + (progress_.step <= turningStep ? progress_.step : 2 * turningStep - progress_.step);
}

void Sprite::setFrame(int position) {
    // Clears the end mark, or play() would rewind and lose the chosen frame. A sequence still
    // under way keeps its count of loops.
    if (progress_.hasEnded) {
        progress_ = {};
    }
    progress_.onFrame = {};
    showStep(std::clamp(position, 1, numFrames()) - 1);
}

int Sprite::sheetFrame() const {
    return current().frames[static_cast<std::size_t>(frame() - 1)];
}

Milliseconds Sprite::frameTime() const {
    // The time covers one pass: 300 ms over 3 frames gives 100 ms each. The way back of a bounce
    // takes extra time at the same pace.
    return current().time ? std::max(*current().time / numFrames(), kShortestFrame) : kFrameTime;
}

// A listener may do anything to the sprite, so nothing is remembered across a dispatch.
void Sprite::advance(Milliseconds elapsed) {
    progress_.onFrame += elapsed;
    // Began goes out with the first elapsed time, not from within play(), and not again after a
    // mere pause.
    if (!std::exchange(progress_.hasBegun, true)) {
        dispatch(SpriteEvent{SpriteEvent::Phase::Began});
    }
    // One long frame may cover several steps: at 100 ms a frame, 250 ms makes two steps and leaves
    // 50 ms for the next call.
    while (isPlaying() && progress_.onFrame + kTimeTolerance >= frameTime()) {
        progress_.onFrame -= frameTime();
        dispatch(SpriteEvent{stepForward()});
    }
}

SpriteEvent::Phase Sprite::stepForward() {
    const bool bounces = current().direction == Sequence::Direction::Bounce && numFrames() > 1;
    const int turningStep = numFrames() - 1;
    const int lastStep = bounces ? 2 * turningStep : turningStep;
    if (progress_.step < lastStep) {
        showStep(progress_.step + 1);
        // One step past the turn is the first on the way back. A forward sequence never gets that
        // far, so it reports Next.
        return progress_.step == turningStep + 1 ? SpriteEvent::Phase::Bounce
                                                 : SpriteEvent::Phase::Next;
    }
    // An endless sequence stops at the first test and counts no loops. On the last loop the step
    // stays put, so the final frame remains on show.
    if (current().loopCount > 0 && ++progress_.loopsDone >= current().loopCount) {
        progress_.hasEnded = true;
        pause();
        return SpriteEvent::Phase::Ended;
    }
    // A bounce ends on the first frame, which is not shown twice running.
    showStep(bounces ? 1 : 0);
    return SpriteEvent::Phase::Loop;
}

void Sprite::rewind() {
    progress_ = {};
    showStep(0);
}

void Sprite::showStep(int step) {
    progress_.step = step;
    // A size that the owner has set stays for as long as the frames are of one size.
    const Size natural = untrimmedSize(sheet_.frame(sheetFrame())) * unitsPerPixel_;
    if (std::exchange(naturalSize_, natural) != natural) {
        setSize(natural);
    }
}

void Sprite::draw(DrawList& list, const Placement& placement) const {
    const SheetFrame& shown = sheet_.frame(sheetFrame());
    const Size whole = untrimmedSize(shown);
    // Places the trimmed picture within the whole frame, whose centre is the origin: 10 pixels
    // wide at sourceX 5 in a frame of 100, it spans -45 to -35.
    const Bounds trimmed =
        Bounds::fromCorner({shown.sourceX - whole.width / 2, shown.sourceY - whole.height / 2},
                           shown.rectangle().size());
    // Scales by the current size over the whole frame, so a width set by the owner stretches the
    // picture and its trimmed margins alike.
    const auto toUnits = Transform::scaling({width() / whole.width, height() / whole.height});
    list.add(PictureRequest{.quad = {trimmed, placement.toContent * toUnits},
                            .picture = sheet_.picture(),
                            .source = shown.rectangle(),
                            .tint = placement.fade(fillColor())});
}

} // namespace engine
