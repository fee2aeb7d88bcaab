#pragma once

#include "engine/core/Time.hpp"
#include "zellibrary/media/ZelUtil.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The sheet of that name in the game's folder.
zel::Sheet loadGameSheet(const zel::ZelUtil& art, std::string_view name);
/// The sheet that the menus are drawn from.
zel::Sheet loadGeneralSheet(const zel::ZelUtil& art);

enum class Repeat { Once, Forever, BackAndForth };

/// A sequence by the names of its frames. A name may be repeated to hold that frame longer.
struct NamedSequence {
    std::string_view name;
    std::vector<std::string> frames;
    std::optional<engine::Milliseconds> time = std::nullopt;
    Repeat repeat = Repeat::Once;
};

/// The frames numbered from 1 to `count`, as in `series("coin%02d", 4)`.
std::vector<std::string> series(std::string_view format, int count);

/// A sheet and the sequences that play on it, from which any number of sprites are made.
class SpriteSet {
public:
    SpriteSet(const zel::ZelUtil& art, zel::Sheet sheet,
              const std::vector<NamedSequence>& sequences);

    /// Paused at the start of the first sequence.
    engine::Sprite& add(engine::Group& parent) const;
    engine::Sprite& addPlaying(engine::Group& parent, std::string_view sequence) const;
    /// Has the sheet loaded when `parent` is first drawn, ahead of any sprite.
    void preload(engine::Group& parent) const;

private:
    const zel::ZelUtil& art_;
    zel::Sheet sheet_;
    std::vector<engine::Sequence> sequences_;
};

/// Plays `sequence` from its start.
void playSequence(engine::Sprite& sprite, std::string_view sequence);

/// Calls `listener` whenever a sequence of `sprite` has played to its end.
void onSequenceEnded(engine::Sprite& sprite, std::function<void()> listener);

} // namespace game
