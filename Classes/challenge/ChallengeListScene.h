#pragma once

#include "Classes/model/challenge/ChallengePuzzle.h"
#include "framework/lists/TableView.h"
#include "framework/scenes/StatefulScene.h"

class ChallengeCollection;
class ChallengeWidget;

/// The screen of one challenge collection: its name over a list of its challenges, two to a row, and a
/// card that promises more. An open challenge starts its timed game; coming back from a first win, its
/// card receives its medal. Back goes to the screen below, once.
class ChallengeListScene : public qelvar::StatefulScene, public qelvar::TableViewDataSource {
public:
    /// With `jumpToOpen`, the list opens at the first challenge that is open and not yet won.
    bool init(ChallengeCollection* collection, bool jumpToOpen);
    bool init(qelvar::SceneState* state) override;
    qelvar::SceneState* getState() override;

    int numOfSections() override { return 1; }
    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    qelvar::TableViewCell* cellAtIndex(int section, int row) override;

    /// Does nothing while the collection's pack is not in place, or when the challenge cannot be read.
    void loadAndStartGame(ChallengePuzzle* challenge);
    void goBack();

    void onKeyPressed(engine::Key, engine::Event&) {}
    void onKeyReleased(engine::Key key, engine::Event& event);

private:
    void bindWidget(ChallengeWidget& widget, int index, const ChallengePuzzle* finishedNow);
    void jumpToOpenChallenge();

    bool _leaving = false;
    /// A child of the layout's root.
    qelvar::TableView* _table = nullptr;
    engine::RefPtr<ChallengeCollection> _collection;
    ChallengePuzzleList _challenges;
};

/// The challenge of the running game once all its items are found; null otherwise.
ChallengePuzzle* getChallengeFinishNow();
