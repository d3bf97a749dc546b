#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/model/levels/AnimationData.h"
#include "Classes/model/levels/LevelCaches.h"
#include "Classes/model/levels/Puzzle.h"
#include "Classes/model/levels/Scenery.h"
#include "Classes/model/levels/TreasureData.h"
#include "Classes/model/packages/ZipResLoader.h"
#include "framework/text/Language.h"

/// The level of one picture, as its package describes it (see docs/formats/levels.md). What is missing or
/// cannot be read keeps its default. The names of its hidden objects follow the language. Engine thread only.
class PuzzleData : public engine::RefCounted, public qelvar::LanguageChangeListener {
public:
    /// In the level's package: its description, and the folder of its skeletons and their atlases.
    static constexpr char kDescriptionEntry[] = "data.bin";
    static constexpr char kSkeletonFolder[] = "spine/";

    using Done = std::function<void(bool ok)>;

    PuzzleData();
    /// Leaves the textures loaded.
    ~PuzzleData() override;

    /// Reads the description and the names, and drops the hidden objects that have no look or no place.
    void load(const std::string& zipPath);
    void onLanguageChanged() override;

    /// Loads every image and sprite sheet into the shared caches, one file at a time, in place of those of
    /// any other level. `done` is called once: at once for a package with none, which counts as a failure,
    /// and else in a later frame. Being unloaded or displaced meanwhile is a failure too, and none leaves
    /// anything loaded.
    void loadTextures(const Done& done);
    /// Never touches those of a level that was loaded since.
    void unloadTextures();

    /// That of `puzzle`; 0 without one.
    int getId() const { return puzzle ? puzzle->id : 0; }
    /// Null before `load`.
    ZipResLoader* getResLoader() const { return _package; }

    /// The round that is played: 0 for the classic one, 1 or 2 for an extra one.
    int getExtraLevel() const { return _extraLevel; }
    /// Any other number stands for the classic round.
    void setExtraLevel(int level);

    /// Where the camera starts.
    engine::Vec2 getStartPoint() const { return _startPoint; }

    /// The number of areas.
    int getGroupCount() const { return static_cast<int>(_requiredCounts.size()); }
    /// The finds that clear this area and all before it. For an area that is not there, the last one's.
    int getRequiredCount(int area) const;

    const std::vector<TreasureImageData>& getTreasureImages() const { return _treasureImages; }
    /// Null when there is none.
    const TreasureImageData* getTreasureImage(const std::string& imageId) const;

    engine::RefPtr<Puzzle> puzzle;
    float width = 0;
    float height = 0;
    // The zoom at the start, and its limits.
    float scale = 1.2f;
    float minScale = 0.5f;
    float maxScale = 3.0f;
    std::vector<TileMapData> tileMaps;
    std::vector<ImageItemData> imageItems;
    std::vector<SpineData> spineGroups;
    /// Those of the classic round.
    TreasureList treasures;
    /// By a sprite's frame name, or by `TreasureData::getAnimationId`.
    std::unordered_map<std::string, engine::RefPtr<AnimationData>> animations;

private:
    friend void from_json(const Json& json, PuzzleData& level);
    class TextureLoad;

    std::vector<std::string> skeletonAtlases() const;

    engine::RefPtr<ZipResLoader> _package;
    int _extraLevel = 0;
    engine::Vec2 _startPoint{0, 0};
    std::vector<int> _requiredCounts;
    /// The entries of the sprite sheets' property lists.
    std::vector<std::string> _sheets;
    /// Hidden objects point into this list.
    std::vector<TreasureImageData> _treasureImages;
    LevelCaches::Claim _claim = 0;
};

void from_json(const Json& json, PuzzleData& level);
