/*
 * Builds JSON replies, all by way of `jsonReply`, so they share its content type and its handling
 * of bad text.
 */
#include "server/Reply.h"

#include <nlohmann/json.hpp>

namespace server {

Reply jsonReply(const Json& value) {
    constexpr int kNoIndent = -1;
    // Invalid UTF-8 becomes a replacement character, where the default handler would throw.
    return {.body = value.dump(kNoIndent, ' ', false, Json::error_handler_t::replace),
            .contentType = "application/json"};
}

Reply payloadReply(const Json& value) {
    return jsonReply({{"payload", value}});
}

Reply emptyReply() {
    return jsonReply(Json::object());
}

Reply errorReply(const Refusal& refusal) {
    Reply reply = jsonReply({{"error", refusal.reason}});
    reply.status = refusal.status;
    return reply;
}

}  // namespace server
