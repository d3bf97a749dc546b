#pragma once

#include <functional>
#include <vector>

#include "Classes/model/levels/Puzzle.h"
#include "engine/widgets/Widget.h"

namespace engine {
class Label;
}

namespace qelvar {
class QelvarProgressTimer;
class UrlSprite;
}  // namespace qelvar

/// A card of the picture list: a thumbnail and its name, with a lock, a Play button or the rounds' medals. It
/// is bound to one picture after another, and keeps the parts that it has once needed.
class PuzzleWidget : public engine::Widget {
public:
    bool init();

    void bindData(Puzzle* puzzle);
    /// The card after the last picture, which takes no touches.
    void bindComingSoon();

    /// What a click does, unless the picture is locked.
    std::function<void()> callback;

protected:
    void showNormalLook() override;
    void showPressedLook() override;

private:
    engine::Node* addFrame(const std::string& image, engine::Size size);
    void addTitle();

    void setLockedWidgets();
    void setUnlockedWidgets();
    void ensurePlayButton();
    void ensureMedals();
    void setWidgetsVisibility();

    void onCardClick();
    void play();

    /// Null on the card after the last picture.
    engine::RefPtr<Puzzle> _puzzle;

    qelvar::UrlSprite* _picture = nullptr;
    engine::Node* _titleBackground = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Node* _background = nullptr;
    engine::Node* _selectionFrame = nullptr;

    // Made when they are first needed.
    engine::Node* _playButton = nullptr;
    engine::Node* _lockOverlay = nullptr;
    engine::Label* _comingSoonLabel = nullptr;
    std::vector<qelvar::QelvarProgressTimer*> _medalBars;
    std::vector<engine::Node*> _greyMedals;
};
