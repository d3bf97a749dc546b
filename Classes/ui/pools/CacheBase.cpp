/*
 * Searches the pool named by the first key for a parentless node, makes one if there is none, and
 * resets it before handing it out.
 */
#include "Classes/ui/pools/CacheBase.h"

using namespace engine;

Node* CacheBase::get(Keys keys) {
    Node* node = findFree(keys);
    if (!node) node = grow(keys);
    if (node) resetNodeStates(node);
    return node;
}

void CacheBase::preload(Keys keys, int count) {
    for (int i = 0; i < count; ++i) {
        // Nodes made before a failure stay in the pool.
        if (!grow(keys)) return;
    }
}

void CacheBase::resetNodeStates(Node* node) {
    if (_resetCallback) _resetCallback(node);
}

Node* CacheBase::findFree(Keys keys) {
    for (Node* node : _pools[*keys.begin()]) {
        if (isObjectValid(node)) return node;
    }
    return nullptr;
}

Node* CacheBase::grow(Keys keys) {
    Node* node = create(keys);
    if (node) _pools[*keys.begin()].emplace_back(node);
    return node;
}
