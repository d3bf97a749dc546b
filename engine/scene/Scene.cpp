/*
 * Sizes a scene to the design area as it stands at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoresAnchor(true);
    setAnchor(kCenterAnchor);
    Node::setContentSize(Director::shared().visibleSize());
}

}  // namespace engine
