/*
 * Loads sheets and turns sequences given by frame names into the index form that the engine plays.
 * The names are resolved once, in the constructor; `add` then makes each sprite from the stored
 * result. `addPlaying` is `add` followed by `playSequence`, so sprites started either way behave
 * alike.
 */
#include "game/Sprites/SpriteSet.hpp"

#include "engine/display/Group.hpp"
#include "engine/display/Preload.hpp"
#include "game/Constants.hpp"

#include <utility>

namespace game {

// One name finds both halves of a sheet: "Item-sheet" leads to the picture Item-sheet.png and to
// the frame data called Item-sheet, so the two must be named alike.
zel::Sheet loadGameSheet(const zel::ZelUtil& art, std::string_view name) {
    return art.newImageSheet(within(gameResourcesFolder, name) + ".png",
                             within(gameResourcesPath, name));
}

zel::Sheet loadGeneralSheet(const zel::ZelUtil& art) {
    return art.newImageSheet(within(generalResourcesFolder, "general.png"), generalSheetName);
}

std::vector<std::string> series(std::string_view format, int count) {
    return zel::numberedImageNames(format, 1, count);
}

SpriteSet::SpriteSet(const zel::ZelUtil& art, zel::Sheet sheet,
                     const std::vector<NamedSequence>& sequences)
    : art_(art), sheet_(std::move(sheet)) {
    using Direction = engine::Sequence::Direction;
    // Reads `sheet_`, since the parameter has been moved from. The sheet must carry frame data,
    // because `sheetInfo` is dereferenced.
    for (const NamedSequence& sequence : sequences) {
        // `Once` gives a loop count of 1. `Forever` and `BackAndForth` both give 0, for no end,
        // and differ only in direction. Names are copied into strings, so the caller's views need
        // not outlive the constructor.
        sequences_.push_back({
            .name = std::string(sequence.name),
            .frames = zel::frameIndexesFromImageSheetByName(*sheet_.sheetInfo, sequence.frames),
            .time = sequence.time,
            .loopCount = sequence.repeat == Repeat::Once ? 1 : 0,
            .direction =
                sequence.repeat == Repeat::BackAndForth ? Direction::Bounce : Direction::Forward,
        });
    }
}

engine::Sprite& SpriteSet::add(engine::Group& parent) const {
    return art_.newSprite(parent, sheet_, sequences_);
}

engine::Sprite& SpriteSet::addPlaying(engine::Group& parent, std::string_view sequence) const {
    engine::Sprite& sprite = add(parent);
    playSequence(sprite, sequence);
    return sprite;
}

void SpriteSet::preload(engine::Group& parent) const {
    parent.add<engine::Preload>(sheet_.imageSheet.picture());
}

// The sequence is selected first, so that `play` starts it and not the one selected before.
void playSequence(engine::Sprite& sprite, std::string_view sequence) {
    sprite.setSequence(sequence);
    sprite.play();
}

void onSequenceEnded(engine::Sprite& sprite, std::function<void()> listener) {
    sprite.on<engine::SpriteEvent>(
        [listener = std::move(listener)](const engine::SpriteEvent& event) {
            // Sprites report other phases through the same event; the check keeps them from
            // `listener`.
            if (event.phase == engine::SpriteEvent::Phase::Ended) {
                listener();
            }
        });
}

} // namespace game
