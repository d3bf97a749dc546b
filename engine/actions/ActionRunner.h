#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Service.h"

namespace engine {

/// Advances the running actions of all nodes, in the order in which they were started. Game code goes
/// through `Node`. An action takes its first step in the frame after its start, and only while its node
/// is active. The runner does not keep nodes alive: a node that is destroyed takes its actions along.
class ActionRunner : public Service<ActionRunner> {
public:
    ~ActionRunner();

    void run(Node* target, Action* action);
    void stop(const Node* target, const Action* action);
    void stopAll(const Node* target);
    Action* findByTag(const Node* target, int tag) const;
    int countFor(const Node* target) const;

    void advance(float seconds);

    /// Drops every action, for the engine's end.
    void clear();

private:
    struct Run : RefCounted {
        /// False once the action has been started somewhere else, as a member of a group.
        bool ownsAction() const { return action->runNumber() == number; }
        void end();

        Node* target = nullptr;  ///< Null once the run has ended.
        RefPtr<Action> action;
        uint32_t number = 0;
        uint64_t startedInFrame = 0;
    };

    /// Ended runs stay until the next sweep.
    std::vector<RefPtr<Run>> _runs;
    std::unordered_map<const Node*, std::vector<Run*>> _liveByTarget;
};

}  // namespace engine
