/*
 * Pins down how the plain helpers treat their edge cases: text splitting, JSON tables and vectors,
 * geometry, weighted draws, bounded pools, time stamps and table printing. The tests call the
 * helpers directly, without a fixture, and compare with literal values. Positions in lists count
 * from one, in arguments as in results. Random generators are seeded with 1, so every run draws
 * the same sequence.
 */
#include "support/EngineTest.hpp"
#include "zellibrary/core/Strings.hpp"
#include "zellibrary/core/Utilities.hpp"
#include "zellibrary/core/ZelCache.hpp"
#include "zellibrary/core/ZelMath.hpp"
#include "zellibrary/core/ZelTable.hpp"

#include <nlohmann/json.hpp>

#include <numeric>
#include <set>

namespace zel {
namespace {

using engine::Json;
using engine::Vec2;
using testing::ElementsAre;

// An empty piece is dropped at either end but kept between two separators. An empty separator
// leaves the text whole, and an empty text gives no piece rather than one empty piece.
TEST(Strings, SplitDropsOnlyTheOuterEmptyPieces) {
    EXPECT_THAT(stringSplit("a.b.c", "."), ElementsAre("a", "b", "c"));
    EXPECT_THAT(stringSplit(".a..b.", "."), ElementsAre("a", "", "b"));
    EXPECT_THAT(stringSplit("a, b", ", "), ElementsAre("a", "b"));
    EXPECT_THAT(stringSplit("ab", ""), ElementsAre("ab"));
    EXPECT_THAT(stringSplit("", "."), ElementsAre());
}

TEST(ZelTable, DefaultsFillOnlyWhatIsMissingUnlessTheyOverwrite) {
    // Both sides hold an object under s, so both calls work inside it. Under t a number meets an
    // object: insertDefaultKeys keeps the 5, while merge puts the object in its place.
    const Json defaults = R"({"a": true, "s": {"x": 2, "y": 3}, "t": {"y": 3}, "n": 1})"_json;
    const Json given = R"({"a": false, "s": {"x": 1}, "t": 5, "own": 7})"_json;

    Json params = given;
    EXPECT_EQ(table::insertDefaultKeys(params, defaults),
              R"({"a": false, "s": {"x": 1, "y": 3}, "t": 5, "n": 1, "own": 7})"_json);
    params = given;
    EXPECT_EQ(table::merge(params, defaults),
              R"({"a": true, "s": {"x": 2, "y": 3}, "t": {"y": 3}, "n": 1, "own": 7})"_json);
    params = nullptr;
    EXPECT_EQ(table::insertDefaultKeys(params, defaults), defaults);
}

TEST(ZelTable, AListIsAValueOfItsOwnThatIsKeptOrReplacedWhole) {
    struct Case {
        const char* params;
        const char* defaults;
        const char* completed;
        const char* merged;
    };
    for (const Case& c : {
             // Lists are not completed item by item: with [1] given, the 2 and 3 of the default
             // are not appended. Nor does merge leave the tail of a longer list, so [9, 9, 9, 9]
             // becomes [1].
             Case{R"({"list": [1]})", R"({"list": [1, 2, 3]})", R"({"list": [1]})",
                  R"({"list": [1, 2, 3]})"},
             Case{R"({"list": [9, 9, 9, 9]})", R"({"list": [1]})", R"({"list": [9, 9, 9, 9]})",
                  R"({"list": [1]})"},
             Case{R"({"list": []})", R"({"list": [1, 2]})", R"({"list": []})",
                  R"({"list": [1, 2]})"},
             Case{R"({"list": [{"a": 1}]})", R"({"list": [{"a": 2, "b": 3}, 4]})",
                  R"({"list": [{"a": 1}]})", R"({"list": [{"a": 2, "b": 3}, 4]})"},
             Case{R"({"s": {"x": 1}})", R"({"s": {"list": [5]}, "list": [6]})",
                  R"({"s": {"x": 1, "list": [5]}, "list": [6]})",
                  R"({"s": {"x": 1, "list": [5]}, "list": [6]})"},
             // A list and an object are values of two kinds, as a number and a text are.
             Case{R"({"list": [1]})", R"({"list": {"a": 2}})", R"({"list": [1]})",
                  R"({"list": {"a": 2}})"},
             Case{"[1]", "[1, 2, 3]", "[1]", "[1, 2, 3]"},
         }) {
        Json params = Json::parse(c.params);
        EXPECT_EQ(table::insertDefaultKeys(params, Json::parse(c.defaults)),
                  Json::parse(c.completed))
            << c.params << " " << c.defaults;
        params = Json::parse(c.params);
        EXPECT_EQ(table::merge(params, Json::parse(c.defaults)), Json::parse(c.merged))
            << c.params << " " << c.defaults;
    }
    Json absent;
    EXPECT_EQ(table::insertDefaultKeys(absent, R"([1, 2])"_json), R"([1, 2])"_json);
}

TEST(ZelTable, CompareAsksWhetherTheFirstHoldsTheSecond) {
    const Json whole = R"({"t": {"x": 1, "y": 2}, "list": [1, 2], "f": false})"_json;
    for (const char* part : {"{}", R"({"t": {"x": 1}})", R"({"list": [1]})"}) {
        EXPECT_TRUE(table::compare(whole, Json::parse(part))) << part;
    }
    // A stored false counts as not held, so asking for that same false fails although the key is
    // there. search does find it and answers with its key.
    for (const char* part : {R"({"t": {"z": 1}})", R"({"t": 1})", R"({"list": [1, 2, 3]})",
                             R"({"f": false})", R"({"f": {}})"}) {
        EXPECT_FALSE(table::compare(whole, Json::parse(part))) << part;
    }
    EXPECT_EQ(table::search(whole, false), "f");
}

TEST(ZelTable, ListsAreJoinedAndSearchedFromPositionOne) {
    std::vector list{1, 2};
    table::unionArray(list, {2, 3, 3});
    // The list is joined to itself, so concatArray must read the three old items while it appends
    // to the same vector.
    table::concatArray(list, list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(table::search(list, 3), 3);
    EXPECT_EQ(table::search(list, 4), std::nullopt);
    EXPECT_EQ(table::instances(list, 2), 2);
}

TEST(ZelTable, QuicksortUndoesAShuffleAndKeepsToItsRange) {
    std::vector<int> sorted(50);
    std::iota(sorted.begin(), sorted.end(), 0);
    engine::Random random(1);
    auto list = sorted;
    table::shuffle(list, random);
    // A shuffle that moved nothing would let the sort pass without doing any work.
    ASSERT_NE(list, sorted);
    table::quicksort(list);
    EXPECT_EQ(list, sorted);

    list = {1, 2, 3, 3, 4, 5};
    // The range covers positions 2 to 5, both included: 2, 3, 3, 4 become 4, 3, 3, 2, while the
    // outer 1 and 5 stay put.
    table::quicksort(list, 2, 5, std::greater<>());
    EXPECT_THAT(list, ElementsAre(1, 4, 3, 3, 2, 5));
}

TEST(ZelMath, EdgesBelongToShapesAndFlatTrianglesAreEmpty) {
    EXPECT_TRUE(pPointInTriangle({0, 0}, {0, 0}, {9, 0}, {0, 9}));
    // 3 + 6 = 9 lies exactly on the slanted edge and counts as inside; 5 + 5 = 10 is beyond it.
    EXPECT_TRUE(pPointInTriangle({3, 6}, {0, 0}, {9, 0}, {0, 9}));
    EXPECT_FALSE(pPointInTriangle({5, 5}, {0, 0}, {9, 0}, {0, 9}));
    EXPECT_FALSE(pPointInTriangle({1, 1}, {0, 0}, {1, 1}, {2, 2}));

    const ObjectRect box{{0, 0, 10, 10}};
    // Each point is 1 away from the nearest side, from within or without, so the distance is not
    // zero inside. Swapping the last two corners must not change the answer.
    for (const Vec2 point : {Vec2{1, 5}, Vec2{9, 5}, Vec2{5, 1}, Vec2{5, 9}, Vec2{11, 5}}) {
        const bool inside = box.contains(point);
        EXPECT_EQ(pPointInRect(point, box.v1(), box.v2(), box.v3(), box.v4()), inside);
        EXPECT_EQ(pPointInRect(point, box.v1(), box.v2(), box.v4(), box.v3()), inside);
        EXPECT_DOUBLE_EQ(distanceToRect(point, box), 1);
    }
    EXPECT_EQ(closestPointOnLineSegment({20, 3}, {0, 0}, {10, 0}), (Vec2{10, 0}));
    EXPECT_DOUBLE_EQ(distanceToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(ZelMath, WeightedDrawsFollowTheWeights) {
    engine::Random random(1);
    engine::Random twin(1);
    const std::vector<Weighted<char>> list{{'z', 0}, {'a', 1}, {'b', 3}};
    // The weights add up to 4, so a draw of 1 means a and 2 to 4 mean b, and z is never met. The
    // twin keeps step only if each call takes exactly one number from the generator.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(drawNumberFromDistribution(random, list), twin.between(1, 4) == 1 ? 'a' : 'b');
    }

    constexpr int kHuge = std::numeric_limits<int>::max();
    // The sum of these two weights does not fit into an int, and still both letters must turn up.
    const std::vector<Weighted<char>> heavy{{'a', kHuge}, {'b', kHuge}};
    std::set<char> seen;
    for (int i = 0; i < 50; ++i) {
        seen.insert(drawNumberFromDistribution(random, heavy));
    }
    EXPECT_THAT(seen, ElementsAre('a', 'b'));
    EXPECT_THROW(drawNumberFromDistribution<char>(random, {{'z', 0}}), engine::Error);
}

TEST(ZelCache, PoolsAreBoundedAndHandOutTheOldestFirst) {
    ZelCaches<std::string, int> caches;
    caches.addCacheForId("pair", 2);
    std::vector<bool> taken;
    // The pool holds two, so 3 is refused. The second 1 is answered with true but not stored
    // twice: once a 1 is handed out, the clean-up finds just the 2.
    for (const int object : {1, 2, 3, 1}) {
        taken.push_back(caches.addObjectToCacheId("pair", object));
    }
    EXPECT_THAT(taken, ElementsAre(true, true, false, true));
    EXPECT_EQ(caches.getObjectFromCacheId("pair"), 1);
    EXPECT_EQ(caches.getObjectFromCacheId("other"), std::nullopt);

    std::vector<int> cleaned;
    caches.cleanupAllCaches([&](int object) { cleaned.push_back(object); });
    EXPECT_THAT(cleaned, ElementsAre(2));
    EXPECT_EQ(caches.getObjectFromCacheId("pair"), std::nullopt);
}

TEST(Utilities, TimeStampsHonourTheirZone) {
    constexpr engine::Timestamp kNoon = 1767614400;
    // 14:30 at +02:30 and 09:00 at -0300 are both 12:00 in UTC; the quarter second is dropped.
    for (const char* text :
         {"2026-01-05T12:00:00Z", "2026-01-05T14:30:00.25+02:30", "2026-01-05T09:00:00-0300"}) {
        EXPECT_EQ(makeTimeStamp(text), kNoon) << text;
    }
    // A time without a zone is refused instead of being taken as local or UTC, and so is text
    // after the zone.
    for (const char* text : {"", "2026-01-05", "2026-01-05T12:00:00", "2026-01-05T12:00:00Zx"}) {
        EXPECT_EQ(makeTimeStamp(text), std::nullopt) << text;
    }
}

TEST(Utilities, TablesPrintIndentedByTheirKeys) {
    std::ostringstream output;
    engine::Console console(output);
    printTable(console, R"({"ab": ["x"], "n": 1})"_json);
    // The inner closing brace stands under the word table, ten columns in, and the inner entries
    // sit two columns further.
    EXPECT_EQ(output.str(), "table {\n"
                            "  [ab] => table {\n"
                            "            [1] => \"x\"\n"
                            "          }\n"
                            "  [n] => 1\n"
                            "}\n");
}

} // namespace
} // namespace zel
