// The offer of an update, or of anything else, that the game shows on its home screen.

#include "server/topics/Topics.h"

namespace server {
namespace {

/// With no offer, a reply that the game takes for none.
Reply offerUpdate(const Call& call) {
    const Json offer = call.backend.updateOffer.in(call.request.parameter("language"));
    if (offer.is_null()) return jsonReply(Json::object());
    return jsonReply({{"result", offer}});
}

}  // namespace

void addUpdatePaths(Routes& routes) {
    routes.add("GET", "/api/checkUpdate", Token::Optional, offerUpdate);
}

}  // namespace server
