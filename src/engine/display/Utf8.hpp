#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Decodes the character at `offset`, which must lie within `text`, and moves `offset` past it.
/// A malformed sequence gives the replacement character.
char32_t nextCharacter(std::string_view text, std::size_t& offset);

} // namespace engine
