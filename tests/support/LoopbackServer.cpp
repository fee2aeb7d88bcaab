/*
 * Runs an httplib server on a thread of its own and answers each request from a table of handlers
 * keyed by decoded path. The test's thread fills that table and reads the log while server threads
 * look up handlers and add to the log, so both sides share `State` and go through its mutex. A
 * held answer parks its server thread on a condition variable until `release`. For https the
 * constructor first makes a key and a certificate and leaves the certificate where a client can
 * load it.
 */
#include "support/LoopbackServer.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/core/Error.hpp"
#include "support/TempDirectory.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr long kSecondsPerDay = 24L * 60 * 60;

// The free function is part of the pointer's value, so every owner has to be given the one that
// fits its OpenSSL type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Subject and issuer are one name and the key signs its own certificate, so a client that takes
// the written file as its CA can verify the server with nothing else.
Owned<X509> selfSignedCertificate(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Starts 86400 seconds in the past, so the certificate is already valid at its first use, and
    // lapses a day after it was made.
    X509_gmtime_adj(X509_getm_notBefore(made), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(made), kSecondsPerDay);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(made, name);
    // For a URL with a bare address, clients look for an IP entry among the alternative names, so
    // the common name alone would not do. X509_add_ext stores a copy, which leaves this one to be
    // freed here.
    const Owned<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
        X509_EXTENSION_free);
    X509_add_ext(made, address.get(), -1);
    X509_set_pubkey(made, key);
    // Comes last because the signature covers every field set above. X509_sign returns the
    // signature's size, or 0 when it fails.
    engine::ensure(X509_sign(made, key, EVP_sha256()) > 0, "cannot sign the test certificate");
    return certificate;
}

std::unique_ptr<httplib::Server> makeSecureServer(const std::filesystem::path& caFile) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = selfSignedCertificate(key.get());
    // Closed on return, so the whole certificate is on disk before any client can be pointed at
    // the file.
    const Owned<BIO> file(BIO_new_file(caFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::Request recordOf(const httplib::Request& received) {
    LoopbackServer::Request request{.method = received.method,
                                    .target = received.target,
                                    .path = received.path,
                                    .body = received.body};
    // Lower case here and in `Request::header` makes the lookup ignore case. Of a header sent
    // twice, the value met last stays.
    for (const auto& [name, value] : received.headers) {
        request.headers[engine::ascii::toLower(name)] = value;
    }
    return request;
}

void send(const LoopbackServer::Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    if (!answer.isChunked) {
        response.set_content(answer.body, answer.contentType);
        return;
    }
    // The provider runs after `serve` has returned, when `answer` is gone, so it keeps a copy of
    // the body. One call writes everything and ends the stream.
    response.set_chunked_content_provider(
        answer.contentType, [body = answer.body](std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
}

} // namespace

struct LoopbackServer::State {
    // Logs the request before its answer exists, so a test can see it while the answer is still
    // held. The handler is returned as a copy and runs outside the lock, so it may itself call
    // `on` or `requests`. An unknown path gives an empty function, which `serve` turns into a 404.
    Handler record(const Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        return found != handlers.end() ? found->second : nullptr;
    }

    void serve(const httplib::Request& received, httplib::Response& response) {
        const Request request = recordOf(received);
        const Handler handler = record(request);
        const Answer answer = handler ? handler(request) : Answer{.status = kNotFound};
        if (answer.isHeld) {
            std::unique_lock lock(mutex);
            // Waits for the flag and not just for the signal, so an answer that gets here after
            // `release` goes straight out.
            released.wait(lock, [this] { return isReleased; });
        }
        send(answer, response);
    }

    TempDirectory directory;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string origin;

    // Guards the handlers, the log and `isReleased`.
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    std::condition_variable released;
    bool isReleased = false;
};

std::string LoopbackServer::Request::header(std::string_view name) const {
    const auto found = headers.find(engine::ascii::toLower(name));
    return found != headers.end() ? found->second : "";
}

LoopbackServer::Answer LoopbackServer::Answer::redirect(std::string location, int status) {
    return {.status = status, .headers = {{"Location", std::move(location)}}};
}

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
    const bool isSecure = scheme == Scheme::Https;
    state_->server = isSecure ? makeSecureServer(caFile()) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    // Holds a bare pointer to the state, which stays valid because the destructor joins the thread
    // before the state is destroyed.
    const httplib::Server::Handler serve = std::bind_front(&State::serve, state_.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A connection that is kept alive would hold up `stop`.
    server.set_keep_alive_max_count(1);
    // By default the port may be shared, even with the server of a test that runs beside this one.
    server.set_socket_options([](socket_t) {});

    // Binding before the thread starts makes the port known in time for `origin`.
    const int port = server.bind_to_any_port(kHost);
    engine::ensure(port > 0, "cannot open a port on loopback");
    state_->origin = fmt::format("{}://{}:{}", isSecure ? "https" : "http", kHost, port);
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Returns once the listening loop runs, so that even a `stop` called straight afterwards finds
    // a running server.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    stop();
}

void LoopbackServer::on(const std::string& path, Answer answer) {
    handle(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void LoopbackServer::handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::release() {
    const std::lock_guard lock(state_->mutex);
    state_->isReleased = true;
    state_->released.notify_all();
}

// Held answers are let go first, since their waiting threads would keep the join from returning.
// After the join the thread is no longer joinable, so the destructor's second call does nothing.
void LoopbackServer::stop() {
    if (state_->thread.joinable()) {
        release();
        state_->server->stop();
        state_->thread.join();
    }
}

std::string LoopbackServer::url(std::string_view path) const {
    return state_->origin + std::string(path);
}

std::filesystem::path LoopbackServer::caFile() const {
    return state_->directory.path() / "ca.pem";
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

} // namespace test
