#pragma once

#include "engine/core/Time.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/Shape.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sequence {
    enum class Direction { Forward, Bounce };

    std::string name;
    std::vector<int> frames; ///< Frames of the sheet.
    /// One pass through `frames`; absent, each is shown for one frame of the engine.
    std::optional<Milliseconds> time;
    int loopCount = 0; ///< 0 repeats for ever.
    Direction direction = Direction::Forward;
};

/// Sent to a playing sprite's own listeners.
struct SpriteEvent {
    static constexpr std::string_view name = "sprite";
    enum class Phase { Began, Next, Bounce, Loop, Ended };

    Phase phase = Phase::Began;
};

/// Plays sequences of sheet frames. Its size is that of the untrimmed frame on show.
class Sprite : public Shape {
public:
    /// Starts paused on the first frame of the first sequence. `unitsPerPixel` brings the sheet's
    /// pixels to content units, so that at scale 1 every variant of the art is equally large.
    Sprite(Display& display, ImageSheet sheet, std::vector<Sequence> sequences,
           double unitsPerPixel = 1);

    /// Pauses on the sequence's first frame. Throws for a name that the sprite lacks.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }

    /// Goes on from the frame on show; a sequence that has ended starts again.
    void play();
    void pause() { playback_.cancel(); }
    bool isPlaying() const { return playback_.isActive() && !isRemoved(); }

    /// The position within the sequence, from 1.
    int frame() const;
    /// Clamped to the sequence.
    void setFrame(int position);
    int numFrames() const { return static_cast<int>(current().frames.size()); }

    const ImageSheet& sheet() const { return sheet_; }
    /// The sheet's frame on show.
    int sheetFrame() const;

private:
    /// How far the current sequence has been played.
    struct Progress {
        int step = 0; ///< Within one loop, from 0; a bounce counts on along the way back.
        int loopsDone = 0;
        Milliseconds onFrame{0};
        bool hasBegun = false;
        bool hasEnded = false;
    };

    void draw(DrawList& list, const Placement& placement) const final;
    const Sequence& current() const { return sequences_[current_]; }
    Milliseconds frameTime() const;
    void advance(Milliseconds elapsed);
    SpriteEvent::Phase stepForward();
    void rewind();
    void showStep(int step);

    ImageSheet sheet_;
    std::vector<Sequence> sequences_;
    double unitsPerPixel_;
    Size naturalSize_; ///< Of the frame on show.
    std::size_t current_ = 0;
    Progress progress_;
    Subscription playback_;
};

} // namespace engine
