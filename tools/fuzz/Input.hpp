#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace fuzz {

/// What a target is fed: one or more documents, with a line of "--" between them.
class Input {
public:
    explicit Input(std::string_view bytes);

    std::size_t size() const { return parts_.size(); }
    /// Empty beyond the last.
    std::string part(std::size_t index) const;
    std::string bytes() const;

    /// Spoils one part. JSON mostly stays JSON, so that the change gets past the parser.
    void mutate(engine::Random& random);

private:
    std::vector<std::string> parts_;
};

} // namespace fuzz
