// The files of the content folder. The game's downloader sends no token.

#include "server/topics/Topics.h"

namespace server {
namespace {

Reply giveFile(const Call& call) {
    return {.body = call.backend.content.read(call.request.path)};
}

}  // namespace

void addFilePaths(Routes& routes) {
    routes.add("GET", "/files/**", Token::Ignored, giveFile);
}

}  // namespace server
