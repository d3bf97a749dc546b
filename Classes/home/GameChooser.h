#pragma once

#include "Classes/model/levels/Puzzle.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/util/Json.h"

/// Asks which round of a picture to play, with a card for each that shows its progress. The classic round can
/// always be replayed; a later one is open from the win of the round before it until its own. The result is
/// the round, or `kClosed`.
class GameChooser : public qelvar::DialogBase {
public:
    static constexpr int kClosed = -1;

    /// The badge that numbers the coming classic game. Null without its picture.
    static engine::Node* makeRoundMark(int classicFinishCount);

    bool init(Puzzle* puzzle);

protected:
    void makeContent() override;

private:
    struct Card;

    void fillCard(const Card& card);
    void showWon(const Card& card);
    void showLocked(const Card& card);
    void showPlayable(const Card& card);
    void showClassicWins(const Card& card);
    void coverBannerStrip();

    void notifyThenDismiss(int round);
    void report(const std::string& event, Json params) const;

    engine::RefPtr<Puzzle> _puzzle;
};
