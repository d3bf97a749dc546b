// The feedback service, with its file service for the pictures of a report, and the game server's path for
// the comments of a rating. Each checks what the game signs.

#include <nlohmann/json.hpp>

#include "server/Digests.h"
#include "server/topics/Topics.h"

namespace server {
namespace {

// Both keys and the host are macros of the build. Each must expand to a string literal, or the
// array initialisers and the joined address below do not compile.
constexpr char kReportKey[] = TROVIX_MD5_KEY;
constexpr char kFileApiKey[] = TROVIX_FILE_API_KEY;
constexpr char kPictureAddress[] = "https://" TROVIX_FILE_HOST "/files/feedback/";
/// What the file service answers for a file that it does not have.
constexpr int kFileUnknown = 41104;
constexpr int kFileKnown = 0;
constexpr char kLineEnd[] = "\r\n";

// An empty string passes; only an absent key or another type is refused. The contains() test must
// come first, because operator[] on a const object requires that the key exists.
std::string textIn(const Json& object, const std::string& key) {
    require(object.contains(key) && object[key].is_string(), key + " is no text");
    return object[key].get<std::string>();
}

Reply takeReport(const Call& call) {
    Json report = call.object();
    require(report.contains("time") && report["time"].is_number_integer(), "time is no integer");
    // The signed text is the time in decimal digits with the key right behind it, so a time of
    // 1700 is checked against md5Hex("1700" + key). 64 bits leave room for a time in milliseconds.
    const std::string time = std::to_string(report["time"].get<int64_t>());
    if (textIn(report, "signature") != md5Hex(time + kReportKey)) throw Refusal{kForbidden, "bad signature"};
    call.backend.feedback.add(std::move(report));
    return jsonReply({{"ret", 0}});
}

Reply takeRating(const Call& call) {
    const Json comment = call.object();
    require(comment.contains("star") && comment["star"].is_number_integer(), "star is no integer");
    // Called for its check alone; the text itself is stored as part of the comment.
    textIn(comment, "content");
    call.backend.feedback.add(comment);
    return emptyReply();
}

Reply giveUploadToken(const Call& call) {
    const Json request = call.object();
    // The key stands between the two fields, so uid "a" and pkg "b" give md5Hex("a" + key + "b").
    const std::string expected = md5Hex(textIn(request, "uid") + kFileApiKey + textIn(request, "pkg"));
    if (textIn(request, "signature") != expected) throw Refusal{kForbidden, "bad signature"};
    const std::string token = randomToken();
    // Remembered here because requireUploadToken accepts only tokens that are in this set.
    call.backend.uploadTokens.add(token);
    return jsonReply({{"data", {{"token", token}}}});
}

void requireUploadToken(const Call& call, const std::string& token) {
    if (!call.backend.uploadTokens.contains(token)) throw Refusal{kForbidden, "unknown upload token"};
}

Json pictureData(const std::string& digest) {
    return {{"url", kPictureAddress + digest}};
}

// Spares a second transfer: a digest that takeUpload has recorded is answered at once with the
// picture's address. The digest is compared as text, so it has to be written just as md5Hex writes
// it.
Reply checkBeforeUpload(const Call& call) {
    const Json request = call.object();
    requireUploadToken(call, textIn(request, "token"));
    const std::string digest = textIn(request, "md5");
    if (!call.backend.uploadedPictures.contains(digest)) return jsonReply({{"ret", kFileUnknown}});
    return jsonReply({{"ret", kFileKnown}, {"data", pictureData(digest)}});
}

/// The game ends each text field with a line break of its own.
std::string formText(const Call& call, const std::string& name) {
    const auto found = call.request.form.find(name);
    require(found != call.request.form.end(), name + " is missing");
    // A copy, so that the trimming leaves the request's own form as it came.
    std::string text = found->second.content;
    // Takes off one line break at most: "2\r\n" becomes "2", while "2\r\n\r\n" keeps one. The
    // string_view counts 2 characters, where sizeof would also count the terminating zero.
    if (text.ends_with(kLineEnd)) text.resize(text.size() - std::string_view(kLineEnd).size());
    return text;
}

Reply takeUpload(const Call& call) {
    requireUploadToken(call, formText(call, "token"));
    require(formText(call, "access") == "2", "access is not 2");
    const auto file = call.request.form.find("file");
    // The file's bytes are read directly and not through formText, which would cut a line break
    // that belongs to the picture and so change its digest.
    require(file != call.request.form.end() && !file->second.content.empty(), "the file is missing");
    // Computed from the bytes that came in, so the address depends on content alone: the same
    // picture sent twice gets the same address. Only the digest is recorded here.
    const std::string digest = md5Hex(file->second.content);
    call.backend.uploadedPictures.addIfNew(digest);
    return jsonReply({{"ret", kFileKnown}, {"data", pictureData(digest)}});
}

}  // namespace

void addFeedbackPaths(Routes& routes) {
    // The first two handlers check a signature and the next two an upload token, so these four
    // ignore the account's token.
    routes.add("POST", "/api/v2/feedbackinsert", Token::Ignored, takeReport);
    routes.add("POST", "/api/v1/token", Token::Ignored, giveUploadToken);
    routes.add("POST", "/api/v1/preUpload", Token::Ignored, checkBeforeUpload);
    routes.add("POST", "/api/v1/upload", Token::Ignored, takeUpload);
    routes.add("POST", "/api/feedback", Token::Optional, takeRating);
}

}  // namespace server
