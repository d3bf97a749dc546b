/*
 * Sets one offer with English and German texts and compares what three languages get from it; with
 * no offer set, or after nullptr, the answer is null.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/UpdateOffer.h"

namespace {

using server::Json;

TEST(UpdateOfferTest, AnOfferIsGivenInTheAskedLanguageOrElseInEnglish) {
    server::UpdateOffer offer;
    EXPECT_TRUE(offer.in("en").is_null());

    offer.set({{"id", 4},
               {"buttons", {{{"action", "update"}}, {{"action", "openUrl"}, {"url", "https://x.y/"}}}},
               {"texts",
                {{"en", {{"title", "New"}, {"msg", "Get it"}, {"buttons", {"Update", "Look"}}}},
                 {"de", {{"title", "Neu"}, {"buttons", {"Aktualisieren"}}}}}}});
    // German is used as it stands, with no English mixed in: it has no "msg", so that key is
    // absent, and its single label goes to the first button, which leaves the second without a
    // title.
    EXPECT_EQ(offer.in("de"), Json::parse(R"({"id": 4, "title": "Neu", "buttons": [
        {"title": "Aktualisieren", "action": "update"}, {"action": "openUrl", "url": "https://x.y/"}]})"));
    EXPECT_EQ(offer.in("fi"), Json::parse(R"({"id": 4, "title": "New", "msg": "Get it", "buttons": [
        {"title": "Update", "action": "update"}, {"title": "Look", "action": "openUrl", "url": "https://x.y/"}]})"));

    offer.set(nullptr);
    EXPECT_TRUE(offer.in("en").is_null());
}

}  // namespace
