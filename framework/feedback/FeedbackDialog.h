#pragma once

// The feedback form: reasons to tick, an e-mail address, a text and up to a few pictures, sent as one report
// with a snapshot of the device and of the player's progress. Whatever is particular to the app comes from
// its `FeedbackHelperBase`, which must outlive the form.

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/widgets/EditBox.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/online/NetworkUtils.h"
#include "framework/util/Json.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace qelvar {

class FeedbackHelperBase;
class FeedbackItem;
class PictureItem;

/// Closes with 0 once the report is accepted, and with 1 from its close button.
class FeedbackDialog : public DialogBase, public engine::EditBoxDelegate {
public:
    bool init(FeedbackHelperBase* helper);

    void onEnter() override;
    void onExit() override;

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    void setAddPictureBtnVisible(bool visible);
    /// Deletes every picture file that the picker has handed over.
    void clearCachedPictures();

    // The upload of the pictures, before the report goes.
    void getToken(ReplyCallback callback);
    void uploadImages(std::function<void(bool)> callback);
    void preUploadImages(std::function<void(bool)> callback);

    /// The report of a form with these answers, signed at this moment. A long content is shortened in place.
    static Json generateFeedbackMessage(FeedbackHelperBase* helper, const std::vector<std::string>& options,
                                        std::string& content, const std::string& email);

    // To the feedback and file services, which take nothing of the game server's header lines.
    static engine::HttpRequest createRequest(const std::string& url, const HeaderMap& headers,
                                             ReplyCallback callback);
    static void POST(const std::string& url, const Json& body, ReplyCallback callback);
    static void rawPost(const std::string& url, const std::vector<std::string>& headerLines,
                        const std::string& body, ReplyCallback callback);

protected:
    void makeContent() override;

private:
    void wireButtons();
    void submit();
    void postReport();
    void onReportReply(bool ok);
    void onPicturePicked(engine::Event& event);
    void addPicture(const std::string& path);
    void removePicture(PictureItem* item);
    void onTokenReply(bool ok, const std::string& text);
    void uploadNext(const std::function<void(bool)>& callback);
    void onPreUploadReply(const std::string& path, bool ok, const std::string& text,
                          const std::function<void(bool)>& callback);
    void upload(const std::string& path, const std::function<void(bool)>& callback);
    void onUploadReply(const std::string& path, bool ok, const std::string& text,
                       const std::function<void(bool)>& callback);
    void continueUpload(const std::function<void(bool)>& callback);
    void onPicturesUploaded(bool ok);
    std::string joinedPictureUrls() const;

    engine::Widget* addPictureButton = nullptr;
    engine::ListView* pictureList = nullptr;
    engine::EditBox* emailBox = nullptr;
    Json report;
    FeedbackHelperBase* feedbackHelper = nullptr;
    std::vector<FeedbackItem*> optionItems;
    std::vector<PictureItem*> pictureItems;
    std::vector<std::string> cachedPictures;
    std::map<std::string, std::string> uploadedUrls;
    std::deque<std::string> uploadQueue;
    std::string uploadToken;
    engine::RefPtr<engine::CustomListener> _pickerListener;
};

}  // namespace qelvar
