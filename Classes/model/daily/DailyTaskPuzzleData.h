#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Classes/model/daily/GenerateDetail.h"
#include "Classes/model/levels/PuzzleSpriteFrameCache.h"
#include "Classes/model/levels/TreasureData.h"
#include "Classes/model/packages/ZipResLoader.h"
#include "engine/core/Geometry.h"
#include "framework/text/Language.h"

class PuzzleData;

/// One day of the daily task as it is played: its four pictures, the round under way, and the theme whose
/// objects every round hides. A round is played in a window of its picture, on the picture's own hiding
/// places. Theme packages come with the app and are copied to the writable folder before they are opened.
/// The names of the objects follow the language. Engine thread only.
class DailyTaskPuzzleData : public engine::RefCounted, public qelvar::LanguageChangeListener {
public:
    DailyTaskPuzzleData();
    ~DailyTaskPuzzleData() override;

    /// Starts at round 0.
    void setPuzzleIds(const std::vector<int>& ids);

    /// Opens the theme's package. False when it is the theme already open, or when the package has no
    /// description.
    bool load(int theme);

    /// Makes `spriteCache` hold the theme's frames, or leaves it null when the package has none.
    void loadTextures();
    void unloadTextures();

    void onLanguageChanged() override;

    /// Chooses the window of the current round on this picture, and the objects hidden in it. False, with
    /// nothing to play, when the picture has no hiding place for them.
    bool generatePuzzle(const PuzzleData* level);

    /// The middle of the window.
    engine::Vec2 getStartPoint() const;
    /// The picture of the current round; -1 when there is none.
    int getNextPuzzeId() const;
    /// The current round is won.
    void onDone() { ++round; }
    bool isAllDone() const { return round >= std::ssize(puzzleIds); }

    // ---- Files

    static std::string getCachedDirectory();
    static std::string getCachedVersionFile();
    /// Empty before a theme is chosen.
    std::string getBuiltInFilePath() const;
    std::string getStorageFilePath() const;
    /// Copies the theme's package out of the assets unless its copy is there.
    void copyBuiltInDataIfNeed() const;

    engine::RefPtr<ZipResLoader> loader;
    /// Null until `loadTextures`.
    engine::RefPtr<PuzzleSpriteFrameCache> spriteCache;
    /// An advertisement let the player into a day gone by.
    bool adUnlocked = false;
    /// Any time in the day that is played.
    std::time_t date = 0;
    /// -1 until a package is opened.
    int theme = -1;
    /// From 0 to 3; -1 until the pictures are set.
    int round = -1;
    /// Those used in the rounds of the day that are won.
    int previousHints = 0;
    std::vector<int> puzzleIds;
    // The zoom at the start of a round, and its least.
    float scale = 1.5f;
    float minScale = 1.0f;
    /// Where on the picture the round is played, in the picture's points.
    engine::Rect window{0, 0, 0, 0};
    /// The theme's objects; `treasures` point into it.
    std::vector<TreasureImageData> images;
    /// Those hidden in the current round.
    TreasureList treasures;
    /// One row for each round: between `min` and `max` kinds, and `count` objects in all.
    std::vector<GenerateDetail> generateDetails;

private:
    /// The package's name, among the assets and in the copies' folder.
    std::string packageName() const;
    void chooseWindow(const PuzzleData& level);
    void chooseKinds(const GenerateDetail& detail);
};
