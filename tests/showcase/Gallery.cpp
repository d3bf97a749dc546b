#include "tests/showcase/Gallery.h"

#include <memory>

#include "Classes/app/AppDelegate.h"
#include "tests/showcase/GalleryScenes.h"

namespace tests {
namespace {

class Gallery : public AppDelegate {
public:
    /// The splash screen is made, and so readies the sheet and the dialogs, but never runs.
    bool onLaunched() override {
        if (!AppDelegate::onLaunched()) return false;
        engine::Director::shared().replaceScene(qelvar::create<GalleryHome>(nullptr));
        return true;
    }
};

}  // namespace

void galleryInit(JNIEnv*) {
    static std::unique_ptr<Gallery> application;
    application = std::make_unique<Gallery>();
}

}  // namespace tests
