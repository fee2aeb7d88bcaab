/*
 * Checks the built sprite sheets, first their catalogues and then their pixels. The table of
 * sheets, expanded into single names, says which frames each catalogue must list in its three
 * scales, and the packing tests go through the same table. FramePixels joins a catalogue entry
 * with its decoded image, so that the later tests can read a frame by its own coordinates, trimmed
 * or whole. With it they compare seams, buttons, contrast and animation steps, while the last test
 * measures how deep the figures' feet reach.
 */
#include "art/Picture.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using test::Picture;

const auto kAssets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
// The key is the factor by which the variant is larger than the base sheet, the value what its
// file name ends with.
const std::map<int, std::string> kSuffixes{{1, ""}, {2, "-ipad"}, {4, "-ipadhd"}};
// The limit for the longer side of an image, in pixels.
constexpr int kLargestTexture = 4096;

/// The frames that the game asks for. "name01:6" stands for name01 to name06.
const std::map<std::string, std::string> kSheets{
    {"General/general",
     "nubo_head batnubo_head rudor_head coin01:4 bigcoin01:4 bg_cell bg_coin_holder bg_title "
     "bg_overlay border_top border_bottom corner_botleft corner_botright box_checked "
     "box_notchecked bt_notpressed bt_pressed bt2_notpressed bt2_pressed bt_buy_coin_notpressed "
     "bt_buy_coin_pressed bt_facebook_notpressed bt_facebook_pressed bt_moregames_notpressed "
     "bt_moregames_pressed logo_nubo logo_getaway extralife new_record star plataforma_grama_home"},
    {"ScreenGame/Bobcat-sheet", "bobcat01:8"},
    {"ScreenGame/Character-sheet",
     "normal_andando01:6 normal_dano01 normal_pulando01:3 normal_puloduplo01:8 "
     "fat_andando01:6 fat_dano01 fat_pulando01:3 fat_puloduplo01:8 "
     "boia_andando01:6 boia_dano01 boia_pulando01:3 boia_puloduplo01:8 "
     "bat_andando01:6 bat_dano01 bat_pulando01:3 bat_planando01:5 fumaca01:3"},
    {"ScreenGame/Rudor-sheet",
     "rudor_andando01:6 rudor_dano rudor_pulando01:3 rudor_puloduplo01:8 "
     "pixiefat_andando01:6 pixiefat_dano pixiefat_pulando01:3 pixiefat_puloduplo01:8"},
    {"ScreenGame/FlatNubo", "nubo_amassado01:9"},
    {"ScreenGame/FlatRudor", "rudor_amassada01:9"},
    {"ScreenGame/Enemies-sheet",
     "tronco tronco2:3 tronco2_1 tronco3_1 pedra cacto1:3 cobra1:3 planta1:3 plantafeia01:4 "
     "aranha01:3 aranha_sem_teia01:3 teia espinho1_menor espinho2_menor espinho1_maior "
     "espinho2_maior"},
    {"ScreenGame/Item-sheet",
     "banana blueberry greenapple half-greenapple kiwi half-kiwi orange papaya half-papaya "
     "redapple half-redapple pineapple piece-pineapple watermelon half-watermelon "
     "piece-watermelon pepper chicken cake goldenwater01:9 smoke01:3"},
    {"ScreenGame/Hud-sheet", "bt_pause_notpressed bt_pause_pressed cornucopia00:21 life01:4"},
    {"ScreenGame/Game-sheet", "plataforma_grama"},
};

// The set removes duplicates and sorts by bytes, the order in which the catalogues must number
// their frames.
std::set<std::string> expand(const std::string& list) {
    std::set<std::string> names;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) {
            names.insert(word);
            continue;
        }
        // The first digit ends the stem, so a word with a colon may have no other digits before
        // its number. The digits up to the colon give the first number and its width: "coin01:4"
        // makes coin01 to coin04, "cornucopia00:21" ends at cornucopia20, and "tronco2:3" makes
        // tronco2, tronco3 and tronco4 without a zero.
        const auto digits = word.find_first_of("0123456789");
        for (int i = 0; i < std::stoi(word.substr(colon + 1)); ++i)
            names.insert(fmt::format("{}{:0{}}", word.substr(0, digits),
                                     std::stoi(word.substr(digits)) + i, colon - digits));
    }
    return names;
}

json loadCatalogue(const std::string& name) {
    return json::parse(std::ifstream(kAssets / (name + ".json")));
}

/// Frames need a pixel of their own all round, or filtering mixes in a neighbour.
bool areApart(const json& a, const json& b) {
    const auto clears = [](const json& first, const json& second, auto position, auto size) {
        // Two pixels between the frames give each one of its own. A frame at 10 with a width of 20
        // ends before 30, so the next may start at 32.
        return int(first[position]) + int(first[size]) + 2 <= int(second[position]);
    };
    // A gap along one axis, on either side, is enough.
    return clears(a, b, "x", "width") || clears(b, a, "x", "width") ||
           clears(a, b, "y", "height") || clears(b, a, "y", "height");
}

TEST(Sheets, EveryVariantListsTheGamesFramesInByteOrder) {
    for (const auto& [sheet, list] : kSheets) {
        json expected;
        // Numbers start at 1. For the Hud sheet bt_pause_notpressed gets 1, bt_pause_pressed 2 and
        // cornucopia00 3.
        for (int index = 1; const std::string& name : expand(list))
            expected[name] = index++;
        for (const auto& [scale, suffix] : kSuffixes) {
            const json catalogue = loadCatalogue(sheet + suffix);
            EXPECT_EQ(catalogue["frameIndex"], expected) << sheet << suffix;
            EXPECT_EQ(catalogue["sheet"]["frames"].size(), expected.size()) << sheet << suffix;
        }
    }
}

TEST(Sheets, VariantsAreExactMultiplesOfTheBase) {
    const auto sizes = [](const std::string& name, int factor) {
        // The frames are copied, since they are changed below before they are compared.
        json frames = loadCatalogue(name)["sheet"]["frames"];
        for (json& frame : frames) {
            // Each variant is packed on its own, so the positions may differ. The remaining
            // numbers must match exactly: a width of 30 in the base sheet must be 120 in the
            // fourfold one.
            frame.erase("x");
            frame.erase("y");
            for (json& value : frame)
                value = int(value) * factor;
        }
        return frames;
    };
    for (const auto& [sheet, list] : kSheets) {
        for (const auto& [scale, suffix] : kSuffixes)
            EXPECT_EQ(sizes(sheet + suffix, 1), sizes(sheet, scale)) << sheet << suffix;
    }
}

void expectWellPacked(const std::string& name) {
    SCOPED_TRACE(name);
    const json sheet = loadCatalogue(name)["sheet"];
    const Picture image(kAssets / (name + ".png"));
    EXPECT_EQ(sheet["sheetContentWidth"], image.width());
    EXPECT_EQ(sheet["sheetContentHeight"], image.height());
    EXPECT_LE(std::max(image.width(), image.height()), kLargestTexture);
    const json& frames = sheet["frames"];
    for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
        // The comparison is strict, so at least one column stays free at the right and one row at
        // the bottom.
        EXPECT_LT(int(frame->at("x")) + int(frame->at("width")), image.width());
        EXPECT_LT(int(frame->at("y")) + int(frame->at("height")), image.height());
        // Only the frames before this one are visited, so each pair is compared once and no frame
        // with itself.
        for (auto other = frames.begin(); other != frame; ++other)
            EXPECT_TRUE(areApart(*frame, *other)) << *frame << *other;
    }
}

TEST(Sheets, FramesLieApartInsideAnImageThatFitsATexture) {
    for (const auto& [sheet, list] : kSheets) {
        for (const auto& [scale, suffix] : kSuffixes)
            expectWellPacked(sheet + suffix);
    }
}

TEST(Sheets, NoPoseIsCutOffByItsFrame) {
    for (const std::string sheet :
         {"Character-sheet", "Rudor-sheet", "Bobcat-sheet", "FlatNubo", "FlatRudor"}) {
        const json catalogue = loadCatalogue("ScreenGame/" + sheet);
        for (const auto& [name, index] : catalogue["frameIndex"].items()) {
            const json& frame = catalogue["sheet"]["frames"][int(index) - 1];
            // These sheets must be trimmed, because `at` throws when a source key is missing.
            const int left = frame.at("sourceX");
            const int top = frame.at("sourceY");
            // What trimming took away on the right. With a whole width of 100, an offset of 8 and
            // a kept width of 80 it is 12.
            const int right = int(frame["sourceWidth"]) - left - int(frame["width"]);
            const int bottom = int(frame["sourceHeight"]) - top - int(frame["height"]);
            // A pose that reaches an edge of the untrimmed frame leaves no margin there, which is
            // how a cut-off one would show.
            EXPECT_GT(std::min({left, top, right, bottom}), 0) << name;
        }
    }
}

/// A sheet's image, decoded once.
const Picture& sheetImage(const std::string& variant) {
    static std::map<std::string, Picture> images;
    // The image is decoded only when its key is new. References into a std::map stay valid as it
    // grows, so FramePixels can keep one.
    return images.try_emplace(variant, kAssets / (variant + ".png")).first->second;
}

/// A frame's pixels, as cut from its sheet.
class FramePixels {
public:
    FramePixels(const std::string& variant, const std::string& name) : image_(sheetImage(variant)) {
        const json catalogue = loadCatalogue(variant);
        // The entry is copied, as the catalogue ends with the constructor. An unknown name throws.
        frame_ = catalogue["sheet"]["frames"][int(catalogue["frameIndex"].at(name)) - 1];
    }

    int width() const { return frame_["width"]; }
    int height() const { return frame_["height"]; }
    bool isTrimmed() const { return frame_.contains("sourceX"); }
    int wholeWidth() const { return frame_.value("sourceWidth", width()); }
    int wholeHeight() const { return frame_.value("sourceHeight", height()); }
    // The coordinates must lie within the kept rectangle, since beyond it the sheet's other pixels
    // would be read.
    Picture::Rgba at(int x, int y) const {
        return image_.at(int(frame_["x"]) + x, int(frame_["y"]) + y);
    }

    /// A pixel of the untrimmed frame: clear where trimming cut it away, or beyond it.
    Picture::Rgba atWhole(int x, int y) const {
        // From whole coordinates to those of the kept rectangle. With a sourceX of 10 the whole
        // column 10 becomes 0, and column 9 becomes -1 and is clear.
        x -= frame_.value("sourceX", 0);
        y -= frame_.value("sourceY", 0);
        const bool kept = x >= 0 && y >= 0 && x < width() && y < height();
        return kept ? at(x, y) : Picture::Rgba{};
    }

    /// The mean difference of the channels between two columns.
    double step(int from, int to) const {
        // All four channels count, alpha included, so the result runs from 0 for equal columns to
        // 255.
        double sum = 0;
        for (int y = 0; y < height(); ++y) {
            for (std::size_t channel = 0; channel < 4; ++channel)
                sum += std::abs(at(from, y)[channel] - at(to, y)[channel]);
        }
        return sum / (height() * 4);
    }

private:
    // Refers to the image kept by sheetImage, which lives until the program ends.
    const Picture& image_;
    json frame_;
};

/// Where a copy follows, its first column must not stand out from the steps within the strip.
void expectToJoinItsCopies(const FramePixels& strip) {
    // The sum covers the width - 1 steps between neighbouring columns, so the strip needs at least
    // two of them.
    double steps = 0;
    for (int x = 1; x < strip.width(); ++x)
        steps += strip.step(x - 1, x);
    // The step from the last column back to the first is the seam. It may be at most twice the
    // mean step: if neighbours differ by 3 on average, the seam may differ by 6.
    EXPECT_LE(strip.step(strip.width() - 1, 0), 2 * steps / (strip.width() - 1));
}

TEST(Sheets, TheFloorIsADeepBandOfGrassThatJoinsItsCopies) {
    constexpr int kFloorWidth = 480;
    constexpr int kFloorHeight = 163;
    // This and the next three are rows of the base frame, counted from its top.
    constexpr int kClearAbove = 30;
    constexpr int kFeet = 75;
    constexpr int kGroundObstacles = 105;
    constexpr int kSoil = 150;
    constexpr double kMostOfARow = 0.95;

    const FramePixels floor("ScreenGame/Game-sheet", "plataforma_grama");
    // An untrimmed frame makes the row numbers below hold for the picture as drawn. These checks
    // are assertions, as the later ones would mean nothing at another size.
    ASSERT_FALSE(floor.isTrimmed());
    ASSERT_EQ(floor.width(), kFloorWidth);
    ASSERT_EQ(floor.height(), kFloorHeight);
    const auto shareOfRow = [&](int y, auto isLike) {
        int count = 0;
        for (int x = 0; x < floor.width(); ++x)
            count += isLike(floor.at(x, y));
        return double(count) / floor.width();
    };
    const auto clear = [](Picture::Rgba pixel) { return pixel[3] == 0; };
    // Opaque, with green as the strongest channel.
    const auto grass = [](Picture::Rgba pixel) {
        return pixel[3] == 255 && pixel[1] > pixel[0] && pixel[1] > pixel[2];
    };
    // Opaque and brown: more red than green, and more green than blue.
    const auto soil = [](Picture::Rgba pixel) {
        return pixel[3] == 255 && pixel[0] > pixel[1] && pixel[1] > pixel[2];
    };
    // Rows 0 to 29 must be clear in each pixel, as a share of exactly 1 is asked for.
    for (int y = 0; y < kClearAbove; ++y)
        EXPECT_EQ(shareOfRow(y, clear), 1) << y;
    for (const int y : {kFeet, kGroundObstacles})
        EXPECT_GE(shareOfRow(y, grass), kMostOfARow) << y;
    // Of 480 pixels 456 must match, which leaves room for some detail in another colour.
    EXPECT_GE(shareOfRow(kSoil, soil), kMostOfARow);

    // The seam is checked in each scale and for the home screen's floor as well, since each is an
    // image of its own.
    for (const auto& [scale, suffix] : kSuffixes) {
        SCOPED_TRACE(suffix);
        expectToJoinItsCopies(FramePixels("ScreenGame/Game-sheet" + suffix, "plataforma_grama"));
        expectToJoinItsCopies(FramePixels("General/general" + suffix, "plataforma_grama_home"));
    }
}

// A button shows its pressed frame in the place and at the size of its resting one.
TEST(Sheets, ButtonsLookPressedAtTheirRestingSize) {
    // The least difference in one channel, out of 255, for a pixel to count as changed.
    constexpr int kNoticeable = 32;
    constexpr double kLeastChange = 0.2;
    const std::pair<std::string, std::string> kButtons[] = {
        {"General/general", "bt"},           {"General/general", "bt2"},
        {"General/general", "bt_buy_coin"},  {"General/general", "bt_facebook"},
        {"General/general", "bt_moregames"}, {"ScreenGame/Hud-sheet", "bt_pause"},
    };
    for (const auto& [sheet, button] : kButtons) {
        SCOPED_TRACE(button);
        const FramePixels resting(sheet, button + "_notpressed");
        const FramePixels pressed(sheet, button + "_pressed");
        // A trimmed frame could have its paint shifted, so equal sizes alone would not prove that
        // both lie in the same place.
        EXPECT_FALSE(resting.isTrimmed());
        EXPECT_FALSE(pressed.isTrimmed());
        // The loops read both frames with the resting one's size, so a mismatch has to end the
        // test here.
        ASSERT_EQ(pressed.width(), resting.width());
        ASSERT_EQ(pressed.height(), resting.height());
        int changed = 0;
        for (int y = 0; y < resting.height(); ++y) {
            for (int x = 0; x < resting.width(); ++x) {
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    if (std::abs(resting.at(x, y)[channel] - pressed.at(x, y)[channel]) >=
                        kNoticeable) {
                        ++changed;
                        // A pixel counts once, however many of its channels differ.
                        break;
                    }
                }
            }
        }
        // A fifth of the frame must look different.
        EXPECT_GE(double(changed) / (resting.width() * resting.height()), kLeastChange);
    }
}

/// The relative luminance of a colour, from 0 for black to 1 for white.
double luminance(Picture::Rgba pixel) {
    // Undoes the sRGB transfer curve, which is straight near black: 10 becomes 10 / 255 / 12.92,
    // about 0.003. Larger values follow the power.
    const auto linear = [](std::uint8_t value) {
        const double share = value / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1. Alpha is ignored, and the caller has to check it.
    return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

double contrast(double first, double second) {
    constexpr double kFlare = 0.05;
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(first, second) + kFlare) / (std::min(first, second) + kFlare);
}

// Where the menus write, the ground must stand well apart from the lettering's colour.
TEST(Sheets, LetteringReadsWellOnItsGround) {
    // The usual least contrasts for text, and for text as large as the panel's lines.
    constexpr double kText = 4.5;
    // Orange has a luminance of about 0.42, so a ratio of 3 needs a ground no lighter than about
    // 0.11. Black at 4.5 needs one of at least 0.175.
    constexpr double kLargeText = 3;
    // A tenth of the area may fall short, for instance at an ornament or an edge.
    constexpr double kMostOfTheGround = 0.9;
    const double black = luminance({0, 0, 0, 255});
    const double orange = luminance({255, 146, 38, 255});
    const struct {
        std::string frame;
        double text;
        double least;
        /// Where the lettering goes: left, top, right and bottom, in units from the centre.
        std::array<int, 4> area;
    } kGrounds[] = {
        {"bt_notpressed", black, kText, {-40, -15, 44, 5}},
        {"bt_pressed", black, kText, {-40, -15, 44, 5}},
        {"bt2_notpressed", black, kText, {-60, -15, 64, 5}},
        {"bt2_pressed", black, kText, {-60, -15, 64, 5}},
        {"bt_buy_coin_notpressed", black, kText, {-5, -12, 35, 4}},
        {"bt_buy_coin_pressed", black, kText, {-5, -12, 35, 4}},
        {"bg_title", black, kText, {-87, -15, 87, 5}},
        {"bg_coin_holder", black, kText, {-5, -14, 40, 6}},
        {"bg_cell", black, kText, {-90, -70, -10, -50}},
        {"bg_cell", black, kText, {12, -70, 92, 50}},
        // Gold is lighter than orange, so it reads wherever orange does.
        {"bg_overlay", orange, kLargeText, {-105, -96, 105, 96}},
    };
    for (const auto& [name, text, least, area] : kGrounds) {
        SCOPED_TRACE(name);
        const FramePixels ground("General/general", name);
        const auto [left, top, right, bottom] = area;
        int legible = 0;
        // The right and bottom limits are left out. The area {-40, -15, 44, 5} thus has 84 * 20 =
        // 1680 pixels, of which 1512 must be legible.
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Picture::Rgba pixel =
                    ground.at(x + ground.width() / 2, y + ground.height() / 2);
                // A pixel that is not fully opaque does not count, since what shows through it is
                // not known here.
                legible += pixel[3] == 255 && contrast(luminance(pixel), text) >= least;
            }
        }
        EXPECT_GE(double(legible) / ((right - left) * (bottom - top)), kMostOfTheGround);
    }
}

// Numbered frames of one name are the steps of an animation: each must move, within a frame of
// one size, or the sprite would jump. The logs are piles of different heights, not an animation.
TEST(Sheets, EveryStepOfAnAnimationIsPosedAnewInAFrameOfOneSize) {
    constexpr int kNoticeable = 32;
    // One pixel in a hundred, taken over the whole frame with its clear parts.
    constexpr double kLeastChange = 0.01;
    for (const auto& [sheet, list] : kSheets) {
        const json catalogue = loadCatalogue(sheet);
        std::map<std::string, std::vector<std::string>> animations;
        for (const auto& [name, index] : catalogue["frameIndex"].items()) {
            // The position after the last character that is no digit, where the trailing number
            // starts. For a name without such a number it equals the length, and the name is left
            // out.
            const auto digits = name.find_last_not_of("0123456789") + 1;
            if (digits < name.size() && name.substr(0, digits) != "tronco")
                animations[name.substr(0, digits)].push_back(name);
        }
        for (const auto& [animation, names] : animations) {
            // Each step is compared with the one before it. A name that stands alone, such as
            // normal_dano01, has no pair and passes.
            for (std::size_t i = 1; i < names.size(); ++i) {
                const FramePixels before(sheet, names[i - 1]);
                const FramePixels after(sheet, names[i]);
                // The untrimmed sizes are compared, since trimming may leave each step with a
                // rectangle of its own.
                EXPECT_EQ(after.wholeWidth(), before.wholeWidth()) << names[i];
                EXPECT_EQ(after.wholeHeight(), before.wholeHeight()) << names[i];
                // If the sizes differ, the check above has already failed. The larger ones still
                // keep both frames in the loops, and atWhole gives clear pixels beyond the
                // smaller.
                const int width = std::max(before.wholeWidth(), after.wholeWidth());
                const int height = std::max(before.wholeHeight(), after.wholeHeight());
                int changed = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const Picture::Rgba a = before.atWhole(x, y);
                        const Picture::Rgba b = after.atWhole(x, y);
                        // Adds one for a pixel in which at least one channel changed enough.
                        // Reading whole coordinates lets a pose that merely moved within its frame
                        // count as changed.
                        changed += std::ranges::any_of(std::views::iota(0, 4), [&](int channel) {
                            return std::abs(a[channel] - b[channel]) >= kNoticeable;
                        });
                    }
                }
                EXPECT_GE(double(changed) / (width * height), kLeastChange) << names[i];
            }
        }
    }
}

/// How far the lowest solid pixel lies below the frame's centre, in units.
double soleDepth(const std::string& sheet, const std::string& name) {
    // The fourfold art measures to a quarter of a unit, finer than the tolerances of the test
    // below.
    constexpr int kScale = 4;
    constexpr int kHalfOpaque = 128;
    const std::string variant = "ScreenGame/" + sheet + kSuffixes.at(kScale);
    const json catalogue = loadCatalogue(variant);
    const json& frame = catalogue["sheet"]["frames"][int(catalogue["frameIndex"].at(name)) - 1];
    // Kept between calls, so the frames of one sheet share a single decoding.
    static std::map<std::string, Picture> images;
    const Picture& image = images.try_emplace(variant, kAssets / (variant + ".png")).first->second;
    int bottom = 0;
    for (int y = 0; y < frame["height"]; ++y) {
        for (int x = 0; x < frame["width"]; ++x) {
            // Rows are visited downwards, so the last hit is the lowest. Adding 1 gives the lower
            // edge of that pixel rather than its upper one.
            if (image.at(int(frame["x"]) + x, int(frame["y"]) + y).back() >= kHalfOpaque)
                bottom = y + 1;
        }
    }
    // From the kept rectangle to the whole frame, then to its centre and into units. With a
    // sourceY of 20, a bottom of 286 and a whole height of 400 it is (20 + 286 - 200) / 4 = 26.5.
    return (int(frame["sourceY"]) + bottom - double(frame["sourceHeight"]) / 2) / kScale;
}

TEST(Sheets, FiguresStandOnTheBottomOfTheirBodies) {
    // The radius in units of the circle that BodiesTest expects of the hero, rounded from 106.005
    // / 4.
    constexpr double kHeroRadius = 26.5;
    // The flat figures' frames are measured against 26.5 - 10 = 16.5 units.
    constexpr double kFlatOffset = 10;
    // In a stride both feet may leave the ground a little, but none may sink into it, and in
    // each cycle some frame must plant a foot on it.
    constexpr double kMostLift = 1.5;
    // For a depth of 26.5 each sole must lie between 25 and 27, and the deepest of its cycle
    // between 26 and 27.
    constexpr double kTolerance = 0.5;
    const std::vector kStride{1, 2, 3, 4, 5, 6};
    const struct {
        std::string sheet;
        std::string format;
        std::vector<int> frames;
        double depth;
    } kCycles[] = {
        {"Character-sheet", "normal_andando{:02}", kStride, kHeroRadius},
        {"Character-sheet", "fat_andando{:02}", kStride, kHeroRadius},
        {"Character-sheet", "boia_andando{:02}", kStride, kHeroRadius},
        {"Character-sheet", "bat_andando{:02}", kStride, kHeroRadius},
        {"Rudor-sheet", "rudor_andando{:02}", kStride, kHeroRadius},
        {"Rudor-sheet", "pixiefat_andando{:02}", kStride, kHeroRadius},
        // Squashed, they may be pressed into the grass; they stand on it when hit and when up.
        {"FlatNubo", "nubo_amassado{:02}", {1}, kHeroRadius - kFlatOffset},
        {"FlatNubo", "nubo_amassado{:02}", {9}, kHeroRadius - kFlatOffset},
        {"FlatRudor", "rudor_amassada{:02}", {1}, kHeroRadius - kFlatOffset},
        {"FlatRudor", "rudor_amassada{:02}", {9}, kHeroRadius - kFlatOffset},
        {"Bobcat-sheet", "bobcat{:02}", {1, 2, 3, 4, 5, 6, 7, 8}, 55},
    };
    for (const auto& [sheet, format, frames, depth] : kCycles) {
        double lowest = 0;
        for (const int frame : frames) {
            // The format comes from the table and not from a literal, so fmt needs `runtime` to
            // accept it. A 1 becomes "01", as in the frame names.
            const std::string name = fmt::format(fmt::runtime(format), frame);
            const double sole = soleDepth(sheet, name);
            EXPECT_LE(sole, depth + kTolerance) << name;
            EXPECT_GE(sole, depth - kMostLift) << name;
            lowest = std::max(lowest, sole);
        }
        // The deepest sole stands for the planted foot. Where a row lists a single frame, this
        // holds that frame to within half a unit both ways.
        EXPECT_NEAR(lowest, depth, kTolerance) << format;
    }
}

} // namespace
