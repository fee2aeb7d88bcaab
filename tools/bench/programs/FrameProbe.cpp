// Preloaded into an SDL program, this reports each finished frame with a byte on the socket that
// is the program's standard input, and holds the program until a byte comes back.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

/// Without a window system, nothing but a read-back makes the driver rasterise a frame.
void finishDrawing(SDL_Renderer* renderer) {
    constexpr SDL_Rect kCorner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &kCorner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    finishDrawing(renderer);
    present(renderer);

    char token = 0;
    if (write(STDIN_FILENO, &token, 1) != 1 || read(STDIN_FILENO, &token, 1) != 1) {
        std::_Exit(EXIT_FAILURE);
    }
}
