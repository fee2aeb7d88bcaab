#pragma once

#include "engine/core/Time.hpp"

namespace zel {

using namespace std::chrono_literals;
using engine::Milliseconds;
using engine::Seconds;

} // namespace zel
