#include "framework/optional/promo/MoreGames.h"

#include <unordered_map>
#include <utility>

#include "framework/AppHooks.h"

namespace qelvar {
namespace {

const std::string kSource = "trovix";
const std::string kMedium = "crosspromo";

/// What tells the promoted apps apart; the referral source and medium are the same for all.
struct Row {
    kMoreGameProductType type;
    const char* storeId;
    const char* packageName;
    const char* secondId;
    /// Empty for an app without one.
    const char* facebookId;
};

constexpr Row kRows[] = {
    {kMoreGameTileTrail, "4810273569", "com.harvex.tiletrail", "512384907", "fb730145829364"},
    {kMoreGameWordMeadow, "4810273570", "com.harvex.wordmeadow", "512384918", "fb730145829375"},
    {kMoreGameColorKiln, "4810273581", "com.harvex.colorkiln", "512384929", "fb730145829386"},
    {kMoreGameSudokuHarbor, "4810273592", "com.harvex.sudokuharbor", "512384930", ""},
    {kMoreGameMahjongLantern, "4810273603", "com.harvex.mahjonglantern", "512384941", "fb730145829397"},
    {kMoreGameSolitaireBreeze, "4810273614", "com.harvex.solitairebreeze", "512384952", "fb730145829408"},
    {kMoreGameJigsawAtlas, "4810273625", "com.harvex.jigsawatlas", "512384963", "fb730145829419"},
    {kMoreGameBubbleOrchard, "4810273636", "com.harvex.bubbleorchard", "512384974", "fb730145829420"},
};

std::unordered_map<int, Product> makeProducts() {
    std::unordered_map<int, Product> products;
    for (const Row& row : kRows) {
        products.emplace(row.type, Product(row.type, row.storeId, row.packageName, row.secondId, kSource,
                                           kMedium, row.facebookId));
    }
    return products;
}

const std::unordered_map<int, Product> kProducts = makeProducts();

}  // namespace

Product::Product(int type, std::string storeId, std::string packageName, std::string secondId,
                 std::string referralSource, std::string referralMedium, std::string facebookId)
    : type(type),
      storeId(std::move(storeId)),
      packageName(std::move(packageName)),
      secondId(std::move(secondId)),
      referralSource(std::move(referralSource)),
      referralMedium(std::move(referralMedium)),
      facebookId(std::move(facebookId)) {}

Product::Product(const Product& other) = default;

Product::~Product() = default;

std::string getMoreGameProductUrl(kMoreGameProductType type, const std::string& campaign) {
    const Product& product = kProducts.at(type);
    return kStoreDetailsUrl + ("id=" + product.packageName) + "&referrer=utm_source%3D" +
           product.referralSource + "%26utm_medium%3D" + product.referralMedium + "%26utm_campaign%3D" +
           campaign;
}

std::string getProductPackageName(kMoreGameProductType type) {
    const auto product = kProducts.find(type);
    return product != kProducts.end() ? product->second.packageName : std::string();
}

std::string getFbInfoByPackageName(const std::string& packageName) {
    for (const auto& [type, product] : kProducts) {
        if (product.packageName == packageName) return product.facebookId;
    }
    return {};
}

}  // namespace qelvar
