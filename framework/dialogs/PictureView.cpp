/*
 * Shows one sprite, scaled down where needed, over a black layer, and closes by shrinking and
 * fading before it removes itself. A lifted finger and a released back key both lead to dismiss(),
 * where a flag lets the first call through and stops the rest.
 */
#include "framework/dialogs/PictureView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kExitSeconds = 0.1f;

}  // namespace

bool PictureView::init(const std::string& imagePath) {
    Sprite* picture = makeSprite(this, imagePath);
    if (!picture) return false;
    addChild(makeAuto<ColorLayer>(kBlack), -1);

    const Size screen = visibleSize();
    const Size full = picture->contentSize();
    // The 1.0 keeps a small picture at its own size. A 2000 x 1000 picture on a 1000 x 800 screen
    // takes min(1, 0.5, 0.8) = 0.5 and becomes 1000 x 500.
    picture->setContentSize(full * std::min({1.0f, screen.width / full.width, screen.height / full.height}));
    picture->setPosition(screen.center());

    setContentSize(screen);
    setPosition(screen.center());
    setCascadesOpacity(true);
    setTouchEnabled(true);
    registerKeyboardEvents(this);
    return true;
}

void PictureView::dismiss() {
    if (std::exchange(_dismissed, true)) return;
    // Keeps touches and the back key from what lies below while the picture shrinks away.
    addChild(create<ShallowTouches>(), kOverlayZOrder);
    runAction(act::sequence(act::spawn(act::fadeOut(kExitSeconds), act::scaleTo(kExitSeconds, 0.0f)),
                            act::removeSelf()));
}

void PictureView::onKeyReleased(Key key, Event&) {
    if (isBackKey(key)) dismiss();
}

}  // namespace qelvar
