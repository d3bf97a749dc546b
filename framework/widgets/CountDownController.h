#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

#include "engine/text/Label.h"

namespace qelvar {

/// An unseen child of a label, which shows in it a time that runs out. It takes over the text when it enters
/// the scene. It counts its own ticks and not the clock's, so it stands still while it is out of the scene.
class CountDownController : public engine::Node {
public:
    /// A new child of the label.
    static CountDownController* create(engine::Node* label);
    bool init() { return true; }

    // Each of these starts a whole interval afresh.
    void setSecondsLeft(float seconds);
    void setEndTime(std::time_t endTime);
    /// The seconds between two ticks; 1 unless set. A negative number is ignored.
    void setRefreshInterval(int seconds);
    /// Above this width the label shrinks to it, at every text it shows; at 0, the default, it takes the room
    /// that its text needs.
    void setMaxWidth(float width);
    void refreshTimer();

    void updateCountDownLabel();

    void onEnter() override;

    /// Called at the tick that shows zero.
    std::function<void()> callback;

private:
    void tick();

    engine::WeakPtr<engine::Label> _label;
    int64_t _secondsLeft = 0;
    int _refreshInterval = 1;
    float _maxWidth = 0;
};

}  // namespace qelvar
