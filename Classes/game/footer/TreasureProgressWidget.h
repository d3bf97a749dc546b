#pragma once

#include "Classes/model/levels/TreasureData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/skeleton/SpineAnimation.h"

class ChallengePuzzleData;

/// The tile of one kind of hidden object: its picture, and below it how many are found, or a tick once all
/// are. The node is named by the kind's image id. The level that owns the kind must outlive its use.
class TreasureProgressWidget : public engine::Widget {
public:
    /// It never fails: without a frame in `frames`, the tile has no picture. In a challenge, the picture is
    /// the object's skeleton from the collection's pack.
    bool init(engine::SpriteFrameCache* frames, const TreasureData* kind, int found,
              ChallengePuzzleData* challenge = nullptr);

    /// As the player reads it.
    std::string getDisplayName() const { return _kind->image ? _kind->image->name : std::string(); }
    /// It goes by the finds that have arrived, not those in flight.
    bool isComplete() const { return _found >= _total; }

    /// Counts one more.
    void onFound();
    /// The tick is simply there at the first call, and is drawn anew at each later one.
    void showDoneIcon();

private:
    void makePicture(const engine::SpriteFrameCache& frames);
    void makeFigure(ChallengePuzzleData& challenge);
    void makeDoneBadge();
    std::string countText() const;

    const TreasureData* _kind = nullptr;
    int _total = 0;
    int _found = 0;

    // Descendants. A tile that starts complete has no label, and the badge and its tick come when needed.
    engine::Node* _background = nullptr;
    engine::Label* _countLabel = nullptr;
    engine::Node* _doneBadge = nullptr;
    qelvar::SpineAnimation* _tick = nullptr;
};
