/*
 * Counts timers down once a frame and runs calls posted by other threads. `_timers` owns the
 * timers in firing order, while `_liveByTarget` points to those that have not ended. Ending a
 * timer removes it from the second and only marks it in the first, where `runTimers` sweeps it out
 * after its loop. Callbacks can therefore add and end timers, their own included, while the loop
 * runs.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer : RefCounted {
    Target target = nullptr;
    std::string key;
    Tick callback;
    std::optional<float> interval;  ///< None for a timer that fires once.
    double remaining = 0;
    double sinceLastCall = 0;
    uint64_t scheduledInFrame = 0;
    bool paused = false;
    bool ended = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Callbacks own things whose destructors come back here, so they go while the scheduler is whole.
    clear();
}

void Scheduler::clear() {
    _liveByTarget.clear();
    // The member is already empty when the timers die, so a destructor that comes back here finds
    // a valid list.
    std::exchange(_timers, {}).clear();
    takePosted().clear();
}

void Scheduler::scheduleOnce(Target target, std::string_view key, float delay,
                             std::function<void()> callback) {
    add(target, key, delay, std::nullopt, [callback = std::move(callback)](float) { callback(); });
}

void Scheduler::schedule(Target target, std::string_view key, float interval, Tick callback,
                         std::optional<float> firstDelay) {
    add(target, key, firstDelay.value_or(interval), interval, std::move(callback));
}

void Scheduler::add(Target target, std::string_view key, float delay, std::optional<float> interval,
                    Tick callback) {
    unschedule(target, key);
    auto timer = makeRef<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->remaining = delay;
    timer->scheduledInFrame = _frame;
    _liveByTarget[target].push_back(timer);
    _timers.push_back(std::move(timer));
}

Scheduler::Timer* Scheduler::find(Target target, std::string_view key) const {
    const auto entry = _liveByTarget.find(target);
    if (entry == _liveByTarget.end()) return nullptr;
    const auto timer = std::ranges::find(entry->second, key, &Timer::key);
    return timer == entry->second.end() ? nullptr : *timer;
}

void Scheduler::unschedule(Target target, std::string_view key) {
    Timer* timer = find(target, key);
    if (!timer) return;
    // The timer may be the one whose callback is running, so it is marked here and not destroyed.
    timer->ended = true;
    auto& live = _liveByTarget[target];
    std::erase(live, timer);
    if (live.empty()) _liveByTarget.erase(target);
}

void Scheduler::unscheduleAll(Target target) {
    if (const auto entry = _liveByTarget.extract(target)) {
        for (Timer* timer : entry.mapped()) timer->ended = true;
    }
}

bool Scheduler::isScheduled(Target target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::setPaused(Target target, bool paused) {
    const auto entry = _liveByTarget.find(target);
    if (entry == _liveByTarget.end()) return;
    for (Timer* timer : entry->second) timer->paused = paused;
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(task));
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::lock_guard lock(_postedMutex);
    return std::exchange(_posted, {});
}

void Scheduler::runPosted() {
    // The lock is released before the first task runs, so a task may post; its call waits for the
    // next batch.
    for (const auto& task : takePosted()) task();
}

void Scheduler::runTimers(float seconds) {
    // By index, because callbacks add timers.
    for (size_t i = 0; i < _timers.size(); ++i) {
        // The reference survives growth of `_timers`, because the vector holds pointers and not
        // the timers themselves.
        Timer& timer = *_timers[i];
        // A timer added by a callback is reached by this same loop and skipped by its frame
        // number. A paused one keeps its remaining time, and the pause is not counted in
        // `sinceLastCall`.
        if (timer.ended || timer.paused || timer.scheduledInFrame == _frame) continue;
        timer.remaining -= seconds;
        timer.sinceLastCall += seconds;
        if (timer.remaining <= kTimeSlack) fire(timer);
    }
    std::erase_if(_timers, [](const RefPtr<Timer>& timer) {
        // Puts off destroying the callback until the pool drains. Destructors of what it captured
        // could otherwise change `_timers` in the middle of the erasure.
        if (timer->ended) timer->keepForFrame();
        return timer->ended;
    });
}

void Scheduler::fire(Timer& timer) {
    // With an interval of 0.5 and 0.1 of overshoot, the next call is due in 0.4. With 0.8 of
    // overshoot, -0.3 is raised to 0 and the timer fires once in the next frame.
    if (timer.interval) {
        // The overshoot is carried so that the beat does not drift, but missed beats are not made up.
        timer.remaining = std::max(0.0, timer.remaining + *timer.interval);
    } else {
        // Done before the call, so that the callback can schedule the same key again without the
        // new timer being ended here.
        unschedule(timer.target, timer.key);
    }
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

}  // namespace engine
