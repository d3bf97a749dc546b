/*
 * Keeps one waiting overlay per scene, found by its name among the scene's children instead of
 * through a stored pointer. show() returns a live overlay or replaces one that is already fading
 * out; dismiss() starts a fade whose last step removes the node. Backdrop and content fade in by
 * separate actions, so that input is blocked during the content's delay too.
 */
#include "framework/dialogs/LoadingLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

namespace qelvar::exp {

using namespace engine;

namespace {

// One above the order that toasts use, so that the overlay covers them.
constexpr int kZOrder = kOverlayZOrder + 1;
constexpr int kContentFadeTag = 9998;
constexpr uint8_t kBackdropOpacity = 102;
constexpr float kFadeSeconds = 0.2f;

struct ContentLayout {
    std::string path = "zumbra/layout/loading_layer.xml";
};

LoadingLayer* overlayOf(const Scene* scene) {
    return scene ? dynamic_cast<LoadingLayer*>(scene->childByName(LoadingLayer::kName)) : nullptr;
}

}  // namespace

LoadingLayer* LoadingLayer::show(const std::string& text, float delay) {
    Scene* scene = Director::shared().activeScene();
    if (!scene) return nullptr;
    if (LoadingLayer* present = overlayOf(scene)) {
        // A live overlay keeps its own text and timing; the arguments of this call are dropped.
        if (!present->_dismissed) return present;
        // It is fading out, and would leave this wait uncovered.
        present->removeFromParent();
    }
    auto* overlay = create<LoadingLayer>(text, delay);
    overlay->setName(kName);
    scene->addChild(overlay, kZOrder);
    return overlay;
}

void LoadingLayer::dismiss() {
    if (LoadingLayer* overlay = overlayOf(Director::shared().activeScene())) overlay->dismissSelf();
}

void LoadingLayer::setContentLayout(const std::string& path) {
    singleton<ContentLayout>().path = path;
}

bool LoadingLayer::init(const std::string& text, float delay) {
    setFill(kTransparent);
    runAction(act::fadeTo(kFadeSeconds, kBackdropOpacity));
    make<ShallowTouches>(this);

    // Without its content, the overlay still has input to block.
    _content = makeNodeWithXml(this, singleton<ContentLayout>().path);
    if (!_content) return true;
    if (auto* label = findChildById<Label>(_content, "label_desc")) label->setText(text);
    // Transparent through the delay: with a delay of 1 second the content starts to appear at 1.0
    // and is complete at 1.2.
    _content->setOpacity(0);
    _content->runAction(act::sequence(act::delay(delay), act::fadeIn(kFadeSeconds)), kContentFadeTag);
    return true;
}

void LoadingLayer::dismissSelf() {
    // The flag lets a repeated call pass without restarting the fade, and tells show() that this
    // overlay is on its way out.
    if (std::exchange(_dismissed, true)) return;
    // This fade runs on the content node, so stopAllActions() on the overlay does not reach it.
    // Left alone, it could bring the content in while the overlay fades out.
    if (_content) _content->stopActionByTag(kContentFadeTag);
    stopAllActions();
    setCascadesOpacity(true);
    runAction(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
}

}  // namespace qelvar::exp
