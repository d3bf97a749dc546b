#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

/// Keeps nodes of one kind alive after use, and hands them out again. A node is free while it has no parent:
/// add it to one before asking for the next, and give it back by removing it. Engine thread only.
class CacheBase {
public:
    /// What a node is made from. The first text, which must be there, names its pool.
    using Keys = std::initializer_list<std::string>;
    using ResetCallback = std::function<void(engine::Node*)>;

    virtual ~CacheBase() = default;

    /// The pool's first free node, or else a new one. Null when none can be made.
    engine::Node* get(Keys keys);
    /// Adds that many nodes to the pool.
    void preload(Keys keys, int count);

    /// Nodes that are in use live on with their parents.
    void clear() { _pools.clear(); }

    /// Called with every node that is handed out.
    void setResetCallback(ResetCallback callback) { _resetCallback = std::move(callback); }

protected:
    /// Null when that fails.
    virtual engine::Node* create(Keys keys) = 0;
    /// Overrides call this first.
    virtual void resetNodeStates(engine::Node* node);

    void clearPool(const std::string& key) { _pools.erase(key); }

private:
    bool isObjectValid(const engine::Node* node) const { return node->parent() == nullptr; }
    engine::Node* findFree(Keys keys);
    engine::Node* grow(Keys keys);

    std::unordered_map<std::string, std::vector<engine::RefPtr<engine::Node>>> _pools;
    ResetCallback _resetCallback;
};
