#include "bench/HeapCalls.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TROVIX_BENCH_COUNTS_HEAP 0
#else
#define TROVIX_BENCH_COUNTS_HEAP 1
#endif

namespace bench {
namespace {

constexpr int kDeepestStack = 64;
constexpr std::string_view kGameLibrary = "libtrovix.so";
/// The runtime, through which the game's own requests pass.
constexpr std::string_view kRuntime[] = {"libc.so", "libstdc++.so", "libgcc_s.so", "libm.so", "ld-linux"};

std::atomic<bool> counting = false;
std::atomic<size_t> gameCalls = 0;
std::atomic<size_t> otherCalls = 0;
/// While this thread walks its stack, which may itself ask for memory.
thread_local bool walking = false;

std::string_view fileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool isRuntime(std::string_view file) {
    for (std::string_view runtime : kRuntime)
        if (file.starts_with(runtime)) return true;
    return false;
}

/// Whether the first caller outside the runtime, above the one that called the heap, is the game's library.
bool isGameCall(void* heapCaller) {
    void* frames[kDeepestStack];
    const int depth = backtrace(frames, kDeepestStack);
    int first = 0;
    while (first < depth && frames[first] != heapCaller) ++first;
    if (first == depth) first = 0;
    for (int frame = first; frame < depth; ++frame) {
        Dl_info found;
        // A return address may lie just past its function's end.
        if (dladdr(static_cast<char*>(frames[frame]) - 1, &found) == 0 || !found.dli_fname) continue;
        const std::string_view file = fileName(found.dli_fname);
        if (isRuntime(file)) continue;
        return file.starts_with(kGameLibrary);
    }
    return false;
}

/// Called only by the heap functions below, which builds with sanitizers leave out.
[[maybe_unused]] void noteHeapCall(void* caller) {
    if (!counting.load(std::memory_order_relaxed) || walking) return;
    walking = true;
    (isGameCall(caller) ? gameCalls : otherCalls).fetch_add(1, std::memory_order_relaxed);
    walking = false;
}

}  // namespace

bool HeapCalls::canCount() {
    return TROVIX_BENCH_COUNTS_HEAP;
}

HeapCalls::HeapCalls() {
    if (!canCount()) throw std::runtime_error("the heap cannot be counted in a build with sanitizers");
    // The first walk loads the unwinder, which asks for memory of its own.
    void* frames[1];
    backtrace(frames, 1);
    gameCalls = 0;
    otherCalls = 0;
    counting = true;
}

HeapCalls::~HeapCalls() {
    counting = false;
}

HeapCallCount HeapCalls::count() const {
    return {.game = gameCalls.load(), .others = otherCalls.load()};
}

}  // namespace bench

#if TROVIX_BENCH_COUNTS_HEAP
// The heap functions of this program stand in for the C library's in every library that it loads; each
// notes the call and hands it on to the C library's own.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    bench::noteHeapCall(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    bench::noteHeapCall(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) {
    bench::noteHeapCall(__builtin_return_address(0));
    return __libc_realloc(memory, size);
}

void* memalign(size_t alignment, size_t size) {
    bench::noteHeapCall(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    bench::noteHeapCall(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    bench::noteHeapCall(__builtin_return_address(0));
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
#endif
