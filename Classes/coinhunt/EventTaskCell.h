#pragma once

#include "Classes/model/coinhunt/EventTaskPuzzle.h"
#include "Classes/ui/TabListCell.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine

namespace qelvar {
class CountDownController;
class FlatButton;
class SpineAnimation;
}  // namespace qelvar

/// A card of the coin-hunt list: the task's picture and title, with a Play button while it is open and the
/// time until it opens while it is closed, which turns into the button when it runs out. Or the card that
/// promises more. It keeps the parts that it has once needed.
class EventTaskCell : public TabListCell {
public:
    /// Does nothing for null or the task it already shows.
    void bind(EventTaskPuzzle* task);
    /// Takes no touches.
    void bindComingSoon();
    /// Shows the task as open or closed, as it is now.
    void updateStatus();

private:
    void onEventTaskOpened();
    void onEventTaskClosed();
    void makeOverlay();
    void showTitle();
    void makeClosedGroup();
    /// Places the clock by its corner, and gives its right edge.
    static float placeClock(qelvar::SpineAnimation* clock);

    engine::RefPtr<EventTaskPuzzle> _task;
    // Children, made when first needed.
    engine::Node* _overlay = nullptr;
    engine::NineSlice* _titleBackground = nullptr;
    engine::Label* _titleLabel = nullptr;
    engine::Label* _comingSoonLabel = nullptr;
    qelvar::FlatButton* _playButton = nullptr;
    engine::Node* _closedGroup = nullptr;
    qelvar::CountDownController* _countDown = nullptr;
};
