#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A real HTTP server on a free port of 127.0.0.1 that records what it is asked.
///
///     server.on("/ads.json", {.body = "{}"});
///     options.deployment = engine::Deployment({{"hosts.files", server.url()}});
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        std::string target;                         ///< The path and the query, byte for byte.
        std::string path;                           ///< Decoded, without the query.
        std::map<std::string, std::string> headers; ///< By their names in lower case.
        std::string body;

        /// Empty when the header was not sent.
        std::string header(std::string_view name) const;
    };

    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/html";
        std::map<std::string, std::string> headers;
        /// Kept back until `release` is called.
        bool isHeld = false;
        /// Sent without telling its length beforehand.
        bool isChunked = false;

        static Answer redirect(std::string location, int status = 302);
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Answer(const Request&)>;

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// For every method, in place of what was set before. Other paths get status 404.
    void on(const std::string& path, Answer answer);
    void handle(const std::string& path, Handler handler);
    /// Lets the held answers go, and holds none from now on.
    void release();
    /// From now on connections are refused.
    void stop();

    /// The origin followed by `path`.
    std::string url(std::string_view path = {}) const;
    /// The certificate of an https server, for `HttpClient::Options::caFile`.
    std::filesystem::path caFile() const;
    /// In order of arrival.
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace test
