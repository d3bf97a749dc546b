/*
 * Reads the command line, starts the server and keeps it up until SIGINT or SIGTERM arrives. The
 * options and the offer file are both read before a server exists, so bad input ends the program
 * before anything listens. Failures travel to main as exceptions, and each handler there turns its
 * kind into an exit code.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "desktop/host/BuildFolder.h"
#include "server/LocalServer.h"

namespace {

/// Null without a file; throws when the file cannot be read as JSON.
nlohmann::json readOffer(const std::string& path) {
    if (path.empty()) return nullptr;
    std::ifstream file(path);
    try {
        return nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception&) {
        // nlohmann's exceptions do not derive from std::runtime_error, so without this translation
        // main's handlers would miss them.
        throw std::runtime_error("the offer in " + path + " is not JSON");
    }
}

void serveUntilSignalled(const server::ServerOptions& options, const nlohmann::json& offer) {
    // Blocked before the server makes its threads, which inherit that.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::LocalServer server(options);
    server.setUpdateOffer(offer);
    std::puts(server.origin().c_str());
    // Into a pipe stdout is fully buffered, so without the flush a reader would wait for the
    // origin while this thread sleeps.
    std::fflush(stdout);
    int received = 0;
    // Being blocked, either signal stays pending until it is taken here instead of ending the
    // process; the return then destroys the server.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    // These defaults hold wherever parse() finds no option, since CLI11 writes only into the
    // variables of options that were given.
    server::ServerOptions options{.contentFolder = desktop::serverContentFolder(),
                                  .stateFolder = desktop::buildFolder() + "server-data/"};
    CLI::App app(
        "Stands in for Trovix's online services, on loopback only. Prints its origin once it listens.",
        "trovix-server");
    app.add_option("--port", options.port, "The port (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--content", options.contentFolder, "What it publishes (default: the built content)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", options.stateFolder, "Where accounts are kept")->capture_default_str();
    std::string offerFile;
    app.add_option("--update-offer", offerFile,
                   "An offer for the home screen, such as server/offers/update.json")
        ->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
        serveUntilSignalled(options, readOffer(offerFile));
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::runtime_error, so this handler must stand first. A request
        // for help also lands here, and exit() returns 0 for it.
        return app.exit(error);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "trovix-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
