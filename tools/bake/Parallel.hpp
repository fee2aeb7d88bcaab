#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `job` for every index below `count`, on all cores. If jobs throw, the exception of the
/// lowest index is rethrown, so that the same sources always report the same fault.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bake
