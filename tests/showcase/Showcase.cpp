/*
 * Starts the engine on the showcase scene and logs when the application goes to the background or
 * comes back. The sprite sheet is loaded first, since the scene takes its pictures by name as it
 * is built, and a failure there ends the launch.
 */
#include "tests/showcase/Showcase.h"

#include <memory>

#include "desktop/host/BuildFolder.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/showcase/ShowcaseScene.h"

namespace tests {

using namespace engine;

namespace {

class Showcase : public Application {
public:
    bool onLaunched() override {
        if (!SpriteFrameCache::shared().addSheetFile("sheet.plist")) return false;
        Director::shared().createView("Showcase").setDesignSize({750, 1334});
        Director::shared().replaceScene(makeAuto<ShowcaseScene>());
        return true;
    }

    void onEnterBackground() override {
        logInfo("showcase: background");
        // One byte is enough, as the file's presence is the sign. The write is queued, not done
        // here.
        Files::shared().queueWrite(Files::shared().writablePath() + "left", {'y'});
    }

    void onEnterForeground() override { logInfo("showcase: foreground"); }
};

}  // namespace

void showcaseInit(JNIEnv*) {
    // Static, so that the application lives on after this function returns.
    static std::unique_ptr<Showcase> application;
    application = std::make_unique<Showcase>();
}

std::string showcaseAssetFolder() {
    return desktop::buildFolder() + "showcase/";
}

}  // namespace tests
