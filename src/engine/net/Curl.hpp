#pragma once

#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Moves any number of transfers on without blocking. libcurl is set up for the first of them.
class CurlMulti {
public:
    CurlMulti() = default;
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;
    ~CurlMulti();

    void perform();
    /// Sleeps until there is something for `perform` to do.
    void wait();

private:
    friend class CurlTransfer;

    CURLM* handle();

    CURLM* handle_ = nullptr;
};

/// One request and its answer; it follows no redirect. Destroying it breaks the transfer off.
class CurlTransfer {
public:
    CurlTransfer(CurlMulti& multi, const HttpRequest& request, const HttpClient::Options& options);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    bool isDone() const { return result_.has_value(); }
    /// Once, when the transfer is done.
    HttpResponse takeResponse();

private:
    friend CurlMulti;

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

    template <class Value>
    void set(CURLoption option, Value value);
    void setTarget(const std::string& url);
    void setMethod(const HttpRequest& request);
    void setHeaders(const HttpRequest& request);
    void setAuthorities(const std::filesystem::path& caFile);

    CURLM* multi_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
    std::size_t maxBodyBytes_;
    std::string body_;
    std::optional<CURLcode> result_;
};

} // namespace engine
