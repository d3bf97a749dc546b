#pragma once

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace tests {

/// An EngineTest on the game's own assets, with what every screen counts on loaded: the English texts and
/// the main sheet. The test program must depend on the target `assets`.
class AssetsTest : public EngineTest {
protected:
    explicit AssetsTest(engine::Size frame = {750, 1334});

    /// Also loads the texts and the main sheet again.
    void restartEngine();

    /// The assets in and below a folder that have an extension such as ".xml", sorted.
    std::vector<std::string> findAssets(const std::string& assetFolder, std::string_view extension) const;

private:
    /// These assets are shared by all tests.
    using EngineTest::writeAsset;
};

}  // namespace tests
