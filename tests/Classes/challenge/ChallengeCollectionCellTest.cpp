/*
 * Checks which picture a collection's cell shows as packs arrive and the cell is bound anew. The
 * fixture starts with a collection whose pack is not on disk; packArrives writes a real zip, and
 * settle lets the background reads reach the cell. Covers are told apart by their width in pixels,
 * or by the texture's address where the very same one must remain.
 */
#include "Classes/challenge/ChallengeCollectionCell.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/render/Texture.h"
#include "framework/images/UrlSprite.h"
#include "framework/nodes/Factories.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/SilentJava.h"
#include "tests/support/Zips.h"

namespace {

using namespace engine;

struct ChallengeCollectionCellTest : tests::WithSilentJava, tests::AssetsTest {
    // The pack's size of 1 is a placeholder for a file that does not exist yet; packArrives
    // replaces it with the size of the zip that it writes.
    ChallengeCollectionCellTest() {
        collection = makeRef<ChallengeCollection>();
        collection->names = {{"en", "Toy Box"}};
        collection->pack.url = "https://example.test/toys.zip";
        collection->pack.size = 1;
        cell = qelvar::make<ChallengeCollectionCell>(scene, Size{696, 298});
    }

    /// The pack comes in whole, with a cover of this width.
    void packArrives(int coverWidth) {
        Files::shared().createFolder(ChallengeManager::getCacheDir());
        const std::string path = collection->getStorageFile();
        const Bytes cover = tests::pngBytes(*tests::solidImage(coverWidth, 200, tests::kRed));
        tests::writeZip(path, {{"cover.png", std::string(cover.begin(), cover.end())}});
        collection->pack.size = static_cast<int>(Files::shared().size(path));
    }

    /// Until the pack's reads have come back.
    void settle() {
        // The wait comes first: frames run before the worker is done could pass without the
        // results.
        IoWorker::shared().waitUntilIdle();
        runFrames(2);
    }

    // Null has two meanings here: the cell has no UrlSprite child, or its first one has no texture
    // yet.
    Texture* cover() const {
        for (Node* child : cell->children())
            if (auto* image = dynamic_cast<qelvar::UrlSprite*>(child)) return image->texture();
        return nullptr;
    }

    RefPtr<ChallengeCollection> collection;
    ChallengeCollectionCell* cell = nullptr;
};

TEST_F(ChallengeCollectionCellTest, ACoverThatArrivesLaterShowsAtTheNextBindOfTheSameCollection) {
    cell->bind(collection.get());
    settle();
    EXPECT_EQ(cover(), nullptr);

    packArrives(640);
    cell->bind(collection.get());
    settle();
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(cover()->size().width, 640);

    // Once it shows, binding the same collection again leaves the cell as it is.
    Texture* shown = cover();
    // The pointers are compared, not the sizes, because a cover loaded a second time would have
    // the same width.
    cell->bind(collection.get());
    settle();
    EXPECT_EQ(cover(), shown);
}

TEST_F(ChallengeCollectionCellTest, ACoverForACollectionThatTheCellNoLongerShowsIsDropped) {
    packArrives(640);
    cell->bind(collection.get());
    // No frame runs between the two binds, so the result of the first read has yet to be delivered
    // when the cell changes what it shows.
    cell->bindComingSoon();
    settle();
    ASSERT_NE(cover(), nullptr);
    EXPECT_NE(cover()->size().width, 640) << "the card that promises more keeps its own picture";
}

}  // namespace
