#pragma once

namespace zel {

/// Whether a widget moves to its new state or jumps there.
enum class Animated { No, Yes };

} // namespace zel
