/*
 * Turns the frame names of the character art into named sequences and builds one sprite set from
 * each table. The constructor loads the sheets and resolves the tables once, so making a sprite
 * later only picks a finished set. The two lookups by name walk short local lists and give null
 * when nothing matches, so a new figure needs a row in them as well as a table. The first row of a
 * table matters: a sprite that is added without playing rests on it.
 */
#include "game/Sprites/SpriteCharacter.hpp"

#include "game/Constants.hpp"

namespace game {
namespace {

using enum Repeat;
using Sequences = std::vector<NamedSequence>;

// One table serves all three Nubos and the heavy form, so a sprite can change form by changing
// sequence alone. Running comes first and is therefore the pose of a new, paused sprite. Rows
// without a `Repeat` play once: a single jump runs through its three frames and ends, while a fall
// holds the third of those frames. The bat form glides where the others double jump.
Sequences nuboSequences() {
    return {
        {CharacterAnimationRun, series("normal_andando%02d", 6), 700ms, Forever},
        {CharacterAnimationDamage, {"normal_dano01"}},
        {CharacterAnimationSingleJump, series("normal_pulando%02d", 3), 300ms},
        {CharacterAnimationDoubleJump, series("normal_puloduplo%02d", 8), 300ms, Forever},
        {CharacterAnimationFall, {"normal_pulando03"}},
        {CharacterAnimationHeavyRun, series("fat_andando%02d", 6), 700ms, Forever},
        {CharacterAnimationHeavyDamage, {"fat_dano01"}},
        {CharacterAnimationHeavySingleJump, series("fat_pulando%02d", 3), 300ms},
        {CharacterAnimationHeavyDoubleJump, series("fat_puloduplo%02d", 8), 300ms, Forever},
        {CharacterAnimationHeavyFall, {"fat_pulando03"}},
        {CharacterAnimationBatRun, series("bat_andando%02d", 6), 700ms, Forever},
        {CharacterAnimationBatDamage, {"bat_dano01"}},
        {CharacterAnimationBatSingleJump, series("bat_pulando%02d", 3), 300ms},
        {CharacterAnimationBatGlide, series("bat_planando%02d", 5), 500ms, Forever},
        {CharacterAnimationBatFall, {"bat_pulando03"}},
        {CharacterAnimationBuoyRun, series("boia_andando%02d", 6), 700ms, Forever},
        {CharacterAnimationBuoyDamage, {"boia_dano01"}},
        {CharacterAnimationBuoySingleJump, series("boia_pulando%02d", 3), 300ms},
        {CharacterAnimationBuoyDoubleJump, series("boia_puloduplo%02d", 8), 500ms, Forever},
        {CharacterAnimationBuoyFall, {"boia_pulando03"}},
    };
}

// Follows the pattern of the Nubo table under its own names, for a normal and a heavy form. The
// names do not overlap with those of `nuboSequences`, so the caller must pick names that belong to
// the hero whose sprite it holds.
Sequences rudorSequences() {
    return {
        {CharacterAnimationRudorRun, series("rudor_andando%02d", 6), 700ms, Forever},
        {CharacterAnimationRudorFall, {"rudor_pulando03"}},
        {CharacterAnimationRudorSingleJump, series("rudor_pulando%02d", 3), 300ms},
        {CharacterAnimationRudorDoubleJump, series("rudor_puloduplo%02d", 8), 300ms, Forever},
        {CharacterAnimationRudorDamage, {"rudor_dano"}},
        {CharacterAnimationRudorHeavyRun, series("pixiefat_andando%02d", 6), 700ms, Forever},
        {CharacterAnimationRudorHeavyFall, {"pixiefat_pulando03"}},
        {CharacterAnimationRudorHeavySingleJump, series("pixiefat_pulando%02d", 3), 300ms},
        {CharacterAnimationRudorHeavyDoubleJump, series("pixiefat_puloduplo%02d", 8), 300ms,
         Forever},
        {CharacterAnimationRudorHeavyDamage, {"pixiefat_dano"}},
    };
}

Sequences bobcatSequences() {
    return {{CharacterAnimationBobcatRoller, series("bobcat%02d", 8), 1100ms, Forever}};
}

// Both smoke sets use the same name and frames and differ only in `repeat`, so code that plays
// `SmokeAnimation` works on a sprite of either set.
Sequences smokeSequences(Repeat repeat) {
    return {{SmokeAnimation, series("fumaca%02d", 3), 350ms, repeat}};
}

// `format` must hold one number field: "nubo_amassado%02d" gives nubo_amassado01 to
// nubo_amassado09. The sequence plays once.
Sequences flatSequences(std::string_view name, std::string_view format) {
    return {{name, series(format, 9), 1000ms}};
}

} // namespace

// Members are built in the order of their declaration, so both shared sheets exist before the sets
// that use them. `characterSheet_` is loaded once and passed on to `nubo_` and both smoke sets;
// the other sets load a sheet of their own. `art` is kept by reference and must outlive this
// object.
SpriteCharacter::SpriteCharacter(const zel::ZelUtil& art)
    : art_(art), generalSheet_(loadGeneralSheet(art)),
      characterSheet_(loadGameSheet(art, "Character-sheet")),
      nubo_(art, characterSheet_, nuboSequences()),
      rudor_(art, loadGameSheet(art, "Rudor-sheet"), rudorSequences()),
      bobcat_(art, loadGameSheet(art, "Bobcat-sheet"), bobcatSequences()),
      smoke_(art, characterSheet_, smokeSequences(Once)),
      loopingSmoke_(art, characterSheet_, smokeSequences(Forever)),
      flatNubo_(art, loadGameSheet(art, "FlatNubo"),
                flatSequences(FlatNuboAnimation, "nubo_amassado%02d")),
      flatRudor_(art, loadGameSheet(art, "FlatRudor"),
                 flatSequences(FlatRudorAnimation, "rudor_amassada%02d")) {}

// Searches first and creates afterwards, so an unknown name adds nothing to `parent`.
engine::Sprite* SpriteCharacter::spriteForName(engine::Group& parent, std::string_view name) const {
    struct Figure {
        std::string_view name;
        const SpriteSet& set;
        std::string_view sequence;
    };
    // Three names share `nubo_` and differ only in the run they start with: `CharacterNameNuboBat`
    // gives a Nubo sprite that plays "batRun". `Figure` refers to its set, so building this list
    // on each call copies no sequences.
    for (const Figure& figure : {
             Figure{CharacterNameNubo, nubo_, CharacterAnimationRun},
             Figure{CharacterNameNuboBat, nubo_, CharacterAnimationBatRun},
             Figure{CharacterNameNuboBuoy, nubo_, CharacterAnimationBuoyRun},
             Figure{CharacterNameRudor, rudor_, CharacterAnimationRudorRun},
             Figure{CharacterNameBobcat, bobcat_, CharacterAnimationBobcatRoller},
         }) {
        if (figure.name == name) {
            return &figure.set.addPlaying(parent, figure.sequence);
        }
    }
    return nullptr;
}

// Draws from the general sheet, not from the character sheets. The boss has no row here, so
// `CharacterNameBobcat` gives null although `spriteForName` accepts it.
engine::Image* SpriteCharacter::faceSpriteForName(engine::Group& parent,
                                                  std::string_view name) const {
    // `std::pair` turns the literals into plain pointers, which gives all rows one type despite
    // their different lengths. The buoy form shares its portrait with the plain Nubo.
    for (const auto& [hero, frame] : {
             std::pair{CharacterNameNubo, "nubo_head"},
             std::pair{CharacterNameNuboBuoy, "nubo_head"},
             std::pair{CharacterNameNuboBat, "batnubo_head"},
             std::pair{CharacterNameRudor, "rudor_head"},
         }) {
        if (hero == name) {
            return &art_.addFrame(parent, generalSheet_, frame);
        }
    }
    return nullptr;
}

} // namespace game
