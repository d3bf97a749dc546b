/*
 * Checks the table of promoted apps and the store links built from it. Each app type leads to a
 * package name, and that name leads in turn to a Facebook id, which may be empty. Types and names
 * that the table does not know must give an empty text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/AppHooks.h"
#include "framework/optional/promo/MoreGames.h"

namespace {

using namespace qelvar;
using testing::MatchesRegex;

// The number of apps in the table. It has to grow with the table: the loops run from 0 to 7, and 8
// itself is expected to be unknown.
constexpr int kRows = 8;

TEST(MoreGamesTest, EveryAppHasAPackageAndAFacebookIdOfItsOwn) {
    // A set drops duplicates, so two apps with the same package would leave fewer than 8 entries.
    std::set<std::string> packages;
    for (int type = 0; type < kRows; ++type) {
        const std::string package = getProductPackageName(static_cast<kMoreGameProductType>(type));
        EXPECT_THAT(package, MatchesRegex("[a-z]+(\\.[a-z]+)+")) << type;
        packages.insert(package);
        EXPECT_THAT(getFbInfoByPackageName(package), MatchesRegex("(fb[0-9]+)?")) << package;
    }
    EXPECT_EQ(packages.size(), size_t{kRows});
    EXPECT_EQ(getFbInfoByPackageName("com.harvex.tiletrail"), "fb730145829364");
    EXPECT_EQ(getFbInfoByPackageName("com.harvex.sudokuharbor"), "");

    // One below the first type, one just past the last, and one far beyond.
    for (const int type : {-1, kRows, 100})
        EXPECT_EQ(getProductPackageName(static_cast<kMoreGameProductType>(type)), "");
    // Nothing, the start of a known name, and a known name with a character added: only a whole
    // name matches.
    for (const char* unknown : {"", "com.harvex", "com.harvex.tiletrail2"})
        EXPECT_EQ(getFbInfoByPackageName(unknown), "");
}

TEST(MoreGamesTest, AStoreLinkCarriesTheReferralAsOneEncodedValue) {
    // The address already ends in the question mark, so "id=" can follow it directly.
    EXPECT_THAT(kStoreDetailsUrl, MatchesRegex("https://[^/?#]+/store/apps/details\\?"));
    EXPECT_EQ(getMoreGameProductUrl(kMoreGameJigsawAtlas, "home menu&x=1"),
              std::string(kStoreDetailsUrl) +
                  "id=com.harvex.jigsawatlas&referrer=utm_source%3Dtrovix%26utm_medium%3Dcrosspromo"
                  "%26utm_campaign%3Dhome menu&x=1");
    for (int type = 0; type < kRows; ++type) {
        const auto product = static_cast<kMoreGameProductType>(type);
        // With an empty campaign the link ends right after its encoded equals sign. In the fixed
        // part %3D stands for "=" and %26 for "&", which keeps the three settings inside the
        // single referrer parameter.
        EXPECT_EQ(getMoreGameProductUrl(product, ""),
                  std::string(kStoreDetailsUrl) + "id=" + getProductPackageName(product) +
                      "&referrer=utm_source%3Dtrovix%26utm_medium%3Dcrosspromo%26utm_campaign%3D");
    }
}

}  // namespace
