/*
 * Keeps the fill as the node's own colour and opacity, and builds one quad without a texture on
 * each draw, so a change of size or colour needs no further step.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color fill) : ColorLayer(fill, Director::shared().visibleSize()) {}

ColorLayer::ColorLayer(Color fill, Size size) {
    setAnchor(kCenterAnchor);
    setIgnoresAnchor(true);
    setContentSize(size);
    setFill(fill);
}

void ColorLayer::setFill(Color fill) {
    setColor(fill);
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld, bool) {
    renderer.drawQuad(nullptr, makeQuad(Rect::from({}, contentSize()), {}, displayedColor()), toWorld);
}

}  // namespace engine
