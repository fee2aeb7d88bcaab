/*
 * Packs the messages between the game and the page renderer into bytes and unpacks them again.
 * `encode` sends a message through `Writer` and the decoders through `Reader`; both walk the same
 * `members` lists, so the order in a list is the format. Numbers keep their native size and byte
 * order, so both programs must agree on these as well as on the lists.
 */
#include "engine/web/PageMessages.hpp"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// `Writer` passes const objects and `Reader` mutable ones; accepting either lets one `members`
// overload do for both.
template <class T, class Plain>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Plain>;

// One list of members serves both directions.

void members(auto& archive, MaybeConst<Size> auto& size) {
    archive(size.width, size.height);
}

void members(auto& archive, MaybeConst<Bounds> auto& box) {
    archive(box.left, box.top, box.right, box.bottom);
}

void members(auto& archive, MaybeConst<PageSource> auto& source) {
    archive(source.url, source.html, source.window, source.pixelsPerUnit, source.resources);
}

void members(auto& archive, MaybeConst<PagePicture::Link> auto& link) {
    archive(link.url, link.boxes);
}

void members(auto& archive, MaybeConst<PagePicture> auto& picture) {
    archive(picture.size, picture.strips, picture.stripSize, picture.links, picture.anchors,
            picture.missing);
}

/// Numbers go as the machine holds them; texts and lists follow their lengths.
class Writer {
public:
    void operator()(const auto&... values) { (write(values), ...); }
    std::string take() { return std::move(bytes_); }

private:
    // Structures recurse through `members` until numbers and texts remain. With eight-byte
    // lengths, a link with the address ab and no boxes takes 18 bytes: 8 + 2 for the text, 8 for
    // the empty list.
    template <class T>
    void write(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            write(value.size());
            for (const auto& item : value) {
                write(item);
            }
        } else {
            members(*this, value);
        }
    }

    void write(const std::string& text) {
        write(text.size());
        bytes_ += text;
    }

    template <class Key, class Value>
    void write(const std::pair<Key, Value>& entry) {
        (*this)(entry.first, entry.second);
    }

    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    void operator()(auto&... values) { (read(values), ...); }
    bool hasReadAll() const { return isIntact_ && bytes_.empty(); }

private:
    // Hands out at most what is left, so a short message is not read past its end. Once
    // `isIntact_` is false, later calls leave it so.
    std::string_view take(std::size_t count) {
        isIntact_ = isIntact_ && count <= bytes_.size();
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }

    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    template <class T>
    void read(T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (const std::string_view taken = take(sizeof value); isIntact_) {
                std::memcpy(&value, taken.data(), sizeof value);
                // Infinities and NaN spoil the message, so positions and sizes reach the caller
                // finite.
                isIntact_ = std::isfinite(value);
            }
        } else {
            members(*this, value);
        }
    }

    void read(std::string& text) { text = take(next<std::size_t>()); }

    template <class T>
    void read(std::vector<T>& items) {
        // The count comes from the message, so no space is reserved for it: a count of a million
        // with bytes for two items stops at the third.
        for (auto left = next<std::size_t>(); left > 0 && isIntact_; --left) {
            items.push_back(next<T>());
        }
    }

    template <class T>
    void read(std::map<std::string, T>& entries) {
        for (auto left = next<std::size_t>(); left > 0 && isIntact_; --left) {
            read(entries[next<std::string>()]);
        }
    }

    std::string_view bytes_;
    bool isIntact_ = true;
};

std::string encodeMessage(const auto& message) {
    Writer writer;
    writer(message);
    return writer.take();
}

template <class Message>
std::optional<Message> decodeMessage(std::string_view bytes) {
    Message message;
    Reader reader(bytes);
    reader(message);
    // Surplus bytes fail as well as missing ones, and so does empty input, which is what a
    // renderer that could not start leaves.
    return reader.hasReadAll() ? std::optional(std::move(message)) : std::nullopt;
}

} // namespace

std::string encode(const PageSource& source) {
    return encodeMessage(source);
}

std::string encode(const PagePicture& picture) {
    return encodeMessage(picture);
}

std::optional<PageSource> decodeSource(std::string_view bytes) {
    return decodeMessage<PageSource>(bytes);
}

std::optional<PagePicture> decodePicture(std::string_view bytes) {
    return decodeMessage<PagePicture>(bytes);
}

} // namespace engine
