/*
 * Builds a single sprite set that holds every obstacle, so one sprite can become any obstacle by
 * changing its sequence. The obstacle's id is itself the sequence name, so no separate lookup is
 * needed.
 */
#include "game/Sprites/SpriteEnemy.hpp"

#include "game/Constants.hpp"

namespace game {
namespace {

// The cactus comes first and is what an unplayed sprite shows. Obstacles with one frame need
// neither a time nor a repeat.
std::vector<NamedSequence> enemySequences() {
    using enum Repeat;
    // Of six places, planta1 takes three, planta2 one and planta3 two, so the plant lingers at
    // both ends of its bite.
    const std::vector<std::string> bite{"planta1", "planta1", "planta1",
                                        "planta2", "planta3", "planta3"};
    // The number format has to match the sheet: "cacto%d" gives cacto1, while "aranha%02d" gives
    // aranha01.
    return {
        {EnemyIdCactus, series("cacto%d", 3), 550ms, BackAndForth},
        {EnemyIdSnake, series("cobra%d", 3), 300ms, BackAndForth},
        {EnemyIdStone, {"pedra"}},
        {EnemyIdPlant, bite, 550ms, BackAndForth},
        {EnemyIdSingleLog, {"tronco"}},
        {EnemyIdDoubleLog, {"tronco2"}},
        {EnemyIdTripleLog, {"tronco3"}},
        {EnemyIdQuadrupleLog, {"tronco4"}},
        {EnemyIdLogPyramid, {"tronco2_1"}},
        {EnemyIdLogPyramid2, {"tronco3_1"}},
        {EnemyIdPlantTop, series("plantafeia%02d", 4), 500ms, BackAndForth},
        {EnemyIdSpider, series("aranha%02d", 3), 300ms, BackAndForth},
        {EnemyIdWeb, {"teia"}},
        {EnemyIdSpiderNoWeb, series("aranha_sem_teia%02d", 3), 300ms, BackAndForth},
        {EnemyIdThorn1, {"espinho1_menor"}},
        {EnemyIdThorn2, {"espinho2_menor"}},
        {EnemyIdThorn3, {"espinho1_maior"}},
        {EnemyIdThorn4, {"espinho2_maior"}},
    };
}

} // namespace

SpriteEnemy::SpriteEnemy(const zel::ZelUtil& art)
    : enemies_(art, loadGameSheet(art, "Enemies-sheet"), enemySequences()) {}

} // namespace game
