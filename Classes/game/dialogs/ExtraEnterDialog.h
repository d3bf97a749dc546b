#pragma once

#include <string>

#include "framework/dialogs/DialogBase.h"

/// Introduces an extra round with its name and medal, and closes by itself. Once it has been up for a second,
/// a tap beside it closes it sooner.
class ExtraEnterDialog : public qelvar::DialogBase {
public:
    /// The round is 1 or 2, and the title its name in the player's language.
    bool init(int round, const std::string& title, float delay);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    void addStarsBeside(const engine::Node& title);

    int _round = 0;
    std::string _title;
};
