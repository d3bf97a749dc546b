// The current versions of resource packages, and patches to them.

#include "server/Addresses.h"
#include "server/Digests.h"
#include "server/PatchWriter.h"
#include "server/topics/Topics.h"

namespace server {
namespace {

/// The game downloads whichever version a reply names, even the one that it has.
Reply nothingNewer() {
    return payloadReply(Json::object());
}

// Shared by offerUpdate and givePatch, so that the digest and size which the first announces are
// taken from the same two packages, in the same order, as the bytes that the second sends.
std::string patchBetween(const ContentFolder& content, const std::string& name, int from, int to) {
    return makePatch(content.read(packagePath(name, from)), content.read(packagePath(name, to)));
}

Reply offerPackage(const Call& call) {
    const std::string& name = call.arguments[0];
    const Json record = call.backend.content.readJson(packageRecordPath(name));
    // The record sits under the package's own name: for a package "rooms" the reply is {"rooms":
    // record}.
    return record.is_null() ? nothingNewer() : jsonReply({{name, record}});
}

Reply offerUpdate(const Call& call) {
    const ContentFolder& content = call.backend.content;
    const std::string& name = call.arguments[0];
    const int from = numberIn(call.request.parameter("build"));
    const Json record = content.readJson(packageRecordPath(name));
    if (record.is_null()) return nothingNewer();
    const int to = record.at("dataVersion");
    // At dataVersion 7, a device with build 7 or 8 gets the empty reply, and one with build 6 goes
    // on.
    if (from >= to) return nothingNewer();

    // The record is sent with or without a patch; the patch is added only while the folder still
    // holds the device's build.
    Json update = {{"lastestVersion", record}};
    if (content.has(packagePath(name, from))) {
        // Made in full here just to state its digest and size, then dropped; givePatch makes it
        // again for the download.
        const std::string patch = patchBetween(content, name, from, to);
        update["patch"] = {{"resource", publicUrl(packagePatchPath(name, from, to))},
                           {"resourceMD5", md5Base64(patch)},
                           {"resourceSize", patch.size()}};
    }
    return payloadReply(update);
}

Reply givePatch(const Call& call) {
    // The name stays text, while both versions are turned into numbers before they reach a path.
    return {.body = patchBetween(call.backend.content, call.arguments[0], numberIn(call.arguments[1]),
                                 numberIn(call.arguments[2]))};
}

}  // namespace

void addPackagePaths(Routes& routes) {
    routes.add("GET", "/api/online_release/*", Token::Optional, offerPackage);
    routes.add("GET", "/api/online_release/*/patch", Token::Optional, offerUpdate);
    routes.add("GET", "/patches/releases/*/*/*", Token::Ignored, givePatch);
}

}  // namespace server
