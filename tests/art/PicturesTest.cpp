#include "art/Picture.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const auto kResources = fs::read_symlink("/proc/self/exe").parent_path();

/// A picture among those that the build puts beside the program.
test::Picture decoded(const std::string& file) {
    return test::Picture(kResources / file);
}

TEST(Pictures, EachHasThePixelsThatItsUsersAskFor) {
    const struct {
        std::string file;
        int width;
        int height;
    } kPictures[] = {
        // The menus' backdrop: 512 x 384 units, and twice and four times that.
        {"assets/General/bg.jpg", 512, 384},
        {"assets/General/bg-ipad.jpg", 1024, 768},
        {"assets/General/bg-ipadhd.jpg", 2048, 1536},
        // Launch images of landscape devices; the phones' are stored upright.
        {"assets/Launch/Default~iphone.png", 320, 480},
        {"assets/Launch/Default@2x~iphone.png", 640, 960},
        {"assets/Launch/Default-568h@2x.png", 640, 1136},
        {"assets/Launch/Default-Landscape~ipad.png", 1024, 768},
        {"assets/Launch/Default-Landscape@2x~ipad.png", 2048, 1536},
        {"assets/Launch/Default.png", 960, 1440},
        // The ads' close button is shown 44 units wide.
        {"zellibrary/ZelAssets/ZelClose_button.png", 44, 44},
        {"zellibrary/ZelAssets/ZelClose_button-ipad.png", 88, 88},
        {"zellibrary/ZelAssets/ZelClose_button-ipadhd.png", 176, 176},
        {"assets/icon.png", 256, 256},
    };
    for (const auto& [file, width, height] : kPictures) {
        const test::Picture picture = decoded(file);
        EXPECT_EQ(picture.width(), width) << file;
        EXPECT_EQ(picture.height(), height) << file;
    }
}

// A mask hides what lies beyond its edge, so it must be black all round.
TEST(Pictures, BarMasksShowOnlyWithinABlackEdge) {
    for (const std::string file :
         {"assets/General/mask_life_bar", "assets/General/mask_loading_bar"}) {
        SCOPED_TRACE(file);
        const test::Picture mask = decoded(file);
        EXPECT_EQ(mask.width() % 4, 0);
        EXPECT_EQ(mask.height() % 4, 0);
        const auto isBlack = [](test::Picture::Rgba pixel) {
            return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
        };
        for (int x = 0; x < mask.width(); ++x) {
            EXPECT_TRUE(isBlack(mask.at(x, 0)));
            EXPECT_TRUE(isBlack(mask.at(x, mask.height() - 1)));
        }
        for (int y = 0; y < mask.height(); ++y) {
            EXPECT_TRUE(isBlack(mask.at(0, y)));
            EXPECT_TRUE(isBlack(mask.at(mask.width() - 1, y)));
        }
        EXPECT_EQ(mask.at(mask.width() / 2, mask.height() / 2),
                  (test::Picture::Rgba{255, 255, 255, 255}));
    }
}

// The home screen scrolls the backdrop, one copy after another.
TEST(Pictures, TheBackdropJoinsItsCopies) {
    for (const std::string suffix : {"", "-ipad", "-ipadhd"}) {
        SCOPED_TRACE(suffix);
        const test::Picture backdrop = decoded("assets/General/bg" + suffix + ".jpg");
        const auto step = [&](int from, int to) {
            double sum = 0;
            for (int y = 0; y < backdrop.height(); ++y) {
                for (std::size_t channel = 0; channel < 3; ++channel)
                    sum += std::abs(backdrop.at(from, y)[channel] - backdrop.at(to, y)[channel]);
            }
            return sum / (backdrop.height() * 3);
        };
        double steps = 0;
        for (int x = 1; x < backdrop.width(); ++x)
            steps += step(x - 1, x);
        EXPECT_LE(step(backdrop.width() - 1, 0), 2 * steps / (backdrop.width() - 1));
    }
}

} // namespace
