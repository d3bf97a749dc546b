/*
 * Walks the player through the pages by means of `page`, which the star and page buttons check
 * before they act, so a page that is still shrinking away ignores taps. A star sets `starCount`;
 * the full number leads to rate(), fewer to the comment page, whose submit() brings the thank page
 * once the game server's request has ended. findStars has to run for a new page before redoLayout,
 * which paints the buttons held in `_stars`. rate, later and finish each notify the caller before
 * they dismiss.
 */
#include "framework/feedback/RateUsDialog.h"

#include <nlohmann/json.hpp>

#include "bridge/Links.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "framework/AppHooks.h"
#include "framework/ads/BaseAdManager.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/feedback/FeedbackDialog.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/online/NetworkUtils.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr int kResultDone = 0;
constexpr int kResultLater = 1;
constexpr int kStarTotal = 5;
/// Four stars read as a near miss, fewer as a complaint.
constexpr int kHighStars = 4;
// For the game server; the feedback report cuts its own copy further.
constexpr size_t kLongestComment = 2000;
// Equal to kExitSeconds, so a page starts to pop in when the one before it has shrunk away.
constexpr float kPageDelay = 0.2f;
constexpr float kStoreDelay = 0.2f;
constexpr float kBackdropSeconds = 0.15f;
constexpr float kExitSeconds = 0.2f;
constexpr char kStoreKey[] = "rate_app";
constexpr char kCommentPath[] = "feedback";

/// Whether a comment may go to the feedback service. One that is on its way, or has arrived, holds back
/// further ones until the next dialog opens: every `init` allows them again.
bool gRateReportAllowed = true;

Json starsParam(int stars) {
    return {{"stars", stars}};
}

void openStoreReview() {
    if (auto* ads = exp::BaseAdManager::getInstance()) ads->setJumpToStoreToRate();
    zumbra::rateInApp();
}

}  // namespace

// The helper is borrowed and used again at submit, so it must outlive the dialog. The options are
// stored before the base class starts, since makeContent reads the opacity and the first layout
// from them.
bool RateUsDialog::init(FeedbackHelperBase* helper, const RateUsDialogOption& option, float delay) {
    feedbackHelper = helper;
    _option = option;
    gRateReportAllowed = true;
    return DialogBase::init(delay);
}

void RateUsDialog::makeContent() {
    _bgOpacity = _option.bgOpacity;
    _content = makeAuto<Node>();
    showGreet();
    app::reportEvent("Rate_show");
}

// ---- Pages

void RateUsDialog::showGreet() {
    _greetPage = makeNodeWithXml(this, _option.greetLayout);
    if (!_greetPage) return;
    findStars(_greetPage, &RateUsDialog::onGreetStar);
    onButton(_greetPage, "btn_close", kGreet, &RateUsDialog::later);
}

void RateUsDialog::showComment() {
    // Set first, so the greet page's buttons do nothing while it shrinks.
    page = kComment;
    _commentPage = makeNodeWithXml(this, _option.commentLayout);
    hide(_greetPage);
    if (!_commentPage) return;
    show(_commentPage, kPageDelay);
    findStars(_commentPage, &RateUsDialog::onCommentStar);
    onButton(_commentPage, "btn_close", kComment, &RateUsDialog::later);
    onButton(_commentPage, "btn_submit", kComment, &RateUsDialog::submit);
    redoLayout();
}

void RateUsDialog::showThank() {
    page = kThank;
    _thankPage = makeNodeWithXml(this, _option.thankLayout);
    hide(_commentPage);
    _stars.clear();
    if (!_thankPage) return;
    show(_thankPage, kPageDelay);
    onButton(_thankPage, "btn_ok", kThank, &RateUsDialog::finish);
}

void RateUsDialog::findStars(Node* root, void (RateUsDialog::*onStar)(int)) {
    _stars.clear();
    for (int n = 1; n <= kStarTotal; ++n) {
        auto* star = findChildById<FlatButton>(root, formatText("star_%d", n));
        if (!star) continue;
        _stars.push_back(star);
        // Handlers get a zero-based index: "star_4" passes 3, and they add the one back.
        star->setCallBack([this, onStar, index = n - 1] { (this->*onStar)(index); });
    }
}

void RateUsDialog::onButton(Node* root, const char* id, Page onPage, void (RateUsDialog::*action)()) {
    auto* button = findChildById<FlatButton>(root, id);
    if (!button) return;
    button->setCallBack([this, onPage, action] {
        if (page == onPage) (this->*action)();
    });
}

void RateUsDialog::redoLayout() {
    for (size_t i = 0; i < _stars.size(); ++i) {
        _stars[i]->setIcon(static_cast<int>(i) < starCount ? _option.starSelectedIcon
                                                           : _option.starUnselectedIcon);
    }
    // Five stars have no texts of their own, as the dialog then closes.
    if (page != kComment || starCount >= kStarTotal || !_commentPage) return;
    const bool high = starCount == kHighStars;
    // Four stars give "ZUMBRA_RATE_US_V2_HIGH_STAR_TITLE", two give
    // "ZUMBRA_RATE_US_V2_LOW_STAR_TITLE".
    const auto text = [high](const char* what) {
        return L_STR(formatText("ZUMBRA_RATE_US_V2_%s_STAR_%s", high ? "HIGH" : "LOW", what));
    };
    if (auto* title = findChildById<Label>(_commentPage, "title")) {
        title->setText(text("TITLE"));
        // The layout gives the title the room that it has, as the box that holds it.
        if (Node* box = title->parent()) shrinkToWidth(title, box->contentSize().width);
    }
    if (auto* desc = findChildById<Label>(_commentPage, "desc")) desc->setText(text("DESC"));
    if (auto* box = findChildById<EditBox>(_commentPage, "editbox")) box->setPlaceholder(text("HOLDER"));
}

// ---- Choices

void RateUsDialog::onGreetStar(int index) {
    if (page != kGreet) return;
    starCount = index + 1;
    if (starCount == kStarTotal) {
        rate();
    } else {
        showComment();
    }
    // For five stars this is the call that lights them, while the dialog closes.
    redoLayout();
}

void RateUsDialog::onCommentStar(int index) {
    if (page != kComment) return;
    starCount = index + 1;
    // Raising the rating to five here skips the comment, and whatever was typed is not sent.
    if (starCount == kStarTotal) rate();
    redoLayout();
}

void RateUsDialog::rate() {
    app::reportEvent("Rate_submit", starsParam(starCount));
    // On the scene, so that it still comes once the dialog has gone.
    if (Scene* scene = Director::shared().activeScene()) {
        scene->scheduleOnce(kStoreKey, kStoreDelay, openStoreReview);
    }
    notifyCallback(kResultDone);
    dismiss();
}

void RateUsDialog::later() {
    app::reportEvent("Rate_later");
    notifyCallback(kResultLater);
    dismiss();
}

void RateUsDialog::finish() {
    notifyCallback(kResultDone);
    dismiss();
}

// Takes a copy, because the report shortens the text in place.
Json RateUsDialog::generateFeedbackMessage(std::string text) {
    return FeedbackDialog::generateFeedbackMessage(feedbackHelper, {}, text, "");
}

void RateUsDialog::submit() {
    const auto* box = findChildById<EditBox>(_commentPage, "editbox");
    const std::string text = truncated(box ? box->text() : "", kLongestComment);
    // Sent even without a text, so the stars still go to the game server; the report below needs
    // one.
    const Json body = {{"star", starCount}, {"content", text}};
    exp::LoadingLayer::show("", 0);

    if (gRateReportAllowed && !text.empty() && feedbackHelper) {
        const Json report = generateFeedbackMessage(text);
        gRateReportAllowed = false;
        // The reply touches only the file's flag and so may come after the dialog is gone. A
        // failure allows another report.
        FeedbackDialog::POST(kFeedbackUrl, report,
                             [](bool ok, const std::string&) { gRateReportAllowed = !ok; });
    }
    // The dialog may be gone before the answer comes. The loading layer must then be taken down
    // from here, or it would stay up.
    WeakPtr<RateUsDialog> weak(this);
    NetworkUtils::POST(kCommentPath, body, [weak](bool ok, const std::string&) {
        if (RateUsDialog* dialog = weak.get()) {
            dialog->onCommentPosted(ok);
        } else {
            exp::LoadingLayer::dismiss();
        }
    });
}

// A failed post still leads to the thank page; only the event is left out.
void RateUsDialog::onCommentPosted(bool ok) {
    if (ok) app::reportEvent("Rate_submit", starsParam(starCount));
    showThank();
    exp::LoadingLayer::dismiss();
}

// ---- Animations

void RateUsDialog::show(Node* root, float delay) {
    if (!root) return;
    root->stopAllActions();
    root->setScale(0);
    root->runAction(act::sequence(act::delay(delay), act::show(), act::scaleTo(0, 0.2f),
                                  act::scaleTo(0.16f, 1.15f), act::scaleTo(0.16f, 1.0f)));
}

void RateUsDialog::hide(Node* root) {
    if (!root) return;
    root->stopAllActions();
    root->runAction(act::sequence(act::scaleTo(kExitSeconds, 0.0f), act::hide()));
}

void RateUsDialog::showEnterAnimation(float delay) {
    show(_greetPage, delay);
    setOpacity(0);
    runAction(act::sequence(act::delay(delay), act::fadeTo(kBackdropSeconds, _bgOpacity)));
}

void RateUsDialog::showExitAnimation() {
    if (_greetPage && _greetPage->isVisible()) hide(_greetPage);
    if (_commentPage && _commentPage->isVisible()) hide(_commentPage);
    if (_thankPage) hide(_thankPage);
    // Takes as long as the pages need to shrink, so they are gone when the dialog removes itself.
    runAction(act::sequence(act::fadeOut(kExitSeconds), act::removeSelf()));
}

}  // namespace qelvar
