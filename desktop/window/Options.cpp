/*
 * Turns the command line into `Options`. CLI11 writes the values straight into the struct while it
 * parses; then the origin and the size are converted, if they were given, and an empty data folder
 * or language gets its default.
 */
#include "desktop/window/Options.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdlib>

#include "desktop/host/FrameSize.h"
#include "desktop/host/ServerOrigin.h"
#include "engine/core/Owned.h"

namespace desktop {
namespace {

// A relative `XDG_DATA_HOME` is ignored. Without a usable one, a `HOME` of /home/me gives
// /home/me/.local/share/trovix.
std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/trovix";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/trovix";
    throw std::runtime_error("there is no home folder to keep the game's data in: give one with --data-dir");
}

// Uses the first of the preferred locales: "zh" with "TW" gives "zh-TW", and "de" with no country
// gives "de". The list ends with an entry that has no language, so an empty list falls back to
// English, as does the "C" locale.
std::string systemLanguageTag() {
    const engine::Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    if (!locale || !locale->language || std::string_view(locale->language) == "C") return "en";
    return locale->country ? std::string(locale->language) + '-' + locale->country : locale->language;
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options;
    std::string size;
    CLI::App app("Trovix: find the things hidden in the picture.", "trovix");
    app.set_version_flag("--version", "Trovix " TROVIX_VERSION);
    app.add_option("--data-dir", options.dataFolder,
                   "Where progress is kept (default: $XDG_DATA_HOME/trovix)")
        ->type_name("DIR");
    auto* server = app.add_option("--server", options.serverOrigin,
                                  "Send every request to this origin (default: a local server)")
                       ->type_name("URL");
    // Giving both `--offline` and `--server` is a parse error.
    app.add_flag("--offline", options.offline, "Play with no connection")->excludes(server);
    auto* sizeOption =
        app.add_option("--size", size, "The window's size (default: as fits the screen)")->type_name("WxH");
    app.add_option("--lang", options.languageTag, "The device's language, such as de or zh-TW")
        ->type_name("CODE");
    app.add_flag("--verbose", options.verbose, "Also print the debug log");
    app.add_option("link", options.link,
                   "A link to open in the game, such as one that brings a bonus; a game that runs on the "
                   "same data takes it")
        ->type_name("URL");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. `Success` derives from `ParseError`,
        // so it has to be caught first, or they would be reported as mistakes. `exit` prints the
        // text and returns the code.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (try --help)");
    }

    // The option tests true only if it was on the command line. Otherwise the origin stays empty,
    // which stands for the local server.
    if (*server) options.serverOrigin = parseServerOrigin(options.serverOrigin);
    if (*sizeOption) options.size = parseFrameSize(size);
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    if (options.languageTag.empty()) options.languageTag = systemLanguageTag();
    return options;
}

}  // namespace desktop
