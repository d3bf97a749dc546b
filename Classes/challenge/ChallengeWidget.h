#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace engine {
class Label;
}

namespace qelvar {
class FlatButton;
class UrlSprite;
}  // namespace qelvar

class ChallengePuzzle;

/// A card of a collection's list: the challenge's thumbnail with a lock while its picture is not finished, a
/// medal once it is won, and Play or Retry in between. It is bound to one challenge after another.
class ChallengeWidget : public engine::Widget {
public:
    bool init();

    void bindData(ChallengePuzzle* challenge);
    /// The card after the last challenge, which takes no touches.
    void bindComingSoon();

    /// The medal of a first win comes to the middle of the screen, and flies into its card.
    void showMedalAnimation();

    /// What a tap on an open or won challenge does.
    std::function<void()> playCallback;

protected:
    void showNormalLook() override;
    void showPressedLook() override;

private:
    void onClick() override;
    void flyMedalHome(engine::Node* home, engine::Vec2 place);

    // Descendants, from the layout.
    qelvar::UrlSprite* _thumbnail = nullptr;
    engine::Node* _lock = nullptr;
    engine::Node* _medal = nullptr;
    engine::Label* _comingSoonLabel = nullptr;
    qelvar::FlatButton* _playButton = nullptr;
    qelvar::FlatButton* _retryButton = nullptr;

    engine::RefPtr<ChallengePuzzle> _challenge;
};
