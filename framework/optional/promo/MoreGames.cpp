#include "framework/optional/promo/MoreGames.h"

#include <unordered_map>
#include <utility>

#include "framework/AppHooks.h"

namespace qelvar {
namespace {

const std::string kSource = "trovix";
const std::string kMedium = "crosspromo";

const std::unordered_map<int, Product> kProducts = {
    {kMoreGameTileTrail,
     {kMoreGameTileTrail, "4810273569", "com.harvex.tiletrail", "512384907", kSource, kMedium,
      "fb730145829364"}},
    {kMoreGameWordMeadow,
     {kMoreGameWordMeadow, "4810273570", "com.harvex.wordmeadow", "512384918", kSource, kMedium,
      "fb730145829375"}},
    {kMoreGameColorKiln,
     {kMoreGameColorKiln, "4810273581", "com.harvex.colorkiln", "512384929", kSource, kMedium,
      "fb730145829386"}},
    {kMoreGameSudokuHarbor,
     {kMoreGameSudokuHarbor, "4810273592", "com.harvex.sudokuharbor", "512384930", kSource, kMedium, ""}},
    {kMoreGameMahjongLantern,
     {kMoreGameMahjongLantern, "4810273603", "com.harvex.mahjonglantern", "512384941", kSource, kMedium,
      "fb730145829397"}},
    {kMoreGameSolitaireBreeze,
     {kMoreGameSolitaireBreeze, "4810273614", "com.harvex.solitairebreeze", "512384952", kSource, kMedium,
      "fb730145829408"}},
    {kMoreGameJigsawAtlas,
     {kMoreGameJigsawAtlas, "4810273625", "com.harvex.jigsawatlas", "512384963", kSource, kMedium,
      "fb730145829419"}},
    {kMoreGameBubbleOrchard,
     {kMoreGameBubbleOrchard, "4810273636", "com.harvex.bubbleorchard", "512384974", kSource, kMedium,
      "fb730145829420"}},
};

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
