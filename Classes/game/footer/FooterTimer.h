#pragma once

#include "engine/scene/Node.h"

class GameData;
namespace engine {
class Label;
}
namespace qelvar {
class QelvarProgressTimer;
class SpineAnimation;
}  // namespace qelvar

/// The count-down of a timed footer: a bar that runs down with the time left and turns orange at 30 s and
/// red at 10 s, a clock that starts to jump at 10 s, the time in words, and an alarm at 3 s. It lies at the
/// footer's origin; only the game's tick moves it, through `tick`.
class FooterTimer : public engine::Node {
public:
    bool init(GameData* gameData);

    void tick(float seconds);
    /// Takes up the time that the game now allows.
    void revive();

    float getTimeLeft() const { return _timeLeft; }

private:
    void readTimeLeft();
    void showTimeLeft();

    engine::RefPtr<GameData> _gameData;
    float _timeLeft = 0;
    // Children; each is null when its picture is missing.
    qelvar::QelvarProgressTimer* _bar = nullptr;
    qelvar::SpineAnimation* _clock = nullptr;
    engine::Label* _label = nullptr;
};
