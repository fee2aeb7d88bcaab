#pragma once

#include "engine/web/PageMessages.hpp"

#include <litehtml/litehtml.h>

namespace page {

class Resources;

/// Notes in `picture` where the links and the named elements of a laid-out page lie.
void collectLinks(const litehtml::element& root, const Resources& resources,
                  engine::PagePicture& picture);

} // namespace page
