#pragma once

// Counts the calls that ask the C heap for memory (malloc, calloc, realloc and the aligned ones; operator new
// asks through malloc), told apart by who asked. The call stack is walked up past the C and C++ runtime to
// the first caller outside it: when that lies in the game's library, the call is the game's.

#include <cstddef>

namespace bench {

struct HeapCallCount {
    /// Asked for by the game's library, directly or through the runtime.
    size_t game = 0;
    /// By anything else: system libraries, GL, the bench and its driver.
    size_t others = 0;
};

/// On any thread, while it lives. One at a time.
class HeapCalls {
public:
    /// False in a build with sanitizers, which own the heap functions themselves.
    static bool canCount();

    /// Throws when it cannot count.
    HeapCalls();
    ~HeapCalls();
    HeapCalls(const HeapCalls&) = delete;
    HeapCalls& operator=(const HeapCalls&) = delete;

    /// Since it began.
    HeapCallCount count() const;
};

}  // namespace bench
