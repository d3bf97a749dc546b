#pragma once

#include "engine/core/RefCounted.h"

namespace engine {

class Node;

/// A change to a node over time. One action runs on one node at a time; it can be run again afterwards.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    /// Starts from the beginning, on this node.
    virtual void start(Node* target) = 0;
    virtual void advance(float seconds) = 0;
    virtual bool isDone() const = 0;

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

private:
    int _tag = kNoTag;
};

}  // namespace engine
