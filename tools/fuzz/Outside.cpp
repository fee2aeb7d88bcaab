/*
 * Defines the engine's transfer and child process classes so that they answer from the current
 * Outside. Both ask it in their constructors and hand the result over later, so an Outside must
 * exist, with its functions set, before the engine makes a request or renders a page.
 */
#include "fuzz/Outside.hpp"

#include "engine/net/Curl.hpp"
#include "engine/web/ChildProcess.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace {

constexpr int kOk = 200;
constexpr int kFirstRedirectStatus = 300;

// The engine builds the classes below itself, and has nothing to hand them.
const fuzz::Outside* outside = nullptr;
// Keyed by the object's address; the constructor adds the entry and the destructor removes it.
std::map<const engine::ChildProcess*, std::string> outputs;

engine::HttpResponse responseOf(std::string_view text) {
    if (!text.starts_with('!')) {
        return {.status = kOk, .body = std::string(text)};
    }
    int status = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), status);
    // For !503 busy this leaves busy. For !0 there is no space, so the cut falls at the end and
    // leaves an empty text. A status that cannot be read stays 0 and counts as no connection.
    std::string rest(text.substr(std::min(text.find(' '), text.size() - 1) + 1));
    if (status < kOk) {
        return engine::HttpResponse::failed(engine::HttpFailure::NoConnection);
    }
    if (status >= kFirstRedirectStatus && status < engine::HttpResponse::kFirstErrorStatus) {
        return {.status = status, .location = std::move(rest)};
    }
    return {.status = status, .body = std::move(rest)};
}

} // namespace

namespace fuzz {

Outside::Outside() {
    outside = this;
}

Outside::~Outside() {
    outside = nullptr;
}

} // namespace fuzz

namespace engine {

// NOLINTNEXTLINE(modernize-use-equals-default): the real one is not trivial.
CurlMulti::~CurlMulti() {}
// Nothing is under way, since each transfer has its answer from the start.
void CurlMulti::perform() {}
void CurlMulti::wait() {}

CurlTransfer::CurlTransfer(CurlMulti& /*multi*/, const HttpRequest& request,
                           const HttpClient::Options& options)
    : multi_(nullptr), headers_(nullptr, nullptr), easy_(nullptr, nullptr),
      maxBodyBytes_(request.maxBodyBytes.value_or(options.maxBodyBytes)),
      body_(outside->serve(request)), result_(CURLE_OK) {}

CurlTransfer::~CurlTransfer() = default;

HttpResponse CurlTransfer::takeResponse() {
    // The limit applies to the text as served, including a leading status.
    return body_.size() > maxBodyBytes_ ? HttpResponse::failed(HttpFailure::TooLarge)
                                        : responseOf(body_);
}

ChildProcess::ChildProcess(const std::filesystem::path& /*program*/, std::string_view input)
    : output_(nullptr, nullptr) {
    outputs[this] = outside->render(input);
}

ChildProcess::~ChildProcess() {
    outputs.erase(this);
}

bool ChildProcess::hasEnded() {
    return true;
}

std::string ChildProcess::awaitOutput() {
    return outputs.at(this);
}

} // namespace engine
