#include <gmock/gmock.h>
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

const auto kResources = fs::read_symlink("/proc/self/exe").parent_path();

/// A decoded PNG or JPEG file, whatever its name.
class Decoded {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    explicit Decoded(const std::string& file)
        : pixels_(stbi_load((kResources / file).c_str(), &width_, &height_, nullptr, 4),
                  &stbi_image_free) {
        if (!pixels_)
            throw std::runtime_error("cannot decode " + file);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const {
        const std::uint8_t* pixel = pixels_.get() + (std::size_t(y) * width_ + x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t, decltype(&stbi_image_free)> pixels_;
};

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
        const Decoded picture(file);
        EXPECT_EQ(picture.width(), width) << file;
        EXPECT_EQ(picture.height(), height) << file;
    }
}

// A mask hides what lies beyond its edge, so it must be black all round.
TEST(Pictures, BarMasksShowOnlyWithinABlackEdge) {
    for (const std::string file :
         {"assets/General/mask_life_bar", "assets/General/mask_loading_bar"}) {
        SCOPED_TRACE(file);
        const Decoded mask(file);
        EXPECT_EQ(mask.width() % 4, 0);
        EXPECT_EQ(mask.height() % 4, 0);
        const auto isBlack = [](Decoded::Rgba pixel) {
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
                  (Decoded::Rgba{255, 255, 255, 255}));
    }
}

// The home screen scrolls the backdrop, one copy after another.
TEST(Pictures, TheBackdropJoinsItsCopies) {
    for (const std::string suffix : {"", "-ipad", "-ipadhd"}) {
        SCOPED_TRACE(suffix);
        const Decoded backdrop("assets/General/bg" + suffix + ".jpg");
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
