/*
 * Turns a kind of bad answer and a server path into the fault that the local server is to play,
 * and lists the paths with what a round needs to reach each. The kinds fall into four groups: a
 * bare error status, a replaced body, damage to the real answer, and an answer held back. Just the
 * mistyped body depends on the path, taken from its row in the table. Random choices come from the
 * caller's generator, so the same generator state gives the same fault.
 */
#include "tests/soak/ServerFaults.h"

#include <iterator>
#include <string>

namespace soak {

namespace {

constexpr int kForbidden = 403;
constexpr int kServerError = 500;
// In bytes, and itself a possible length.
constexpr int kLongestGarbage = 2048;

/// JSON of shapes that no path answers with.
constexpr const char* kOtherShapes[] = {
    "[]",
    "null",
    "\"payload\"",
    "1e300",
    "-1",
    "{\"payload\": []}",
    "{\"payload\": {\"status\": \"0\"}}",
    "{\"result\": 7, \"data\": [], \"payload\": null}",
    "[{\"id\": 1}, 2, \"three\"]",
};

// At least one byte long, so that `front` has a character to replace. Three bytes take five draws:
// the length, each byte, and whether to begin like JSON.
std::string garbage(engine::Random& random) {
    std::string bytes(static_cast<size_t>(random.integer(1, kLongestGarbage)), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.integer(0, 255));
    // Half of it begins as JSON would, to get past a first glance.
    if (random.integer(0, 1) == 1) bytes.front() = '{';
    return bytes;
}

}  // namespace

// There is no default case, so a compiler that checks switches over enums can point out a kind
// added without a name. The "?" is left for a value outside the enum.
const char* nameOf(BadAnswer answer) {
    switch (answer) {
        case BadAnswer::Forbidden: return "403";
        case BadAnswer::ServerError: return "500";
        case BadAnswer::Garbage: return "garbage";
        case BadAnswer::Mistyped: return "mistyped JSON";
        case BadAnswer::OtherShape: return "JSON of another shape";
        case BadAnswer::Garbled: return "garbled";
        case BadAnswer::Cut: return "cut";
        case BadAnswer::Late: return "late";
        case BadAnswer::Never: return "never";
    }
    return "?";
}

// The server also answers on paths that no code of the game asks, and these leave them out:
// "/api/activity", "/api/experiment", "/api/generalPuzzle/*/data", "/api/user/quantile" and
// "/files/events/*".
const std::vector<ServerPath>& serverPaths() {
    // Built at the first call and kept until the program ends, so references to its rows stay
    // valid. Fields that a row leaves out take the defaults of `ServerPath`: the "/api/event" row
    // needs no extra step, no cleared caches and no fallback. The bodies are well-formed JSON, so
    // they get past a parser and test the reading of single values. 1e300, for one, fits a double
    // but lies far beyond any 64-bit integer.
    static const std::vector<ServerPath> paths = {
        {"/api/user/register", R"({"id": "7", "token": 12, "type": []})", true},
        {"/api/user/extInfo", R"({"ret": "0", "payload": 1e300})", false, ExtraStep::PushToken},
        {"/api/user/installRef", R"({"ret": "0", "payload": 1e300})", false, ExtraStep::InstallReferrer},
        {"/api/user/bind*", R"({"id": 1e300, "token": [], "type": "guest"})", false, ExtraStep::SignIn},
        {"/api/user", R"({"ret": []})", false, ExtraStep::DeleteAccount},
        {"/api/accountData/v2",
         R"({"payload": {"finishIdx": 1e300, "coin": "9", "hint": -1e300, "mainline": {"1": 2}}})", false,
         ExtraStep::SignIn},
        {"/api/bonus/consume/*",
         R"({"payload": {"status": 0, "rewards": [{"type": "HINT", "count": 1e300}, {"type": 7, "count": "3"}]}})"},
        {"/api/event", R"({"ret": "ok", "payload": [1e300]})"},
        {"/api/puzzles/default",
         R"({"payload": {"puzzles": [{"id": 1e300, "resource": 7, "resourceMD5": []}, 5, {"id": "2"}]}})"},
        {"/api/puzzles/dataWithPatch/*", R"({"payload": {"patch": {"resource": 1e300, "resourceMD5": {}}}})",
         false, ExtraStep::PlayUpdated},
        {"/api/online_release/*",
         R"({"payload": {"lastestVersion": 1e300, "patch": [], "dataVersion": "2", "resource": {}}})"},
        {"/api/checkUpdate", R"({"result": {"id": 1e300, "title": 5, "msg": [], "buttons": {"a": 1}}})"},
        {"/api/feedback", R"({"ret": [], "payload": "x"})", false, ExtraStep::RateTheGame},
        {"/api/v2/feedbackinsert", R"({"ret": "0"})", false, ExtraStep::SendFeedback},
        {"/api/v1/token", R"({"ret": 0, "data": {"token": 5}})", false, ExtraStep::SendFeedback},
        {"/api/v1/preUpload", R"({"ret": "41104", "data": {"url": []}})", false, ExtraStep::SendFeedback},
        {"/api/v1/upload", R"({"ret": [], "data": {"url": 1e300}})", false, ExtraStep::SendFeedback},
        {"/files/levels/*", R"({"payload": 1e300})", false, ExtraStep::PlayUpdated, true},
        {"/files/thumbnails/*", R"({"payload": 1e300})", false, ExtraStep::None, true},
        {"/files/releases/*", R"({"payload": 1e300})", false, ExtraStep::None, true, "/patches/releases/*"},
        {"/files/challenge/*", R"({"payload": 1e300})", false, ExtraStep::CoinHunt, true},
        {"/patches/levels/*", R"({"payload": 1e300})", false, ExtraStep::PlayUpdated},
        {"/patches/releases/*", R"({"payload": 1e300})"},
    };
    return paths;
}

// Each case sets a single field and leaves the rest at the defaults of `server::Fault`. The
// generator is drawn from for `Garbage` and `OtherShape` alone; the other kinds leave its sequence
// where it was.
server::Fault faultOf(const ServerPath& path, BadAnswer answer, engine::Random& random) {
    switch (answer) {
        case BadAnswer::Forbidden: return {.status = kForbidden};
        case BadAnswer::ServerError: return {.status = kServerError};
        case BadAnswer::Garbage: return {.body = garbage(random)};
        case BadAnswer::Mistyped: return {.body = path.mistyped};
        // Both bounds can be drawn, hence the minus one: nine shapes give the indexes 0 to 8. The
        // path plays no part in the choice.
        case BadAnswer::OtherShape:
            return {.body = kOtherShapes[random.integer(0, static_cast<int>(std::size(kOtherShapes)) - 1)]};
        case BadAnswer::Garbled: return {.damage = server::Damage::Garbled};
        case BadAnswer::Cut: return {.damage = server::Damage::Cut};
        // Both are the same fault here. When a held answer is let go is up to the caller, who must
        // tell the two apart by the `BadAnswer` itself.
        case BadAnswer::Late:
        case BadAnswer::Never: return {.held = true};
    }
    // Reached just by a value outside the enum, which gets a fault with every field at its
    // default.
    return {};
}

}  // namespace soak
