#pragma once

#include <cstddef>
#include <functional>

namespace content {

/// Calls `work` with every index below `count`, on all cores, and waits. Calls may nest. When some throw,
/// the rest still run, and the exception of the lowest index is thrown on.
void forEachInParallel(size_t count, const std::function<void(size_t index)>& work);

}  // namespace content
