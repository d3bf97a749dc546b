/*
 * Shares indices out among threads through one atomic counter, keeps any exceptions, and throws
 * the first by index after all threads have ended.
 */
#include "content/builder/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace content {

void forEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    // One slot for each index, so no two threads write to the same one and no lock is needed.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> others;
    // The caller works too: 10 indices on 8 cores start 7 threads. An unknown core count of 0
    // starts none.
    const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
    while (others.size() + 1 < threads) others.emplace_back(takeWork);
    takeWork();
    // Joins the threads, which must come before `failures` is read.
    others.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace content
