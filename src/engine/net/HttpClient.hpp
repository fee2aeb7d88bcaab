#pragma once

#include "engine/core/ActivityList.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Time.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class CurlMulti;

enum class HttpMethod { Get, Post, Put, Delete };

enum class HttpFailure {
    None,
    BadRequest,   ///< The address or a header cannot be sent.
    NoConnection, ///< Also for the empty address, which stands for a host that is not set.
    TimedOut,
    Untrusted,
    TooLarge,
    BadRedirect,
    BadAnswer,
    NotStored,
};

struct HttpRequest {
    /// Only http and https. Any other address, the empty one included, fails on the next frame
    /// without touching the network.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Without it a redirect is the answer, and `HttpResponse::location` tells where it leads.
    bool followRedirects = true;
    /// In place of the client's bound.
    std::optional<std::size_t> maxBodyBytes;
};

struct HttpResponse {
    static constexpr int kFirstErrorStatus = 400;

    bool isError = false; ///< No complete answer came.
    int status = 0;
    std::string body;
    std::string url;   ///< Where the answer came from, after redirects.
    std::string error; ///< What went wrong, fit to be shown; it never quotes the address.
    HttpFailure failure = HttpFailure::None;
    std::string location; ///< Of a redirect that was not followed.

    static HttpResponse failed(HttpFailure failure);

    /// An answer came and it is no error page.
    bool succeeded() const { return !isError && status < kFirstErrorStatus; }
};

/// HTTP that never blocks the frame. Certificates are verified; redirects, time and size are
/// bounded. Answers arrive at the start of a frame, never inside the call that asks.
///
/// A redirect to another origin takes along neither the body nor any header that could be a
/// credential, and none leads from https to http.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    struct Options {
        Milliseconds timeout = 30s; ///< Real time.
        std::size_t maxBodyBytes = std::size_t{8} << 20;
        /// Authorities to trust in place of the system's.
        std::filesystem::path caFile;
    };

    explicit HttpClient(Options options);
    ~HttpClient();

    Handle request(HttpRequest request, Callback onAnswer = {});
    /// Stores the body in `file`, which is replaced only when the request has succeeded.
    Handle download(HttpRequest request, std::filesystem::path file, Callback onAnswer = {});
    /// Calls back in turn with the answers, for a load that may or may not need the network.
    Handle defer(std::function<void()> callback);

    /// Moves the transfers on and delivers the answers that are complete.
    void poll();
    /// Blocks until nothing is under way and every answer is delivered. For headless runs.
    void settle();
    void cancelAll();

private:
    class Exchange;

    void advanceTransfers();
    void deliverAnswers();
    bool isWaiting();

    Options options_;
    std::unique_ptr<CurlMulti> multi_;
    ActivityList<Exchange> exchanges_;
};

} // namespace engine
