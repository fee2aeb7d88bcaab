#pragma once

#include "engine/core/Time.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/Shape.hpp"

#include <string>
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
    const std::string& sequence() const;

    /// Goes on from the frame on show; a sequence that has ended starts again.
    void play();
    void pause();
    bool isPlaying() const;

    /// The position within the sequence, from 1.
    int frame() const;
    /// Clamped to the sequence.
    void setFrame(int position);
    int numFrames() const;

    const ImageSheet& sheet() const;
    /// The sheet's frame on show.
    int sheetFrame() const;
};

} // namespace engine
