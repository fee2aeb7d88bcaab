/*
 * Turns an address into a body, a redirect target or an error, from the network or from a file
 * below one base directory. `locate` makes the `Url`, `fetch` splits by scheme, and both ways end
 * in a `Fetched` handed to the callback. File requests pass `permittedFile`, which compares
 * canonical paths with `base_`; without a base directory no file is read.
 */
#include "engine/web/Fetcher.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileScheme = "file";

int codeOf(HttpFailure failure) {
    switch (failure) {
    case HttpFailure::BadRequest: return WebError::kBadAddress;
    case HttpFailure::NoConnection: return WebError::kNoConnection;
    case HttpFailure::TimedOut: return WebError::kTimedOut;
    case HttpFailure::Untrusted: return WebError::kUntrusted;
    case HttpFailure::TooLarge: return WebError::kTooLarge;
    case HttpFailure::BadRedirect: return WebError::kBadRedirect;
    default: return WebError::kBadAnswer;
    }
}

Fetched fetchedFrom(const HttpResponse& response) {
    if (response.isError) {
        return {.error = webErrorOf(response.failure)};
    }
    if (!response.succeeded()) {
        return {.error = WebError{WebError::kBadAnswer, "The server cannot give this page."}};
    }
    return {.body = response.body, .location = response.location};
}

// Compares whole path components, so /data/web2/a is not within /data/web although the text begins
// alike. Both paths must be canonical, or a `..` or a symbolic link could lead outside.
bool isWithin(const fs::path& file, const fs::path& directory) {
    return std::ranges::mismatch(directory, file).in1 == directory.end();
}

} // namespace

WebError webErrorOf(HttpFailure failure) {
    return {.code = codeOf(failure), .message = HttpResponse::failed(failure).error};
}

Fetcher::Fetcher(HttpClient& http, const Files& files, std::optional<Directory> base)
    : http_(http) {
    if (base) {
        std::error_code error;
        fs::path directory = fs::canonical(files.directory(*base), error);
        base_ = error ? std::nullopt : std::optional(std::move(directory));
    }
}

Fetcher::Reach Fetcher::reachOf(const Url& page) {
    return page.scheme == kFileScheme ? Reach::NetworkAndFiles : Reach::Network;
}

std::optional<Url> Fetcher::locate(std::string_view address) const {
    if (!base_ || address.empty()) {
        return Url::parse(address);
    }
    // The closing slash keeps the last folder when resolving: a.html against /data/web/ gives
    // /data/web/a.html, against /data/web it would give /data/a.html. Encoding keeps a `?` or `#`
    // in a folder name from starting a query or fragment.
    const Url folder{
        .scheme = kFileScheme, .authority = "", .path = percentEncode(base_->string(), "/") + '/'};
    return folder.resolve(address);
}

Handle Fetcher::fetch(const Url& url, const Rules& rules,
                      std::function<void(const Fetched&)> onAnswer) {
    if (url.scheme == kFileScheme) {
        // The closure copies `url` and `rules`, since the caller's may be gone when it runs.
        return http_.defer(
            [this, url, rules, onAnswer = std::move(onAnswer)] { onAnswer(read(url, rules)); });
    }
    return http_.request({.url = url.text(),
                          .followRedirects = rules.followRedirects,
                          .maxBodyBytes = rules.maxBytes},
                         [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                             onAnswer(fetchedFrom(response));
                         });
}

std::optional<fs::path> Fetcher::permittedFile(const Url& url) const {
    const std::string name = percentDecode(url.path);
    // A zero byte would end the name early for the system, which would then look up another file
    // than the one named here.
    if (!base_ || !url.host().empty() || name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path file = fs::canonical(name, error);
    if (error || !isWithin(file, *base_) || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

Fetched Fetcher::read(const Url& url, const Rules& rules) const {
    const auto file = rules.reach == Reach::NetworkAndFiles ? permittedFile(url) : std::nullopt;
    // A failed size query yields the largest value and is refused here as well.
    if (std::error_code error; file && fs::file_size(*file, error) > rules.maxBytes) {
        return {.error = WebError{WebError::kTooLarge, "The page is too large."}};
    }
    if (auto content = file ? readFile(*file) : std::nullopt) {
        return {.body = std::move(*content)};
    }
    return {.error = WebError{WebError::kFileUnavailable, "The page cannot be opened."}};
}

} // namespace engine
