#pragma once

#include <array>
#include <string_view>

namespace fuzz {

class Input;

/// The settings, the credits, the achievements, the reminders and the database.
void readSaves(const Input& input);
/// The ad configuration, the list of full-screen ads, and what every other server answers.
void readAdConfiguration(const Input& input);
/// One answer, given to each adapter in turn; then what its link leads to.
void readAdapterAnswer(const Input& input);
/// The promotions, and the products.
void readOffers(const Input& input);
/// The graph's answers, in turn.
void readGraphAnswers(const Input& input);
/// A page, what it links to or embeds, and a list of `[offset, number]` to write over its picture.
void readPage(const Input& input);

/// A target throws or crashes when it has found something. Its seeds are in corpus/`name`.
struct Target {
    std::string_view name;
    void (*run)(const Input&);
};

inline constexpr std::array kTargets{
    Target{"saves", readSaves},
    Target{"ads", readAdConfiguration},
    Target{"adapters", readAdapterAnswer},
    Target{"offers", readOffers},
    Target{"graph", readGraphAnswers},
    Target{"pages", readPage},
};

} // namespace fuzz
