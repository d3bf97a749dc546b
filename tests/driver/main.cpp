/*
 * Runs the driver as a line-based server: options are parsed, standard output is set aside for the
 * answers, the driver is built, and then each line of input gets one line of JSON until the input
 * ends. Failures before that loop end the process with an error code.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "desktop/host/FrameSize.h"
#include "desktop/host/ServerOrigin.h"
#include "engine/core/Log.h"
#include "tests/driver/Driver.h"
#include "tests/showcase/Gallery.h"
#include "tests/showcase/Showcase.h"

namespace {

// The callbacks keep a reference to `options` and run during parsing, so it has to outlive
// `app.parse`.
void addOptions(CLI::App& app, tests::DriverOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "The game's folder (default: a new temporary one)");
    CLI::Option* assets =
        app.add_option("--assets", options.assetFolder, "The assets (default: the built ones)")
            ->check(CLI::ExistingDirectory);
    CLI::Option* server = app.add_option_function<std::string>(
        "--server",
        [&options](const std::string& url) { options.serverOrigin = desktop::parseServerOrigin(url); },
        "Send every request to this origin (default: a local server of its own)");
    app.add_flag("--offline", options.offline, "Have no connection")->excludes(server);
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& size) { options.frame = desktop::parseFrameSize(size); },
        "The frame in pixels (default: 750x1334)");
    app.add_option("--clock", options.clock, "Seconds since the epoch at the start (default: now)")
        ->check(CLI::Range(std::time_t{0}, tests::Driver::kLatestClock));
    app.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    app.add_option("--lang", options.language, "The device's language tag")->capture_default_str();
    CLI::Option* gallery = app.add_flag_callback(
        "--gallery", [&options] { options.appInit = tests::galleryInit; },
        "Run the gallery of widgets instead of the game");
    // Sets both the start function and the asset folder, which is why it excludes the two options
    // that would set either.
    app.add_flag_callback(
           "--showcase",
           [&options] {
               options.appInit = tests::showcaseInit;
               options.assetFolder = tests::showcaseAssetFolder();
           },
           "Run the engine's test scene instead of the game")
        ->excludes(assets, gallery);
}

/// Keeps standard output for the caller alone: whatever a library prints goes to standard error.
FILE* takeStandardOutput() {
    // The real output has to be duplicated before `dup2` points its descriptor at standard error;
    // the other way round, answers would land there too.
    FILE* output = fdopen(dup(STDOUT_FILENO), "w");
    if (!output) throw std::runtime_error("there is no standard output");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return output;
}

void answerCommands(tests::Driver& driver, FILE* output) {
    constexpr int kNoIndent = -1;
    for (std::string line; std::getline(std::cin, line);) {
        // No indent keeps an answer on one line. Invalid UTF-8 is replaced, because the default
        // handler would throw.
        const std::string answer =
            driver.run(line).dump(kNoIndent, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fprintf(output, "%s\n", answer.c_str());
        // Output to a pipe is buffered in blocks, so a caller waiting for its answer would hang
        // without this.
        std::fflush(output);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Trovix with no window. Reads a command a line, and answers each with a line of JSON.");
    tests::DriverOptions options;
    addOptions(app, options);

    FILE* output = nullptr;
    // Optional, so that it can be built inside the `try` and used after it.
    std::optional<tests::Driver> driver;
    try {
        app.parse(argc, argv);
        // Comes after parsing, so that the help text still reaches the real standard output.
        output = takeStandardOutput();
        driver.emplace(options);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::runtime_error& error) {
        engine::logError("%s", error.what());
        return EXIT_FAILURE;
    }
    answerCommands(*driver, output);
    return EXIT_SUCCESS;
}
