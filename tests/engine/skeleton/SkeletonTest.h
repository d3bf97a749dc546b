/*
 * Gives the skeleton tests a small atlas and two ways to use it. The constructor writes the atlas
 * and its page, load() turns JSON into skeleton data against them, and show() puts a node with
 * that data into the scene at kOrigin.
 */
#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {

/// Has an atlas of plain squares, ten pixels wide, among its assets.
class SkeletonTest : public EngineTest {
protected:
    static constexpr char kAtlasPath[] = "art/squares.atlas";
    static inline const engine::Vec2 kOrigin{200, 200};

    SkeletonTest() {
        writeAsset(kAtlasPath, R"(page squares.png
            region red    0 0 10 10
            region green 10 0 10 10
            region blue  20 0 10 10
            region white 30 0 10 10
            region flag   0 0 20 20  # Red and green above black.
            region crumb 20 0 10 10 trimmed 0 10 60 100)");
        const engine::Color squares[] = {kRed, kGreen, kBlue, engine::kWhite};
        // The colours change every ten columns in the upper half, and the lower half is black, as
        // the regions above expect.
        const auto page = patternImage(
            40, 20, [&](int column, int row) { return row < 10 ? squares[column / 10] : engine::kBlack; });
        writeAsset("art/squares.png", pngBytes(*page));
    }

    engine::RefPtr<engine::SkeletonData> load(std::string_view json) {
        // Each call overwrites the same file. Faulty JSON gives null, which show() passes on to
        // its node.
        writeAsset("figure.json", json);
        return engine::SkeletonData::fromFiles("figure.json", kAtlasPath);
    }

    engine::SkeletonNode* show(std::string_view json) {
        auto* node = scene->add<engine::SkeletonNode>(load(json));
        node->setPosition(kOrigin);
        return node;
    }
};

}  // namespace tests
