/*
 * Builds the pack that the challenge tests work with, and the catalogue record that describes it.
 * The record's checksum and size are computed from the bytes passed in, so it matches what packZip
 * returned unless a test stores or serves something else.
 */
#include "tests/Classes/model/challenge/ChallengeFixtures.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "framework/util/Md5.h"
#include "tests/support/Levels.h"
#include "tests/support/Pictures.h"
#include "tests/support/Skeletons.h"

using namespace engine;

namespace tests {

ZipEntries packEntries() {
    const auto image = [](Color color) { return std::string(asText(pngBytes(*solidImage(8, 8, color)))); };
    const Json looks = {{"img", "dot.png"},
                        {"atlas", "items.atlas"},
                        {"t", {{{"i", "bee"}, {"n", "Bee"}, {"a", "items.atlas"}, {"s", "bee.json"}}}}};
    return {{"cover.png", image(kGreen)},
            {"progress_bg.png", image(kBlue)},
            {"dot.png", image(kRed)},
            {"items.atlas", kDotAtlas},
            {"bee.json", kDotSkeleton},
            {"treasures.bin", packed(looks)},
            {"sfx_config", packed({{"bee", "buzz"}, {"lost", "gone"}, {"escape", "../../outside"}})},
            {"sfx/buzz.mp3", "ID3"}};
}

std::string packZip() {
    // writeZip writes to a path, so the bytes take a detour through a file. It is removed before
    // returning, so that it does not turn up when a test lists the folder.
    const std::string path = Files::shared().writablePath() + "pack-under-test.zip";
    writeZip(path, packEntries());
    // Copies the text out of the temporary that read returned, which is gone after this line.
    std::string bytes(asText(*Files::shared().read(path)));
    Files::shared().remove(path);
    return bytes;
}

Json collectionRecord(int id, const std::string& url, std::string_view pack) {
    return {{"id", id},
            {"name", {{"en", "Forest"}, {"de", "Wald"}}},
            {"attr",
             {{"resource", {{"url", url}, {"md5", qelvar::computeMD5(pack)}, {"size", pack.size()}}},
              {"desc", {{"en", "Find %d objects in %d seconds"}}}}}};
}

}  // namespace tests
