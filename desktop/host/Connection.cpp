/*
 * Settles the origin once, in the constructor, and makes a local server only when online with no
 * origin named.
 */
#include "desktop/host/Connection.h"

#include "desktop/host/BuildFolder.h"

namespace desktop {

Connection::Connection(bool offline, const std::string& namedOrigin, const std::string& dataFolder,
                       const std::string& contentFolder) {
    if (offline) return;
    if (namedOrigin.empty()) {
        _localServer.emplace(server::ServerOptions{.contentFolder = contentFolder,
                                                   .stateFolder = dataFolder + "/local_server"});
    }
    // Comes after the server is made, since it tells its own origin.
    _origin = _localServer ? _localServer->origin() : namedOrigin;
}

}  // namespace desktop
