#pragma once

#include "engine/web/PageMessages.hpp"

namespace page {

/// Throws for a page that is too large or too deeply nested.
engine::PagePicture render(const engine::PageSource& source);

} // namespace page
