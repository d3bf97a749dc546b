#pragma once

// Asks for a rating in stars. Five send the player to the store's review; fewer ask for a comment, which goes
// to the game server and, when there is one, to the feedback service as a report. Three pages (greet,
// comment, thank) pop in and out inside one dialog; only its buttons close it.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialogs/DialogBase.h"
#include "framework/util/Json.h"

namespace qelvar {

class FeedbackHelperBase;
class FlatButton;

struct RateUsDialogOption {
    uint8_t bgOpacity = 128;
    std::string starSelectedIcon = "rate/star_sel.png";
    std::string starUnselectedIcon = "rate/star_unsel.png";
    std::string greetLayout = "layout/rate/rate_greet.xml";
    std::string commentLayout = "layout/rate/rate_comment.xml";
    std::string thankLayout = "layout/rate/rate_thank.xml";
};

/// Closes with 0 once the player has rated or sent a comment, and with 1 for later.
class RateUsDialog : public DialogBase {
public:
    /// Without a helper, a comment goes to the game server alone.
    bool init(FeedbackHelperBase* helper, const RateUsDialogOption& option, float delay);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;
    virtual void showComment();

    void showGreet();
    void showThank();
    void redoLayout();
    void rate();
    void later();
    Json generateFeedbackMessage(std::string text);

    void show(engine::Node* root, float delay);
    void hide(engine::Node* root);

private:
    enum Page { kGreet = 0, kComment = 1, kThank = 2 };

    void findStars(engine::Node* root, void (RateUsDialog::*onStar)(int));
    void onGreetStar(int index);
    void onCommentStar(int index);
    void submit();
    void onCommentPosted(bool ok);
    /// Wires a button that works on this page alone.
    void onButton(engine::Node* root, const char* id, Page onPage, void (RateUsDialog::*action)());
    void finish();

    RateUsDialogOption _option;
    FeedbackHelperBase* feedbackHelper = nullptr;
    int32_t starCount = 0;
    int32_t page = kGreet;
    engine::Node* _greetPage = nullptr;
    engine::Node* _commentPage = nullptr;
    engine::Node* _thankPage = nullptr;
    std::vector<FlatButton*> _stars;
};

}  // namespace qelvar
