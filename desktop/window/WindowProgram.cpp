/*
 * Takes the program from its command line to its exit code. `runWindowProgram` first offers a
 * given link to a copy that is already running; if none takes it, `play` sets up the game and
 * stays in the frame loop until the game quits. The objects in `play` are made in the order in
 * which they need each other and go in reverse, so the engine ends before its window, and the
 * claim on the data folder is given up last.
 */
#include "desktop/window/WindowProgram.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdio>
#include <filesystem>

#include "bridge/exports/PlatformExports.h"
#include "desktop/host/Connection.h"
#include "desktop/java/JavaStandIn.h"
#include "desktop/window/DataFolder.h"
#include "desktop/window/FrameLoop.h"
#include "desktop/window/LinkInbox.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/java/EntryPoints.h"

namespace desktop {

using namespace engine;

namespace {

// Set before SDL makes the window, because some hints are read only then. A click that brings the
// window to the front also counts as a click in the game, the screen saver may still start, and an
// X11 compositor is not asked to step aside.
void behaveLikeADesktopProgram() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Trovix");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// With no sound card, ALSA would print many lines of its own before the engine says so in one.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logError("Cannot open %s: %s", url.c_str(), SDL_GetError());
}

void play(const Options& options, void (*appInit)(JNIEnv*), const std::string& assetFolder) {
    if (options.verbose) {
        setLogLevel(LogLevel::Debug);
    } else {
        snd_lib_error_set_handler(ignoreAlsaError);
    }
    behaveLikeADesktopProgram();
    // Comes before all else that uses the folder: if another copy has it, this throws before a
    // second reader can open the pipe and take links meant for the first.
    const DataFolder dataFolder(options.dataFolder);
    LinkInbox links(dataFolder.path());

    const Connection connection(options.offline, options.serverOrigin, dataFolder.path());
    JavaStandIn java(
        {.languageTag = options.languageTag, .offline = options.offline, .openUrl = openInBrowser});
    const JavaLink javaLink(java);

    // Has to make the `Application`, which the next line uses without a check: the window's
    // surface is created with the attributes that the app asks for.
    appInit(nullptr);
    WindowHost host(options, Application::current()->glContextAttributes());
    Engine engine(host, {.assetFolder = assetFolder,
                         .writableFolder = dataFolder.path(),
                         .serverOrigin = connection.origin(),
                         .offline = options.offline});
    // The exception unwinds everything made so far, and `runWindowProgram` turns it into a message
    // and a failure code.
    if (!engine.launch()) throw std::runtime_error("the game could not start");
    // As the Java part hands over the link that started the app.
    if (!options.link.empty()) callEntryPoint(Java_com_morbek_zumbra_Zumbra_openUrl, options.link);
    FrameLoop(host, java, &links).run();
}

}  // namespace

int runWindowProgram(int argc, const char* const* argv, void (*appInit)(JNIEnv*),
                     const std::string& assetFolder) {
    try {
        const auto parsed = parseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        const Options& options = std::get<Options>(parsed);
        // A game that is running already takes the link, as an app does that is opened by one.
        const std::string folder = std::filesystem::absolute(options.dataFolder);
        // When this gives false, this process becomes the game and `play` opens the link itself.
        // Without a link nothing is sent, and a second copy on the same data then fails on its
        // claim to the folder.
        if (!options.link.empty() && LinkInbox::send(folder, options.link)) return EXIT_SUCCESS;
        play(options, appInit, assetFolder);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "trovix: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace desktop
