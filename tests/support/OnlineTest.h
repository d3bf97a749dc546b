#pragma once

#include <string>
#include <vector>

#include "framework/util/Json.h"
#include "server/Addresses.h"
#include "server/LocalServer.h"
#include "tests/driver/CallLog.h"
#include "tests/driver/ScriptedJava.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Zips.h"

namespace tests {

/// An EngineTest whose requests go, over real HTTP, to a local server with no content and no accounts, and
/// whose calls of Java go to the desktop's stand-in.
///
/// The worker runs between frames only. Before each frame it finishes, and so does every transfer that the
/// server does not hold: a reply arrives in the frame after its request, or after `server.release()`.
///
///     server.addFault("/api/event", {.status = 500, .times = 1});
///     server.addFault("/api/user/register", {.held = true});
///     server.addFault("/patches/*", {.damage = server::Damage::Garbled});
///     EXPECT_EQ(server.requests("/api/event").at(0).json()["events"].size(), 5u);
class OnlineTest : public EngineTest {
protected:
    explicit OnlineTest(engine::Size frame = {400, 400});
    ~OnlineTest() override;

    /// The server lives on, but for the requests that it held.
    void restartEngine();

    /// Puts a file on the server, at a path below "/files/", and gives its address.
    std::string publishFile(const std::string& path, std::string_view content);
    /// Makes this the picture's build in the catalogue, where a new id goes last, and gives its entry. The
    /// files of other builds stay, so the server can patch from them.
    Json publishLevel(int id, int build, std::string_view zip);
    /// Makes this the current version of a resource package, and gives its record. Other versions stay too.
    Json publishPackage(const std::string& name, int version, std::string_view zip);
    /// The bytes of a zip file.
    std::string zipOf(const ZipEntries& entries);

    /// Makes an account on the server and writes its "guid" file, as a guest's (0) or as that of a bound
    /// account. Call it before the game first reads that file, or restart.
    server::Session giveAccount(int type = 0);

    /// The argument lists of all calls of a Java method so far.
    std::vector<Json> javaCalls(const std::string& method);

    const std::string contentFolder = folder.path() + "content/";
    server::LocalServer server;
    /// `java.fixAnswer("getCountry", "AT")`
    ScriptedJava java;

private:
    void beforeFrame() override;

    CallLog _calls;
    std::vector<Json> _callsTaken;
    engine::JavaLink _javaLink{java};
};

}  // namespace tests
