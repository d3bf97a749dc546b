/*
 * Joins an engine, a local HTTP server and a scripted Java part into one fixture whose timing is
 * repeatable. Publishing methods write plain files into the server's content folder, packages
 * first and then the JSON that points to them. The engine's worker and network are held after each
 * start, and beforeFrame() brings their work to an end, so that results come in at frame
 * boundaries and not at random moments.
 */
#include "tests/support/OnlineTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <thread>

#include "engine/io/IoWorker.h"
#include "engine/net/Network.h"
#include "server/ContentFolder.h"
#include "server/Digests.h"
#include "server/Disk.h"

namespace tests {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Only so that a test which goes wrong fails and does not hang.
constexpr auto kTransferPatience = 60s;

}  // namespace

OnlineTest::OnlineTest(Size frame)
    : EngineTest(frame),
      server({.contentFolder = contentFolder, .stateFolder = folder.path() + "accounts/"}),
      java({}, _calls) {
    // The origin is known only once the server exists, which is after the base class is built. The
    // restart makes the engine read it.
    config.serverOrigin = server.origin();
    restartEngine();
}

OnlineTest::~OnlineTest() {
    // The server, the Java link and the call log are destroyed before the base class, so the
    // engine that uses them must end here.
    stopEngine();
}

void OnlineTest::restartEngine() {
    stopEngine();
    // Dropped between the two engines, so that only requests of the old one are lost.
    server.dropHeldRequests();
    EngineTest::restartEngine();
    IoWorker::shared().holdWork();
    Network::shared().holdResults();
}

std::string OnlineTest::publishFile(const std::string& path, std::string_view content) {
    server::replaceFile(contentFolder + path, content);
    return server::publicUrl(path);
}

Json OnlineTest::publishLevel(int id, int build, std::string_view zip) {
    // No file is written for the thumbnail. Its address changes with the build: id 7 in build 2
    // gives "7-2.webp".
    const std::string thumbnail =
        "/files/thumbnails/" + std::to_string(id) + '-' + std::to_string(build) + ".webp";
    const Json entry = {{"id", id},
                        {"name", {{"en", "Picture " + std::to_string(id)}}},
                        {"attr", {{"thumb", server::publicUrl(thumbnail)}}},
                        {"data",
                         {{"resource", publishFile(server::levelPath(id, build), zip)},
                          {"md5", server::md5Base64(zip)},
                          {"size", zip.size()},
                          {"buildNum", build}}}};

    Json catalogue = server::ContentFolder(contentFolder).readJson(server::kCataloguePath);
    // If the catalogue has no "puzzles" yet, this makes a null value, which push_back turns into
    // an array.
    Json& entries = catalogue["puzzles"];
    const auto old =
        std::find_if(entries.begin(), entries.end(), [id](Json& each) { return each["id"] == id; });
    if (old == entries.end()) {
        entries.push_back(entry);
    } else {
        *old = entry;
    }
    // Written last, so the catalogue never names a package that is not there yet.
    publishFile(server::kCataloguePath, catalogue.dump());
    return entry;
}

Json OnlineTest::publishPackage(const std::string& name, int version, std::string_view zip) {
    const Json record = {{"dataVersion", version},
                         {"resource", publishFile(server::packagePath(name, version), zip)},
                         {"resourceMD5", server::md5Base64(zip)},
                         {"resourceSize", zip.size()}};
    publishFile(server::packageRecordPath(name), record.dump());
    return record;
}

std::string OnlineTest::zipOf(const ZipEntries& entries) {
    // Each call overwrites the same scratch file, which is fine because the bytes are read back
    // before returning.
    const std::string path = folder.path() + "scratch.zip";
    writeZip(path, entries);
    return server::readFile(path).value();
}

server::Session OnlineTest::giveAccount(int type) {
    const server::Session session = server.createAccount();
    const Json record = {{"id", session.accountId},
                         {"token", session.token},
                         {"type", type},
                         {"name", ""},
                         {"avatar", ""},
                         {"ts", 0}};
    server::replaceFile(config.writableFolder + "guid", asText(qelvar::toMsgPack(record)));
    return session;
}

std::vector<Json> OnlineTest::javaCalls(const std::string& method) {
    // Calls taken from the log are kept in `_callsTaken`, so a later question about another method
    // still finds them.
    for (Json& call : _calls.take()) _callsTaken.push_back(std::move(call));
    std::vector<Json> argumentLists;
    for (const Json& call : _callsTaken) {
        if (call["java"] == method) argumentLists.push_back(call["args"]);
    }
    return argumentLists;
}

void OnlineTest::beforeFrame() {
    IoWorker::shared().waitUntilIdle();
    const auto deadline = std::chrono::steady_clock::now() + kTransferPatience;
    // Held requests cannot end by themselves, so they are left out of the wait: with three
    // transfers under way and one held, the loop ends when one is left.
    while (Network::shared().transfersUnderWay() > server.heldRequestCount()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a transfer does not end");
        std::this_thread::sleep_for(100us);
    }
    // No time is allowed here, since only held transfers can still be under way.
    Network::shared().waitForTransfers(0ms);
}

}  // namespace tests
