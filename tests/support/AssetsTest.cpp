/*
 * Points the test engine at the built assets and loads the texts and main sheet anew at each
 * restart of the engine.
 */
#include "tests/support/AssetsTest.h"

#include <algorithm>
#include <filesystem>

#include "desktop/host/BuildFolder.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/text/Strings.h"

namespace tests {

AssetsTest::AssetsTest(engine::Size frame) : EngineTest(frame) {
    config.assetFolder = desktop::buildFolder() + "assets/";
    // The base constructor has already started an engine on its own asset folder, so a second
    // start is needed for the changed path to count.
    restartEngine();
}

void AssetsTest::restartEngine() {
    EngineTest::restartEngine();
    qelvar::loadStrings();
    engine::SpriteFrameCache::shared().addSheetFile("res/main.plist");
}

std::vector<std::string> AssetsTest::findAssets(const std::string& assetFolder,
                                                std::string_view extension) const {
    std::vector<std::string> assets;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(config.assetFolder + assetFolder)) {
        if (entry.path().extension() == extension) {
            assets.push_back(entry.path().lexically_relative(config.assetFolder));
        }
    }
    // Directory iteration has no specified order; sorting keeps results the same between machines.
    std::ranges::sort(assets);
    return assets;
}

}  // namespace tests
