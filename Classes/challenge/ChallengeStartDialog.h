#pragma once

#include "Classes/game/dialogs/GameStartDialog.h"
#include "engine/core/RefCounted.h"

class ChallengePuzzleData;

/// The panel before a challenge: its name, its goal in the collection's own words, and its thumbnail.
class ChallengeStartDialog : public GameStartDialog {
public:
    /// The record has its challenge and its collection.
    bool init(ChallengePuzzleData* record);

protected:
    void makeContent() override;
    std::string getTitle() override;
    /// The description may hold one number for the items to find and then one for the seconds allowed.
    std::string getContext() override;

private:
    /// Fits the picture's frame to the thumbnail's width.
    void narrowFrame();

    engine::RefPtr<ChallengePuzzleData> _record;
};
