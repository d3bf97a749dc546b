#pragma once

#include <string>

#include "Classes/game/dialogs/GameStartDialog.h"

/// Invites the player to today's daily rounds. Its picture and tags change in the festival windows. It
/// reports `Start` or `Later`, once.
class DailyTaskStartDialog : public GameStartDialog {
public:
    enum Result { Start = 0, Later = 1 };

    ~DailyTaskStartDialog() override;

protected:
    void makeContent() override;
    std::string getTitle() override;
    std::string getContext() override;
    void unloadResources() override;

private:
    void bindStartButton(qelvar::FlatButton* start);
    void makeLaterButton();
    void addTags(qelvar::FlatButton* start, const std::string& first, const std::string& second);
    void close(Result result, const char* event);

    /// The texture to drop when the dialog leaves.
    std::string _headerPicture;
};
