// The pictures of the feedback form: picked, shown, taken off, and uploaded before the report goes, each in
// three steps (a token, a check whether the file service has the file already, and the upload itself).

#include <nlohmann/json.hpp>

#include "bridge/Device.h"
#include "bridge/Gallery.h"
#include "bridge/ImagePicker.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/widgets/ListView.h"
#include "framework/AppHooks.h"
#include "framework/feedback/FeedbackDialog.h"
#include "framework/feedback/FeedbackHelperBase.h"
#include "framework/feedback/PictureItem.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Md5.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

/// The file service does not have the file yet.
constexpr int kFileUnknown = 41104;
// Waited before each picture, the first included.
constexpr float kUploadStepDelay = 0.1f;
constexpr char kUploadStepKey[] = "uploadImage";
constexpr char kAccess[] = "2";
/// More pictures than this need the scroll bar.
constexpr size_t kPicturesWithoutScrollBar = 3;

// Falls back to an empty string when no text can be read from "url".
std::string urlIn(const Json& data) {
    return valueOf<std::string>(member(data, "url")).value_or("");
}

}  // namespace

void FeedbackDialog::onEnter() {
    DialogBase::onEnter();
    // The listener holds the form weakly, so an event that arrives after the form is gone does
    // nothing.
    WeakPtr<FeedbackDialog> weak(this);
    auto* listener = makeAuto<CustomListener>(zumbra::kImagePickerEvent, [weak](Event& event) {
        if (FeedbackDialog* dialog = weak.get()) dialog->onPicturePicked(event);
    });
    // Kept so that onExit() can take off this very listener.
    _pickerListener = listener;
    Input::shared().addListener(listener, this);
}

void FeedbackDialog::onExit() {
    DialogBase::onExit();
    clearCachedPictures();
    if (_pickerListener) Input::shared().removeListener(_pickerListener.get());
    _pickerListener = nullptr;
}

void FeedbackDialog::clearCachedPictures() {
    // The list also holds pictures that the player took off again, because removePicture() leaves
    // their files for this moment.
    for (const std::string& path : cachedPictures) Files::shared().remove(path);
    cachedPictures.clear();
}

// ---- Attaching

void FeedbackDialog::setAddPictureBtnVisible(bool visible) {
    // The button is added and removed, not hidden, and it lives in the picture list; a layout
    // without that list gets no button.
    if (!pictureList) return;
    if (!visible) {
        if (addPictureButton) addPictureButton->removeFromParent();
        // Removal may free the button. The null also tells the next call with true to build a new
        // one.
        addPictureButton = nullptr;
        return;
    }
    // removePicture() asks for the button whenever the count is below the limit, so a button that
    // is already there must not be added twice.
    if (addPictureButton) return;
    const std::string layout = feedbackHelper->getAddPictureButtonXml();
    if (layout.empty()) return;
    // A layout whose root is not a FlatButton counts as no button.
    auto* button = dynamic_cast<FlatButton*>(makeNodeWithXml(nullptr, layout, nullptr));
    if (!button) return;
    button->setCallBack([] { zumbra::pickImage(); });
    pictureList->addChild(button);
    addPictureButton = button;
}

void FeedbackDialog::onPicturePicked(Event& event) {
    // The cast is unchecked: whoever sends this event must attach an ImagePickResult or nothing.
    const auto* result = static_cast<const ImagePickResult*>(event.userData());
    if (!result) return;
    if (result->code == ImagePickResult::kNoPermission) return feedbackHelper->showErrorNoPermission();
    // Other codes leave the form as it is.
    if (result->code == ImagePickResult::kPicked) addPicture(result->path);
}

void FeedbackDialog::addPicture(const std::string& path) {
    // A negative limit becomes 0. Cast directly, -1 would turn into a huge size_t and lift the
    // limit.
    const size_t limit = static_cast<size_t>(std::max(0, feedbackHelper->getMaxAttachedPictureCount()));
    if (!pictureList || pictureItems.size() >= limit) return;
    // Recorded before the item is made, so that the file is cleaned up even if the item cannot be
    // created.
    cachedPictures.push_back(path);
    auto* item = create<PictureItem>(feedbackHelper->getPictureItemXml(), path);
    if (!item) return;
    item->deleteCallback = [this, item](int code) {
        if (code == 0) removePicture(item);
    };
    pictureItems.push_back(item);
    // With a limit of 3, the third picture takes the add button away.
    if (pictureItems.size() == limit) setAddPictureBtnVisible(false);
    if (pictureItems.size() > kPicturesWithoutScrollBar) pictureList->setScrollBarEnabled(true);
    // The newest picture comes first on the screen, while pictureItems keeps the order of picking,
    // which the report follows.
    pictureList->insertItem(item, 0);
}

void FeedbackDialog::removePicture(PictureItem* item) {
    // Erased first, because the checks below count the pictures that remain.
    std::erase(pictureItems, item);
    const size_t limit = static_cast<size_t>(std::max(0, feedbackHelper->getMaxAttachedPictureCount()));
    if (pictureItems.size() < limit) setAddPictureBtnVisible(true);
    if (pictureItems.size() <= kPicturesWithoutScrollBar) pictureList->setScrollBarEnabled(false);
    // Must stay last: the list may hold the last reference, and the callback that led here is
    // stored in the item itself.
    item->removeFromParent();
}

// ---- Uploading

void FeedbackDialog::getToken(ReplyCallback callback) {
    const std::string uid = zumbra::getFirebaseAnalyticsID();
    const std::string package = zumbra::getPackage();
    // The signature covers uid, key and package in exactly this order. The key enters through the
    // digest and is not a member of the request.
    const Json request = {
        {"pkg", package}, {"signature", md5(uid + feedbackHelper->getApiKey() + package)}, {"uid", uid}};
    POST(kGetTokenUrl, request, std::move(callback));
}

void FeedbackDialog::onTokenReply(bool ok, const std::string& text) {
    // A failed request becomes a null reply and leaves by the same exit as a reply without a
    // token, which lowers the loading layer and keeps the form open.
    const Json reply = ok ? parseJsonQuietly(text) : Json();
    const Json& data = member(reply, "data");
    if (!hasMember(data, "token")) return feedbackHelper->showLoadingLayer(false);
    if (auto token = valueOf<std::string>(member(data, "token"))) uploadToken = *token;
    WeakPtr<FeedbackDialog> weak(this);
    uploadImages([weak](bool uploaded) {
        if (FeedbackDialog* dialog = weak.get()) dialog->onPicturesUploaded(uploaded);
    });
}

void FeedbackDialog::uploadImages(std::function<void(bool)> callback) {
    // An attempt that failed midway can leave paths behind.
    uploadQueue.clear();
    for (const PictureItem* item : pictureItems) {
        // A new attempt sends just the pictures that have no link yet: if two of three went
        // through before, one is queued.
        if (!uploadedUrls.contains(item->getPicturePath())) uploadQueue.push_back(item->getPicturePath());
    }
    preUploadImages(std::move(callback));
}

void FeedbackDialog::preUploadImages(std::function<void(bool)> callback) {
    // Each picture starts from a scheduled step of its own, and the callback travels along the
    // chain until one of the steps calls it.
    scheduleOnce(kUploadStepKey, kUploadStepDelay,
                 [this, callback = std::move(callback)] { uploadNext(callback); });
}

void FeedbackDialog::uploadNext(const std::function<void(bool)>& callback) {
    // Happens when an earlier attempt has already uploaded all the pictures and just the report
    // failed.
    if (uploadQueue.empty()) return callback(true);
    const std::string path = uploadQueue.front();
    // Taken off before its result is known. After a failure the next submit fills the queue again
    // from pictureItems.
    uploadQueue.pop_front();
    // A picture that cannot be read ends the chain as a failed upload does, so that no report goes without
    // it.
    const std::optional<std::string> digest = fileMd5(path);
    if (!digest) return callback(false);
    const Json request = {{"access", kAccess}, {"md5", *digest}, {"token", uploadToken}};
    WeakPtr<FeedbackDialog> weak(this);
    // The path and the callback are captured by value, because the reply outlives this call and
    // the references it was given.
    POST(kPreUploadFileUrl, request, [weak, path, callback](bool ok, const std::string& text) {
        if (FeedbackDialog* dialog = weak.get()) dialog->onPreUploadReply(path, ok, text, callback);
    });
}

void FeedbackDialog::onPreUploadReply(const std::string& path, bool ok, const std::string& text,
                                      const std::function<void(bool)>& callback) {
    const Json reply = parseJsonQuietly(text);
    const std::optional<int> ret = valueOf<int>(member(reply, "ret"));
    // The code is looked at before ok: 41104, or a reply without a readable code, leads to the
    // upload even if the request failed. For other codes ok decides: false ends the chain, true
    // means that the service has the file and the reply carries its link.
    if (!ret || *ret == kFileUnknown) return upload(path, callback);
    if (!ok) return callback(false);
    uploadedUrls[path] = urlIn(member(reply, "data"));
    continueUpload(callback);
}

void FeedbackDialog::upload(const std::string& path, const std::function<void(bool)>& callback) {
    WeakPtr<FeedbackDialog> weak(this);
    NetworkUtils::UPLOAD(kUploadFileUrl, {"file", path}, {{"access", kAccess}, {"token", uploadToken}},
                         [weak, path, callback](bool ok, const std::string& text) {
                             if (FeedbackDialog* dialog = weak.get())
                                 dialog->onUploadReply(path, ok, text, callback);
                         });
}

void FeedbackDialog::onUploadReply(const std::string& path, bool ok, const std::string& text,
                                   const std::function<void(bool)>& callback) {
    const Json reply = ok ? parseJsonQuietly(text) : Json();
    // A failed request has become a null reply, so it ends the chain here as well.
    if (!hasMember(reply, "data")) return callback(false);
    uploadedUrls[path] = urlIn(member(reply, "data"));
    continueUpload(callback);
}

void FeedbackDialog::continueUpload(const std::function<void(bool)>& callback) {
    // After the last picture the callback runs at once, without another delay. Otherwise the next
    // picture starts only now, so that one is in progress at a time.
    if (uploadQueue.empty()) return callback(true);
    preUploadImages(callback);
}

void FeedbackDialog::onPicturesUploaded(bool ok) {
    // The report is not sent without its pictures; lowering the loading layer gives the form back
    // to the player.
    if (!ok) return feedbackHelper->showLoadingLayer(false);
    // Joins the report that submit() built and left waiting. From here on the reply to the report
    // lowers the loading layer.
    report["url"] = joinedPictureUrls();
    postReport();
}

std::string FeedbackDialog::joinedPictureUrls() const {
    std::string joined;
    // Goes by pictureItems, so links of pictures that were taken off after an earlier attempt stay
    // out.
    for (size_t i = 0; i < pictureItems.size(); ++i) {
        // The separator depends on the position and not on a link being found: links a and c
        // around a picture without one give "a;;c".
        if (i > 0) joined += ";";
        const auto found = uploadedUrls.find(pictureItems[i]->getPicturePath());
        if (found != uploadedUrls.end()) joined += found->second;
    }
    return joined;
}

}  // namespace qelvar
