/*
 * Passes each request to the shared `Network` with the timeouts set at that moment.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Network.h"

namespace engine {

void HttpClient::send(HttpRequest request) {
    Network::shared().start(std::move(request), {.connect = _connectTimeout, .read = _readTimeout});
}

}  // namespace engine
