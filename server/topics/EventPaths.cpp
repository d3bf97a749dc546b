// Batches of analytics events, which are kept in memory only.

#include "server/Digests.h"
#include "server/topics/Topics.h"

namespace server {
namespace {

Reply takeBatch(const Call& call) {
    Json batch = call.object();
    require(batch["uuid"].is_string() && batch["events"].is_array(), "a batch has a uuid and events");
    // The game sends a batch again until it has seen an answer.
    batch.erase("clientTimestamp");
    if (call.backend.batchDigests.addIfNew(sha256Hex(batch.dump()))) {
        for (Json& event : batch["events"]) call.backend.events.add(std::move(event));
    }
    return emptyReply();
}

}  // namespace

void addEventPaths(Routes& routes) {
    routes.add("POST", "/api/event", Token::Required, takeBatch);
}

}  // namespace server
