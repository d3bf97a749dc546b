#pragma once

#include "Classes/game/dialogs/GameStartDialog.h"
#include "Classes/model/coinhunt/EventTaskPuzzleData.h"

/// Introduces a coin hunt: in the game, before its clock starts, or on the home screen, where the player may
/// put it off. Reports `Start` or `Later`.
class EventTaskStartDialog : public GameStartDialog {
public:
    enum Way : int { InGame = 0, HomePopup = 1 };
    enum Result : int { Start = 0, Later = 1 };

    bool init(Way way, EventTaskPuzzleData* hunt);

protected:
    std::string getTitle() override;
    std::string getContext() override;
    void makeContent() override;
    void unloadResources() override;

private:
    void addLaterButton();

    Way _way = InGame;
    engine::RefPtr<EventTaskPuzzleData> _hunt;
};
