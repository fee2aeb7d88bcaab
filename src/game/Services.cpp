/*
 * Holds a key listener that answers whether a key is the back key, from `start` until `stop`
 * cancels it.
 */
#include "game/Services.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"

namespace game {

void CaptureBackKey::start() {
    listener_ =
        events_.listen<engine::KeyEvent>([](const engine::KeyEvent& key) { return key.isBack(); });
}

} // namespace game
