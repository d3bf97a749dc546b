#pragma once

#include <string>

#include "framework/dialogs/DialogBase.h"

/// Asks whether the player really wants to leave a game. Only its two buttons close it, each after reporting.
class GameQuitDialog : public qelvar::DialogBase {
public:
    enum Result { Leave = 1, Stay = 2 };

    /// The description may be empty. What it has between `<R>` and `</R>` stands out.
    bool init(const std::string& description);

protected:
    void makeContent() override;

private:
    void bindButton(const char* id, Result result);

    std::string _description;
};
