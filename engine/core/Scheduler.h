#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/RefCounted.h"
#include "engine/core/Service.h"

namespace engine {

/// Runs things later, on the engine thread.
///
/// A timer is known by its target (any address; it is never read) and a key. Scheduling a key again starts
/// it afresh, also from inside its own callback. A timer never fires in the frame that scheduled it, and
/// timers that are due together fire in the order in which they were scheduled.
class Scheduler : public Service<Scheduler> {
public:
    using Target = const void*;
    /// Gets the seconds since its last call, or since it was scheduled.
    using Tick = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    void scheduleOnce(Target target, std::string_view key, float delay, std::function<void()> callback);

    /// An interval of 0 means every frame. The first call comes after `firstDelay`, or after one interval.
    void schedule(Target target, std::string_view key, float interval, Tick callback,
                  std::optional<float> firstDelay = {});

    void unschedule(Target target, std::string_view key);
    void unscheduleAll(Target target);
    bool isScheduled(Target target, std::string_view key) const;

    /// Holds or frees the timers that the target has now.
    void setPaused(Target target, bool paused);

    /// Runs `task` in a coming frame, in the order of posting, never at once. Safe on any thread.
    void post(std::function<void()> task);

    /// Counts up at the start of each frame.
    uint64_t frame() const { return _frame; }

    // The director's steps of a frame.
    void beginFrame() { ++_frame; }
    void runPosted();
    void runTimers(float seconds);

    /// Drops every timer and posted call, for the engine's end.
    void clear();

private:
    struct Timer;

    void add(Target target, std::string_view key, float delay, std::optional<float> interval, Tick callback);
    void fire(Timer& timer);
    Timer* find(Target target, std::string_view key) const;
    std::vector<std::function<void()>> takePosted();

    uint64_t _frame = 0;
    /// In the order of scheduling. Ended timers stay until the next sweep.
    std::vector<RefPtr<Timer>> _timers;
    std::unordered_map<Target, std::vector<Timer*>> _liveByTarget;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

/// Slack for comparing a sum of frame times with a duration, so that rounding never costs a frame.
inline constexpr double kTimeSlack = 1e-5;

}  // namespace engine
