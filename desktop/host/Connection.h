#pragma once

#include <optional>
#include <string>

#include "desktop/host/BuildFolder.h"
#include "server/LocalServer.h"

namespace desktop {

/// Where the game's requests go: nowhere when it is offline, else to the server that was named, or else to a
/// local server that lives as long as this object. Make it before the engine.
class Connection {
public:
    /// The local server keeps its accounts in a folder inside `dataFolder`, so that they stay with the game's
    /// own record of them. The game's wipes leave folders that are not theirs alone. It publishes what
    /// `contentFolder` holds.
    Connection(bool offline, const std::string& namedOrigin, const std::string& dataFolder,
               const std::string& contentFolder = serverContentFolder());

    /// Empty when offline.
    const std::string& origin() const { return _origin; }
    /// Null when there is none.
    server::LocalServer* localServer() { return _localServer ? &*_localServer : nullptr; }

private:
    std::optional<server::LocalServer> _localServer;
    std::string _origin;
};

}  // namespace desktop
