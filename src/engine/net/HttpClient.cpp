/*
 * Carries each request from the call to its callback without blocking, across any redirects. An
 * Exchange owns the current CurlTransfer; an active one without a transfer has its response_
 * ready, be it an answer or a failure found before sending. On a frame, poll() lets libcurl work,
 * has the exchanges collect finished transfers and follow redirects, and only then calls back.
 * settle() runs the same steps in a loop until no exchange is active. download() and defer() are
 * plain requests with a wrapped callback.
 */
#include "engine/net/HttpClient.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/core/Files.hpp"
#include "engine/net/Curl.hpp"
#include "engine/net/Url.hpp"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr int kMaxRedirects = 10;
constexpr int kSeeOther = 303;
constexpr int kTemporaryRedirect = 307;
constexpr int kPermanentRedirect = 308;

using Header = std::pair<std::string, std::string>;

const char* describe(HttpFailure failure) {
    switch (failure) {
    case HttpFailure::None: break;
    case HttpFailure::BadRequest: return "The request is not valid.";
    case HttpFailure::NoConnection: return "There is no connection to the internet.";
    case HttpFailure::TimedOut: return "The server took too long to answer.";
    case HttpFailure::Untrusted: return "A secure connection to the server could not be made.";
    case HttpFailure::TooLarge: return "The server's answer is too large.";
    case HttpFailure::BadRedirect: return "The server's redirect cannot be followed.";
    case HttpFailure::BadAnswer: return "The server's answer is incomplete.";
    case HttpFailure::NotStored: return "The download could not be stored.";
    }
    return "";
}

/// Whether the header stays one line, whatever it holds.
bool isWellFormed(const Header& header) {
    const auto isNameCharacter = [](char c) {
        return ascii::isLetterOrDigit(c) || c == '-' || c == '_' || c == '.';
    };
    return !header.first.empty() && std::ranges::all_of(header.first, isNameCharacter) &&
           std::ranges::none_of(header.second, ascii::isControl);
}

bool mayBeCredential(const Header& header) {
    // An unknown header counts as a credential: "X-Api-Key" is dropped on the way to another
    // origin, "Accept" is kept.
    const std::string name = ascii::toLower(header.first);
    return name != "accept" && name != "accept-language" && name != "user-agent";
}

bool describesBody(const Header& header) {
    return ascii::toLower(header.first).starts_with("content-");
}

bool turnsIntoGet(HttpMethod method, int status) {
    // 303 turns every method into GET, 307 and 308 none. With the rest, such as 302, a POST
    // becomes a GET while PUT and DELETE stay.
    const bool keepsMethod = status == kTemporaryRedirect || status == kPermanentRedirect;
    return status == kSeeOther || (method == HttpMethod::Post && !keepsMethod);
}

/// The request that follows a redirect; nothing when following it is not safe.
std::optional<HttpRequest> redirected(HttpRequest request, const HttpResponse& redirect) {
    const std::optional<Url> from = Url::parse(request.url);
    const std::optional<Url> to = Url::parse(redirect.location);
    if (!from || !to || !to->isHttp() || (from->scheme == "https" && to->scheme != "https")) {
        return std::nullopt;
    }
    // This comes before the origin check, so a POST answered with 302 can go on to another origin
    // as a GET without a body, whereas with 307 a body is still there and the redirect is refused.
    if (turnsIntoGet(request.method, redirect.status)) {
        request.method = HttpMethod::Get;
        request.body.clear();
        std::erase_if(request.headers, describesBody);
    }
    if (to->origin() != from->origin()) {
        if (!request.body.empty()) {
            return std::nullopt;
        }
        std::erase_if(request.headers, mayBeCredential);
    }
    request.url = to->text();
    return request;
}

} // namespace

HttpResponse HttpResponse::failed(HttpFailure failure) {
    return {.isError = true, .error = describe(failure), .failure = failure};
}

/// A request from the call to the delivery of its answer, through all its redirects.
class HttpClient::Exchange : public Activity {
public:
    Exchange(CurlMulti& multi, Options options, HttpRequest request, Callback onAnswer)
        : multi_(multi), options_(std::move(options)), onAnswer_(std::move(onAnswer)) {
        send(std::move(request));
    }

    bool isAnswered() const { return transfer_ == nullptr; }

    void advance() {
        if (!transfer_ || !transfer_->isDone()) {
            return;
        }
        // The old transfer is destroyed at the end of this statement, before a redirect starts the
        // next. perform() has returned by then, so no handle is removed while libcurl is working
        // on it.
        response_ = std::exchange(transfer_, nullptr)->takeResponse();
        if (request_.followRedirects && !response_.location.empty()) {
            followRedirect();
        }
    }

    void deliver() {
        cancel();
        response_.url = request_.url;
        if (onAnswer_) {
            onAnswer_(response_);
        }
    }

private:
    using RealClock = std::chrono::steady_clock;

    void onCancel() override { transfer_.reset(); }

    void send(HttpRequest request) {
        request_ = std::move(request);
        const std::optional<Url> url = Url::parse(request_.url);
        // Has to be tested first: the empty address does not parse either and would end as
        // BadRequest.
        if (request_.url.empty()) {
            response_ = HttpResponse::failed(HttpFailure::NoConnection);
        } else if (!url || !url->isHttp() || !std::ranges::all_of(request_.headers, isWellFormed)) {
            response_ = HttpResponse::failed(HttpFailure::BadRequest);
        } else {
            request_.url = url->text();
            transfer_ = std::make_unique<CurlTransfer>(multi_, request_, options_);
            sentAt_ = RealClock::now();
        }
    }

    void followRedirect() {
        std::optional<HttpRequest> next = redirected(request_, response_);
        // Ten redirects are followed; the eleventh raises the count to 11 and fails.
        if (!next || ++redirects_ > kMaxRedirects) {
            response_ = HttpResponse::failed(HttpFailure::BadRedirect);
            return;
        }
        // With 30 s allowed and 12 s spent, the next transfer gets 18 s, so the bound covers the
        // whole chain and not each hop.
        options_.timeout -= RealClock::now() - sentAt_;
        send(std::move(*next));
    }

    CurlMulti& multi_;
    Options options_; ///< Its time-out is what the redirects so far have left.
    Callback onAnswer_;
    HttpRequest request_;
    HttpResponse response_;
    std::unique_ptr<CurlTransfer> transfer_;
    RealClock::time_point sentAt_;
    int redirects_ = 0;
};

HttpClient::HttpClient(Options options)
    : options_(std::move(options)), multi_(std::make_unique<CurlMulti>()) {}

HttpClient::~HttpClient() {
    // Transfers have to end while multi_ exists, because each takes itself out of it when
    // destroyed.
    cancelAll();
}

Handle HttpClient::request(HttpRequest request, Callback onAnswer) {
    return exchanges_.add(
        std::make_shared<Exchange>(*multi_, options_, std::move(request), std::move(onAnswer)));
}

Handle HttpClient::download(HttpRequest request, std::filesystem::path file, Callback onAnswer) {
    // The file is stored before the callback runs, and a failure to store it replaces the answer
    // with NotStored. An answer such as 404 leaves the file untouched and is passed on as it came.
    auto store = [file = std::move(file),
                  onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        const bool isLost = response.succeeded() && !replaceFile(file, response.body);
        if (onAnswer) {
            onAnswer(isLost ? HttpResponse::failed(HttpFailure::NotStored) : response);
        }
    };
    return this->request(std::move(request), std::move(store));
}

Handle HttpClient::defer(std::function<void()> callback) {
    // The empty address is answered in send() without a transfer, so the callback runs at the next
    // delivery. It must not be empty, since it is called unchecked.
    return request({}, [callback = std::move(callback)](const HttpResponse&) { callback(); });
}

void HttpClient::poll() {
    if (exchanges_.activeCount() > 0) {
        advanceTransfers();
        deliverAnswers();
    }
}

void HttpClient::settle() {
    // Answers are held back until all are there, so that they come in the order of their requests.
    while (exchanges_.activeCount() > 0) {
        advanceTransfers();
        // A callback may ask for more, which puts the loop back to waiting until those answers are
        // in as well.
        if (isWaiting()) {
            multi_->wait();
        } else {
            deliverAnswers();
        }
    }
}

void HttpClient::cancelAll() {
    exchanges_.cancelAll();
}

void HttpClient::advanceTransfers() {
    // perform() records the results that advance() looks for, so a transfer that ends now can be
    // delivered in this same frame. One started by a redirect first moves at the next perform().
    multi_->perform();
    exchanges_.forEach([](Exchange& exchange) { exchange.advance(); });
}

void HttpClient::deliverAnswers() {
    exchanges_.forEach([](Exchange& exchange) {
        if (exchange.isAnswered()) {
            exchange.deliver();
        }
    });
}

bool HttpClient::isWaiting() {
    bool waiting = false;
    exchanges_.forEach([&](const Exchange& exchange) { waiting |= !exchange.isAnswered(); });
    return waiting;
}

} // namespace engine
