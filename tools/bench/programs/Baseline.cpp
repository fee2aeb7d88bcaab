// The least that a game like this one could be, with none of our code: the same window and sound
// device, one full-screen image, two floor tiles and 25 sprites.

#include <AL/alc.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
/// Where a run has its floor.
constexpr SDL_Rect kFloor{0, 407, kWidth, 326};
constexpr int kScrollPerFrame = 13;
constexpr int kSprites = 25;
constexpr int kSpritesPerRow = 9;
constexpr int kSpriteSide = 100;
constexpr int kSpritePitch = 120;

// Passes a pointer through, or ends the program with SDL's last error when it is null.
template <class T>
T* required(T* made) {
    if (made == nullptr) {
        std::fprintf(stderr, "error: %s\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    return made;
}

SDL_Renderer* openWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads this hint when a texture is created, so it must be set before the scene loads its
    // pictures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = required(SDL_CreateWindow(
        "Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    return required(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
}

// Without a sound device the program goes on in silence. Device and context stay open until the
// process ends.
void openSoundDevice() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        alcMakeContextCurrent(alcCreateContext(device, nullptr));
    }
}

class Scene {
public:
    explicit Scene(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws from back to front, since each copy covers what lies beneath it.
    void draw(int frame) const {
        SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
        for (const int start : {0, kWidth}) {
            SDL_Rect tile = kFloor;
            // The product is taken before the remainder. In frame 88, 88 * 13 = 1144 leaves 8, so
            // the tiles start at -8 and 1128 and still cover the width between them.
            tile.x = start - frame * kScrollPerFrame % kWidth;
            SDL_RenderCopy(renderer_, floor_, nullptr, &tile);
        }
        for (int i = 0; i < kSprites; ++i) {
            // Sprite 10 is in column 1 of row 1, so it is cut from (120, 120). The same position
            // serves as its place in the window.
            const SDL_Rect source{i % kSpritesPerRow * kSpritePitch,
                                  i / kSpritesPerRow * kSpritePitch, kSpriteSide, kSpriteSide};
            SDL_Rect place = source;
            // The shift runs from 0 to 19, which keeps a sprite within the gap of 20 before its
            // neighbour.
            place.x += frame % (kSpritePitch - kSpriteSide);
            SDL_RenderCopy(renderer_, sprites_, &source, &place);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Texture* load(const char* file) const {
        return required(IMG_LoadTexture(renderer_, (assets_ + file).c_str()));
    }

    // Members are initialised in this order, and `load` needs both the renderer and the folder, so
    // these two come before the textures.
    SDL_Renderer* renderer_;
    std::string assets_ = std::string(required(SDL_GetBasePath())) + "assets/";
    SDL_Texture* backdrop_ = load("General/bg-ipad.jpg");
    SDL_Texture* floor_ = load("ScreenGame/Game-sheet-ipad.png");
    SDL_Texture* sprites_ = load("ScreenGame/Item-sheet-ipad.png");
};

} // namespace

int main() {
    SDL_Renderer* renderer = openWindow();
    openSoundDevice();
    const Scene scene(renderer);
    // The check also pumps SDL's events, which nothing else here does.
    for (int frame = 0; !SDL_QuitRequested(); ++frame) {
        scene.draw(frame);
    }
}
