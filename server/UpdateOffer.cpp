/*
 * Keeps the offer with its texts in all languages, and flattens a copy into one language for each
 * call.
 */
#include "server/UpdateOffer.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr char kFallbackLanguage[] = "en";

Json textsFor(const Json& offer, const std::string& language) {
    const Json texts = offer.value("texts", Json::object());
    // Texts are not mixed: a language that lacks a title gets none from the fallback.
    if (texts.contains(language)) return texts[language];
    return texts.value(kFallbackLanguage, Json::object());
}

}  // namespace

void UpdateOffer::set(Json offer) {
    const std::lock_guard lock(_mutex);
    _offer = std::move(offer);
}

Json UpdateOffer::in(const std::string& language) const {
    Json offer;
    {
        // Held just for the copy, so the rest works on private data.
        const std::lock_guard lock(_mutex);
        offer = _offer;
    }
    if (!offer.is_object()) return offer;

    const Json texts = textsFor(offer, language);
    offer.erase("texts");
    for (const char* key : {"title", "msg"}) {
        if (texts.contains(key)) offer[key] = texts[key];
    }
    const Json titles = texts.value("buttons", Json::array());
    Json& buttons = offer["buttons"];
    // Titles pair with buttons by position, and surplus ones on either side are left alone.
    for (size_t i = 0; i < buttons.size() && i < titles.size(); ++i) buttons[i]["title"] = titles[i];
    return offer;
}

}  // namespace server
