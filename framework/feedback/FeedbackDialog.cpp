/*
 * Builds the form from the helper's layouts, wires its buttons and turns a submit into one posted
 * report. submit() checks the answers and builds the report, then posts it at once or, with
 * pictures attached, asks for a token first; the upload steps lead back to postReport(). The
 * report waits in a member meanwhile, because the picture links join it last. The helper's loading
 * layer goes up on sending and comes down with the reply that ends the attempt.
 */
#include "framework/feedback/FeedbackDialog.h"

#include <regex>

#include "engine/widgets/ListView.h"
#include "framework/AppHooks.h"
#include "framework/feedback/FeedbackHelperBase.h"
#include "framework/feedback/FeedbackItem.h"
#include "framework/feedback/PictureItem.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr int kResultSent = 0;
constexpr int kResultClosed = 1;
/// With fewer rows, all fit and nothing scrolls.
constexpr size_t kRowsForScrollBar = 5;
constexpr size_t kLongestEmail = 100;

bool isEmailAddress(const std::string& text) {
    // Compiled once, on the first call. The whole text must match, so a space anywhere fails, as
    // does a domain without a dot or a local part that begins or ends with one.
    static const std::regex pattern(
        R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(\w([\w-]*\w)?\.)+\w([\w-]*\w)?)");
    return std::regex_match(text, pattern);
}

}  // namespace

bool FeedbackDialog::init(FeedbackHelperBase* helper) {
    // Stored first, because makeContent() uses the helper without a check. A null helper fails
    // before the base is initialised.
    feedbackHelper = helper;
    return helper && DialogBase::init(0);
}

void FeedbackDialog::makeContent() {
    _bgOpacity = feedbackHelper->getBgOpacity();
    const Json params = feedbackHelper->getSkinConfig();
    _content = makeNodeWithXml(nullptr, feedbackHelper->getDialogXml(), params);
    if (!_content) return;

    if (auto* list = findChildById<ListView>(_content, "list")) {
        const std::vector<std::string> labels = feedbackHelper->getLSTROptions();
        const std::vector<std::string>& options = feedbackHelper->getOptions();
        // Options and labels pair up by index, and the shorter list ends the loop, so an option
        // without a label gets no row.
        for (size_t i = 0; i < options.size() && i < labels.size(); ++i) {
            if (auto* row = make<FeedbackItem>(list, feedbackHelper->getDialogItemXml(), params, options[i],
                                               labels[i])) {
                optionItems.push_back(row);
            }
        }
        if (optionItems.size() < kRowsForScrollBar) list->setScrollBarEnabled(false);
    }
    pictureList = findChildById<ListView>(_content, "pic_list");
    if (pictureList) pictureList->setScrollBarEnabled(false);
    // Must follow the lookup of "pic_list", since the call does nothing while pictureList is null.
    setAddPictureBtnVisible(true);
    wireButtons();
    app::reportEvent("Feedback_dialog_show");
}

void FeedbackDialog::wireButtons() {
    if (auto* close = findChildById<FlatButton>(_content, "btn_close")) {
        close->setCallBack([this] {
            notifyCallback(kResultClosed);
            app::reportEvent("Feedback_dialog_close");
            dismiss();
        });
    }
    emailBox = findChildById<EditBox>(_content, "edit_email");
    if (emailBox) emailBox->setDelegate(this);
    if (auto* clear = findChildById<FlatButton>(_content, "btn_clear")) {
        // Hidden while there is nothing to clear; editBoxTextChanged() shows it once the text is
        // not empty.
        clear->setVisible(false);
        clear->setCallBack([this, clear] {
            if (emailBox) emailBox->setText("");
            // Hidden directly, so that this does not depend on setText() reporting the change to
            // the delegate.
            clear->setVisible(false);
        });
    }
    if (auto* send = findChildById<FlatButton>(_content, "btn_submit"))
        send->setCallBack([this] { submit(); });
}

void FeedbackDialog::editBoxTextChanged(EditBox*, const std::string& text) {
    if (auto* clear = findChildById(_content, "btn_clear")) clear->setVisible(!text.empty());
}

void FeedbackDialog::submit() {
    std::vector<std::string> ticked;
    for (const FeedbackItem* row : optionItems) {
        if (row->isSelected()) ticked.push_back(row->getOptionValue());
    }
    if (ticked.empty()) return feedbackHelper->showErrorNoOption();

    const std::string email = emailBox ? emailBox->text() : "";
    // The length is tested before the pattern, so the regular expression runs on 100 characters at
    // most. A layout without an e-mail box counts as an empty address and ends here too.
    if (email.empty() || email.size() > kLongestEmail || !isEmailAddress(email)) {
        feedbackHelper->showErrorNoEmail();
    } else {
        const auto* contentBox = findChildById<EditBox>(_content, "edit_content");
        std::string content = contentBox ? contentBox->text() : "";
        report = generateFeedbackMessage(feedbackHelper, ticked, content, email);
        if (pictureItems.empty()) {
            postReport();
        } else {
            // The reply may come after the form is gone; the weak pointer then yields null and the
            // reply is dropped.
            WeakPtr<FeedbackDialog> weak(this);
            getToken([weak](bool ok, const std::string& text) {
                if (FeedbackDialog* dialog = weak.get()) dialog->onTokenReply(ok, text);
            });
        }
        feedbackHelper->showLoadingLayer(true);
    }
    // Reached for a refused address as well, whereas a submit with nothing ticked has returned
    // above.
    app::reportEvent("Feedback_dialog_submit");
}

void FeedbackDialog::postReport() {
    WeakPtr<FeedbackDialog> weak(this);
    POST(kFeedbackUrl, report, [weak](bool ok, const std::string&) {
        if (FeedbackDialog* dialog = weak.get()) dialog->onReportReply(ok);
    });
}

void FeedbackDialog::onReportReply(bool ok) {
    feedbackHelper->showLoadingLayer(false);
    // The form stays open with its answers, so the player can submit again. Links of pictures that
    // are already uploaded stay in uploadedUrls and are reused.
    if (!ok) return;
    feedbackHelper->showThanks();
    notifyCallback(kResultSent);
    dismiss();
    app::reportEvent("Feedback_dialog_submit_success");
}

}  // namespace qelvar
