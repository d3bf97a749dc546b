#pragma once

#include <cstdint>

#include "engine/core/RefCounted.h"

namespace engine {

class Node;

/// A change to a node over time. `engine/actions/Actions.h` makes the usual ones; a new kind derives from
/// `InstantAction` or `TimedAction`.
///
/// An action runs on one node at a time. It can be run again, which ends a run that is still going on.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    /// Seconds; infinite for an action that never ends.
    double duration() const { return _duration; }
    /// True for an `InstantAction` only, not for a timed action or a group that happens to take no time.
    virtual bool isInstant() const { return false; }

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// Null unless the action has been started and not yet stopped.
    Node* target() const { return _target; }

    // ---- For whoever plays the action. Overrides of `start` and `stop` call these first.

    /// Starts from the beginning, on this node, which does not change yet.
    virtual void start(Node* target);
    virtual void stop();

    /// Changes with each start and stop, either of which a callback may cause in the middle of a step.
    uint32_t runNumber() const { return _runNumber; }

    /// Goes on by the action's own clock, to the end at most.
    void advance(float seconds);
    bool isDone() const { return _done; }

    /// Shows the state at `time` seconds from the start. Under an ease that overshoots or bounces, the time
    /// also runs backwards, and beyond both ends.
    virtual void seek(double time) = 0;
    /// Shows the final state, having done all that was still to do. Nothing is done twice.
    virtual void finish() = 0;

protected:
    /// A negative number, or none, counts as 0.
    void setDuration(double seconds) { _duration = seconds > 0 ? seconds : 0; }

private:
    Node* _target = nullptr;
    double _duration = 0;
    double _elapsed = 0;
    uint32_t _runNumber = 0;
    int _tag = kNoTag;
    bool _done = false;
};

/// Does one thing, once in each run, and takes no time.
class InstantAction : public Action {
public:
    bool isInstant() const final { return true; }

    void start(Node* target) override;
    void seek(double /*time*/) final { finish(); }
    void finish() final;

protected:
    virtual void execute() = 0;

private:
    bool _executed = false;
};

/// Changes its target gradually. An override of `start` notes the state to set out from.
class TimedAction : public Action {
public:
    explicit TimedAction(double seconds = 0) { setDuration(seconds); }

    void seek(double time) final;
    void finish() final { update(1); }

protected:
    /// From 0 to 1, and beyond them under an ease that overshoots. A run's last call has exactly 1.
    virtual void update(float progress) = 0;
};

}  // namespace engine
