/*
 * Runs HTTP transfers on libcurl's multi interface and turns their outcome into an HttpResponse.
 * CurlMulti creates the multi handle on first demand; a CurlTransfer sets up an easy handle that
 * carries the transfer's own address, and adds it there. perform() uses that address to write the
 * result code into a finished transfer, after which takeResponse() may be called. A transfer must
 * be destroyed before the CurlMulti it was made with, since its destructor still uses the multi
 * handle.
 */
#include "engine/net/Curl.hpp"

#include "engine/core/Error.hpp"
#include "engine/net/Url.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr const char* kCannotStart = "cannot start the network library";
constexpr int kLongestSleepMs = 100;
constexpr long kMaxConnections = 16;
/// Large enough that one read a frame keeps up with a fast line.
constexpr long kReceiveBufferBytes = 256L << 10;

// Codes not named here, such as CURLE_GOT_NOTHING, become BadAnswer. CURLE_WRITE_ERROR counts as
// TooLarge because receive() refuses data only when the bound is exceeded.
HttpFailure failureOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpFailure::BadRequest;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return HttpFailure::NoConnection;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::Untrusted;
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;
    default: return HttpFailure::BadAnswer;
    }
}

// An address that does not parse falls back to an empty Url, whose empty host matches none of the
// names. Url::host() keeps the brackets of an IPv6 address, hence "[::1]".
bool isLoopback(const std::string& url) {
    const std::string host = Url::parse(url).value_or(Url{}).host();
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string infoText(CURL* easy, CURLINFO info) {
    const char* text = nullptr;
    curl_easy_getinfo(easy, info, &text);
    return text != nullptr ? text : "";
}

} // namespace

CurlMulti::~CurlMulti() {
    if (handle_ != nullptr) {
        curl_multi_cleanup(handle_);
        curl_global_cleanup();
    }
}

CURLM* CurlMulti::handle() {
    if (handle_ == nullptr) {
        ensure(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK, kCannotStart);
        handle_ = curl_multi_init();
        ensure(handle_ != nullptr, kCannotStart);
        curl_multi_setopt(handle_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
    }
    return handle_;
}

void CurlMulti::perform() {
    if (handle_ == nullptr) {
        return;
    }
    int count = 0;
    curl_multi_perform(handle_, &count);
    while (const CURLMsg* message = curl_multi_info_read(handle_, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<CurlTransfer*>(transfer)->result_ = message->data.result;
    }
}

void CurlMulti::wait() {
    curl_multi_poll(handle(), nullptr, 0, kLongestSleepMs, nullptr);
}

template <class Value>
void CurlTransfer::set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
}

// libcurl takes a time-out of 0 as no limit, so a time that redirects have used up, be it zero or
// negative, is raised to 1 ms. `this` is handed to libcurl, so the object must stay where it is.
CurlTransfer::CurlTransfer(CurlMulti& multi, const HttpRequest& request,
                           const HttpClient::Options& options)
    : multi_(multi.handle()), headers_(nullptr, curl_slist_free_all),
      easy_(curl_easy_init(), curl_easy_cleanup),
      maxBodyBytes_(request.maxBodyBytes.value_or(options.maxBodyBytes)) {
    ensure(easy_ != nullptr, kCannotStart);
    setTarget(request.url);
    setMethod(request);
    setHeaders(request);
    setAuthorities(options.caFile);
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options.timeout.count())));
    // Otherwise breaking off would wait for a name lookup that is under way.
    set(CURLOPT_QUICK_EXIT, 1L);
    // A transfer that cannot be added will not be reported by perform(), so it is marked done here
    // and ends as NoConnection.
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) {
        result_ = CURLE_COULDNT_CONNECT;
    }
}

CurlTransfer::~CurlTransfer() {
    // The handle has to leave the multi before easy_ is cleaned up. The members then go in reverse
    // order, easy_ before headers_, whose list libcurl uses without copying.
    curl_multi_remove_handle(multi_, easy_.get());
}

HttpResponse CurlTransfer::takeResponse() {
    if (const CURLcode code = result_.value_or(CURLE_GOT_NOTHING); code != CURLE_OK) {
        return HttpResponse::failed(failureOf(code));
    }
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status),
            .body = std::move(body_),
            .location = infoText(easy_.get(), CURLINFO_REDIRECT_URL)};
}

std::size_t CurlTransfer::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const std::size_t bytes = size * count;
    // body_ never exceeds the bound, so the subtraction cannot wrap. With a bound of 10 and 8
    // bytes stored, 2 more are taken and 3 are refused, which ends the transfer with
    // CURLE_WRITE_ERROR.
    if (bytes > self.maxBodyBytes_ - self.body_.size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    self.body_.append(data, bytes);
    return bytes;
}

void CurlTransfer::setTarget(const std::string& url) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    if (isLoopback(url)) {
        set(CURLOPT_PROXY, "");
    }
}

void CurlTransfer::setMethod(const HttpRequest& request) {
    if (request.method == HttpMethod::Get) {
        return;
    }
    // The size has to be set before the copy, or libcurl would stop at the first zero byte of the
    // body. Setting a body also makes the request a POST, so PUT and DELETE need their name put in
    // below.
    if (request.method != HttpMethod::Delete || !request.body.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    if (request.method != HttpMethod::Post) {
        set(CURLOPT_CUSTOMREQUEST, request.method == HttpMethod::Put ? "PUT" : "DELETE");
    }
}

void CurlTransfer::setHeaders(const HttpRequest& request) {
    // To libcurl "Name:" leaves a header out, and "Name;" sends it empty.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        // Appending returns the head of the same list. release() keeps reset() from freeing the
        // list it has just been given.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
}

void CurlTransfer::setAuthorities(const std::filesystem::path& caFile) {
    if (!caFile.empty()) {
        set(CURLOPT_CAINFO, caFile.c_str());
        set(CURLOPT_CAPATH, nullptr);
    } else if (!infoText(easy_.get(), CURLINFO_CAPATH).empty()) {
        // The system's folder is searched for the one authority needed, whereas its bundle would be
        // parsed whole for every connection, which takes longer than a frame.
        set(CURLOPT_CAINFO, nullptr);
    }
}

} // namespace engine
