#include <algorithm>
#include <limits>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"

namespace engine::act {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

bool hasReached(double time, double moment) {
    return time + kTimeSlack >= moment;
}

/// Plays other actions by telling them the time. A member's callback may stop or restart the group, which
/// must then leave its members and its own state alone: `seekMember` and `finishMember` return false.
class Group : public Action {
public:
    void stop() override {
        Action::stop();
        for (const Member& member : _members) {
            if (member.isOurs()) member.action->stop();
        }
    }

protected:
    explicit Group(const std::vector<Action*>& members) {
        for (Action* action : members) _members.push_back({action});
    }

    size_t count() const { return _members.size(); }
    const Action& member(size_t index) const { return *_members[index].action; }

    void startMember(size_t index) {
        Member& member = _members[index];
        member.action->start(target());
        member.run = member.action->runNumber();
    }

    bool seekMember(size_t index, double time) {
        const uint32_t run = runNumber();
        if (_members[index].isOurs()) _members[index].action->seek(time);
        return run == runNumber();
    }

    bool finishMember(size_t index) {
        const uint32_t run = runNumber();
        if (_members[index].isOurs()) _members[index].action->finish();
        return run == runNumber();
    }

private:
    struct Member {
        /// False until the group starts it, and once it has been started somewhere else.
        bool isOurs() const { return run == action->runNumber(); }

        RefPtr<Action> action;
        std::optional<uint32_t> run;
    };

    std::vector<Member> _members;
};

class Sequence final : public Group {
public:
    explicit Sequence(const std::vector<Action*>& steps) : Group(steps) {
        double time = 0;
        for (size_t i = 0; i < count(); ++i) {
            _startTimes.push_back(time);
            time += member(i).duration();
            if (takesTime(i)) _lastTimed = i;
        }
        setDuration(time);
    }

    void start(Node* target) override {
        Group::start(target);
        _current = _furthest = 0;
        startMember(0);
    }

    void seek(double time) override {
        const size_t due = stepAt(time);
        if (!goTo(due)) return;
        // Only the sequence's own two ends may be overshot.
        const double stepTime = time - _startTimes[due];
        seekMember(due, _startTimes[due] > 0 ? std::max(stepTime, 0.0) : stepTime);
    }

    void finish() override {
        if (goTo(count() - 1)) finishMember(_current);
    }

private:
    bool takesTime(size_t step) const { return member(step).duration() > 0; }

    /// Always a step that takes time, if there is one: the steps after the last such are left to `finish`.
    size_t stepAt(double time) const {
        const auto last = _startTimes.begin() + static_cast<std::ptrdiff_t>(_lastTimed);
        const auto next = std::upper_bound(_startTimes.begin(), last + 1, std::max(time, 0.0) + kTimeSlack);
        return static_cast<size_t>(next - _startTimes.begin()) - 1;
    }

    bool goTo(size_t step) {
        for (; _current > step; --_current) {
            if (takesTime(_current) && !seekMember(_current, 0)) return false;
        }
        while (_current < step) {
            if (!finishMember(_current)) return false;
            // A step that time comes back to is not started again, so its callbacks stay done.
            if (++_current > _furthest) startMember(++_furthest);
        }
        return true;
    }

    std::vector<double> _startTimes;
    size_t _lastTimed = 0;
    size_t _current = 0;
    size_t _furthest = 0;
};

class Spawn final : public Group {
public:
    explicit Spawn(const std::vector<Action*>& members) : Group(members), _finished(members.size()) {
        for (Action* member : members) setDuration(std::max(duration(), member->duration()));
    }

    void start(Node* target) override {
        Group::start(target);
        _finished.assign(count(), false);
        for (size_t i = 0; i < count(); ++i) startMember(i);
    }

    void seek(double time) override {
        for (size_t i = 0; i < count(); ++i) {
            if (!play(i, time)) return;
        }
    }

    void finish() override {
        for (size_t i = 0; i < count(); ++i) {
            if (!finishOnce(i)) return;
        }
    }

private:
    /// Only the members that last to the end take part in an overshoot.
    bool play(size_t index, double time) {
        const double length = member(index).duration();
        if (!hasReached(length, duration())) {
            time = std::max(time, 0.0);
            if (hasReached(time, length)) return finishOnce(index);
        }
        _finished[index] = false;
        return seekMember(index, time);
    }

    /// A member that is over must not hold its property against the others.
    bool finishOnce(size_t index) {
        if (_finished[index]) return true;
        _finished[index] = true;
        return finishMember(index);
    }

    std::vector<bool> _finished;
};

class Repeat final : public Group {
public:
    /// At least one round, or `kEndless`, of an action that ends.
    Repeat(double rounds, Action* action)
        : Group({action}),
          _lastRound(rounds - 1),
          _roundLength(std::max(action->duration(), kShortestRound)) {
        setDuration(rounds * _roundLength);
    }

    void start(Node* target) override {
        Group::start(target);
        _round = 0;
        startMember(0);
    }

    void seek(double time) override {
        while (_round < _lastRound && hasReached(time, (_round + 1) * _roundLength)) {
            if (!startNextRound()) return;
        }
        // Time that runs backwards waits at the start of the round: the rounds before it are gone.
        seekMember(0, _round > 0 ? std::max(time - _round * _roundLength, 0.0) : time);
    }

    void finish() override {
        while (_round < _lastRound) {
            if (!startNextRound()) return;
        }
        finishMember(0);
    }

private:
    static constexpr double kShortestRound = 0.001;

    bool startNextRound() {
        if (!finishMember(0)) return false;
        ++_round;
        startMember(0);
        return true;
    }

    const double _lastRound;
    const double _roundLength;
    double _round = 0;
};

class EveryFrame final : public Group {
public:
    explicit EveryFrame(Action* action) : Group({action}) { setDuration(kEndless); }

    void seek(double /*time*/) override { finish(); }

    void finish() override {
        startMember(0);
        finishMember(0);
    }
};

class Eased final : public Group {
public:
    /// Of an action that takes time and ends.
    Eased(Easing easing, Action* action) : Group({action}), _easing(easing) {
        setDuration(action->duration());
    }

    void start(Node* target) override {
        Group::start(target);
        startMember(0);
    }

    void seek(double time) override {
        seekMember(0, duration() * _easing(static_cast<float>(time / duration())));
    }
    void finish() override { finishMember(0); }

private:
    Easing _easing;
};

template <class Kind>
Action* groupOf(std::vector<Action*> members) {
    std::erase(members, nullptr);
    return members.empty() ? nullptr : makeAuto<Kind>(members);
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return groupOf<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& members) {
    return groupOf<Spawn>(members);
}

Action* repeat(int times, Action* action) {
    if (!action) return nullptr;
    if (times <= 0) return delay(0);
    if (times == 1 || action->duration() == kEndless) return action;
    return makeAuto<Repeat>(times, action);
}

Action* repeatForever(Action* action) {
    if (!action || action->duration() == kEndless) return action;
    if (action->duration() == 0) return makeAuto<EveryFrame>(action);
    return makeAuto<Repeat>(kEndless, action);
}

Action* eased(Easing easing, Action* action) {
    if (!action || action->duration() == 0 || action->duration() == kEndless) return action;
    return makeAuto<Eased>(easing, action);
}

}  // namespace engine::act
