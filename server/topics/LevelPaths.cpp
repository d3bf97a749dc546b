// The catalogue of pictures, and patches from one build of a picture to a later one.

#include "server/Addresses.h"
#include "server/PatchWriter.h"
#include "server/topics/Topics.h"

namespace server {
namespace {

Json readEntries(const ContentFolder& content) {
    // No catalogue file counts as an empty catalogue, but a file without "puzzles" makes at()
    // throw.
    const Json catalogue = content.readJson(kCataloguePath);
    return catalogue.is_null() ? Json::array() : catalogue.at("puzzles");
}

// Searches the catalogue from the front, so the first entry with the id decides. The file is read
// anew on each call.
int currentBuild(const ContentFolder& content, int id) {
    for (const Json& entry : readEntries(content)) {
        if (entry.at("id") == id) return entry.at("data").at("buildNum");
    }
    throw Refusal{kNotFound, "no such picture"};
}

Reply giveCatalogue(const Call& call) {
    const int start = numberIn(call.request.parameter("start"));
    const int length = numberIn(call.request.parameter("length"));
    require(start >= 1 && length >= 0, "start counts from 1, and length from 0");
    const Json entries = readEntries(call.backend.content);
    Json page = Json::array();
    // Start 3 with length 2 gives the entries at indexes 2 and 3, and a start past the end gives
    // an empty page. The check that start is at least 1 matters here: start - 1 would otherwise
    // wrap to a huge size_t.
    for (size_t i = start - 1; i < entries.size() && std::ssize(page) < length; ++i)
        page.push_back(entries[i]);
    return payloadReply({{"puzzles", page}});
}

Reply offerPatch(const Call& call) {
    const int id = numberIn(call.arguments[0]);
    const int from = numberIn(call.request.parameter("build"));
    const int to = currentBuild(call.backend.content, id);
    // A patch needs the device's old build as its base, so none is offered when the folder lacks
    // that build, nor when the device is already at the current one or past it.
    if (from >= to || !call.backend.content.has(levelPath(id, from))) return payloadReply(Json::object());
    // Only the address goes out; the patch is first made when givePatch is asked for it.
    return payloadReply({{"patch", {{"resource", publicUrl(levelPatchPath(id, from, to))}}}});
}

// The arguments are the picture's id, the old build and the new one, in that order. Each goes
// through numberIn before it becomes part of a path.
Reply givePatch(const Call& call) {
    const auto readBuild = [&call](const std::string& build) {
        return call.backend.content.read(levelPath(numberIn(call.arguments[0]), numberIn(build)));
    };
    return {.body = makePatch(readBuild(call.arguments[1]), readBuild(call.arguments[2]))};
}

}  // namespace

void addLevelPaths(Routes& routes) {
    routes.add("GET", "/api/puzzles/default", Token::Optional, giveCatalogue);
    routes.add("GET", "/api/puzzles/dataWithPatch/*", Token::Optional, offerPatch);
    routes.add("GET", "/patches/levels/*/*/*", Token::Ignored, givePatch);
}

}  // namespace server
