#include "engine/core/RefCounted.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

std::vector<RefCounted*>& pool() {
    // Never destroyed: static objects may still let go of things while the process exits.
    static auto* objects = new std::vector<RefCounted*>;
    return *objects;
}

}  // namespace

RefCounted::~RefCounted() = default;

void RefCounted::release() {
    assert(_count > 0);
    if (--_count > 0) return;
    _lifeToken.reset();  // Before the destructors run, so that nobody finds a half-destroyed object.
    delete this;
}

void RefCounted::autorelease() {
    pool().push_back(this);
}

void RefCounted::keepForFrame() {
    retain();
    autorelease();
}

std::weak_ptr<void> RefCounted::lifeToken() {
    if (!_lifeToken) _lifeToken = std::make_shared<char>();
    return _lifeToken;
}

void drainAutoreleasePool() {
    // By index, because destructors add to the pool.
    for (size_t i = 0; i < pool().size(); ++i) pool()[i]->release();
    pool().clear();
}

}  // namespace engine
