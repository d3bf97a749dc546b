#pragma once

// The maker's other apps, for an offer of more games: a store link with referral parameters, the package name
// that tells whether an app is installed, and the app's Facebook id. The table is made when the library loads
// and is only read afterwards, so any thread may use it.

#include <string>

namespace qelvar {

/// One row of the table each.
enum kMoreGameProductType {
    kMoreGameTileTrail = 0,
    kMoreGameWordMeadow = 1,
    kMoreGameColorKiln = 2,
    kMoreGameSudokuHarbor = 3,
    kMoreGameMahjongLantern = 4,
    kMoreGameSolitaireBreeze = 5,
    kMoreGameJigsawAtlas = 6,
    kMoreGameBubbleOrchard = 7,
};

/// One promoted app.
struct Product {
    Product(int type, std::string storeId, std::string packageName, std::string secondId,
            std::string referralSource, std::string referralMedium, std::string facebookId);
    Product(const Product& other);
    ~Product();

    int type;
    /// Ten digits.
    std::string storeId;
    std::string packageName;
    /// Nine digits.
    std::string secondId;
    /// The values of utm_source and utm_medium, the same in every row.
    std::string referralSource;
    std::string referralMedium;
    /// "fb" and digits; empty for an app without one.
    std::string facebookId;
};

/// The app's page in the store, with the referral parameters and the campaign, unchanged, as the last of
/// them. The type must be one of the table's.
std::string getMoreGameProductUrl(kMoreGameProductType type, const std::string& campaign);
/// Empty for a type that the table does not have.
std::string getProductPackageName(kMoreGameProductType type);
/// Of the first row with that package name; empty when there is none.
std::string getFbInfoByPackageName(const std::string& packageName);

}  // namespace qelvar
