#include "tests/showcase/Gallery.h"

#include <memory>

#include "Classes/app/AppDelegate.h"
#include "Classes/app/SplashScene.h"
#include "tests/showcase/GalleryScenes.h"

namespace tests {
namespace {

class Gallery : public AppDelegate {
public:
    /// The splash screen is made, and so readies the dialogs, but never runs; so the sheet that it loads once
    /// it runs is loaded here.
    bool onLaunched() override {
        if (!AppDelegate::onLaunched()) return false;
        SplashScene::loadResources();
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
