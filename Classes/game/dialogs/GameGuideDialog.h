#pragma once

#include <string>

#include "framework/dialogs/DialogBase.h"

namespace qelvar {
class SpineAnimation;
}

/// One page that shows how a mode's rewards are won. Any tap closes it, and it reports nothing.
class GameGuideDialog : public qelvar::DialogBase {
public:
    enum Type : int { Daily, CoinRush };

    bool init(Type type);

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void addRewardPart();
    void addModePart();
    void addPicture(const std::string& file);
    /// Stacks the node on what the panel holds already. Null is ignored.
    void addChildToPanel(engine::Node* node, float margin);
    float stackHeight() const;
    void placePanel();

    Type _type = Daily;
    engine::Node* _panel = nullptr;
    qelvar::SpineAnimation* _arrow = nullptr;
};
