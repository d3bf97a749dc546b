/*
 * Makes skeletal animations from a skeleton path and an optional atlas path; on handing out,
 * rotation and opacity override what the reset callback set.
 */
#include "Classes/ui/pools/SpineAnimationCache.h"

#include "framework/nodes/Factories.h"
#include "framework/skeleton/SpineAnimation.h"

using namespace engine;

Node* SpineAnimationCache::create(Keys keys) {
    const std::string* paths = keys.begin();
    return qelvar::create<qelvar::SpineAnimation>(paths[0], keys.size() > 1 ? paths[1] : "");
}

void SpineAnimationCache::resetNodeStates(Node* node) {
    CacheBase::resetNodeStates(node);
    node->setRotation(0);
    node->setOpacity(255);
}
