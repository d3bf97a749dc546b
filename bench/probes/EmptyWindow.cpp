// trovix-bench-window: an empty SDL window with an OpenGL ES 2 context, cleared and shown once, as the floor
// of what the game's window program does before its first frame. It says "first frame" on standard output
// once that frame is shown, and then waits to be closed or ended. With --offscreen it has no display, as the
// driver draws.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

/// As the bench starts the window program.
constexpr int kWidth = 450;
constexpr int kHeight = 800;
constexpr int kOffscreenWidth = 750;
constexpr int kOffscreenHeight = 1334;

}  // namespace

int main(int argc, char** argv) {
    const bool offscreen = argc > 1 && std::strcmp(argv[1], "--offscreen") == 0;
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "trovix-bench-window: %s\n", SDL_GetError());
        return 1;
    }
    // With no display SDL falls back to drawing nowhere, and a window's launch would not be measured.
    if (!offscreen && std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 &&
        std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0) {
        std::fprintf(stderr, "trovix-bench-window: no display\n");
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("trovix-bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         offscreen ? kOffscreenWidth : kWidth, offscreen ? kOffscreenHeight : kHeight,
                         SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "trovix-bench-window: %s\n", SDL_GetError());
        return 1;
    }
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::puts("first frame");
    std::fflush(stdout);

    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
