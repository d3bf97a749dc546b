/*
 * Reads values out of a received request, and reports what is absent or unusable as empty or null
 * instead of throwing.
 */
#include "server/Request.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

/// Copying and writing a value recurse, so its depth must not be the sender's choice.
constexpr int kDeepestJson = 64;

// A name that is absent and one with an empty value look the same to the caller.
std::string valueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

}  // namespace

std::string lowerCase(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain char may have.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string Request::header(std::string name) const {
    return valueOf(headers, lowerCase(std::move(name)));
}

std::string Request::parameter(const std::string& name) const {
    return valueOf(query, name);
}

std::string Request::sessionToken() const {
    return header("X-ZQB-SESSION-TOKEN");
}

Json Request::json() const {
    bool tooDeep = false;
    const auto isShallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // Once set, this stays set, so everything after it is discarded too.
        tooDeep |= depth > kDeepestJson;
        return !tooDeep;
    };
    Json value = Json::parse(body, isShallow, false);
    // Discarding leaves no parse error behind, so the flag is checked as well.
    if (tooDeep || value.is_discarded()) return nullptr;
    return value;
}

}  // namespace server
