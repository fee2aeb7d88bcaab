/*
 * Counts due frames by moving the due time on in whole frame times, so one late call does not
 * shift the frames after it.
 */
#include "engine/desktop/FramePacer.hpp"

#include <algorithm>

namespace engine {

int FramePacer::takeDueFrames(Milliseconds now) {
    int frames = 0;
    for (; frames < kMaxCatchUp && nextFrame_ <= now; ++frames) {
        nextFrame_ += kFrameTime;
    }
    // Still behind after the last permitted frame, so the schedule restarts from now.
    if (nextFrame_ <= now) {
        nextFrame_ = now + kFrameTime;
    }
    return frames;
}

Milliseconds FramePacer::timeToNextFrame(Milliseconds now) const {
    return std::max(nextFrame_ - now, Milliseconds(0));
}

} // namespace engine
