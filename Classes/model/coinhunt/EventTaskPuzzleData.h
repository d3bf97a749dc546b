#pragma once

#include <string>
#include <vector>

#include "Classes/model/coinhunt/EventTaskPuzzle.h"
#include "Classes/model/daily/GenerateDetail.h"
#include "Classes/model/levels/PuzzleData.h"

/// One coin hunt: coins of a few values, hidden in a random quarter of a won picture, to be found within a
/// minute. Those worth more sit where something half covers them, as far as the picture allows; the rest are
/// scattered over a grid of the quarter. Engine thread only.
class EventTaskPuzzleData : public engine::RefCounted {
public:
    EventTaskPuzzleData();

    /// Takes the task's table of coins.
    void setEventTask(EventTaskPuzzle* task);
    /// Hides the coins in the picture, whose frames must be in the shared cache for its items to hide any.
    /// Does nothing without a picture or without coins to hide.
    void generatePuzzle(PuzzleData* picture);

    /// What one coin of this look is worth; 0 for a look that is no coin.
    int getItemValue(const std::string& picture) const;
    /// The middle of the window, where the camera starts.
    engine::Vec2 getStartPoint() const { return window.center(); }

    engine::RefPtr<EventTaskPuzzle> eventTask;
    /// Set when the hunt was introduced before it was loaded.
    bool startDialogShown = false;
    /// Seconds.
    int countdown = 60;
    float scale = 1.8f;
    float minScale = 1.0f;
    /// The part of the picture that is played on.
    engine::Rect window;
    /// One per row of the table. The coins point into it, so it is not changed once they exist.
    std::vector<TreasureImageData> coinImages;
    /// One per look that was placed.
    TreasureList coins;
    std::vector<GenerateDetail> coinTable;
};
