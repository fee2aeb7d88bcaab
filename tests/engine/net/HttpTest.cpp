/*
 * Checks the HTTP client against servers on the loopback interface and, without a network, the
 * functions for addresses and encodings. A request returns at once and is answered later, from a
 * frame or from settle(), so two helpers start one, settle the client and return the answer. The
 * server records what it receives, which lets a test compare both ends. Options are set before a
 * test's first request or followed by a restart of the engine.
 */
#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"
#include "support/EngineTest.hpp"
#include "support/LoopbackServer.hpp"

#include <optional>
#include <tuple>

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;
using Answer = LoopbackServer::Answer;

class Http : public EngineTest {
protected:
    // The callback writes to a local variable, so the client has to settle before this returns.
    // The check in between shows that the callback is not run from inside request(), and value()
    // throws if no answer came at all.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        engine().http().request(std::move(request), [&](const auto& given) { answer = given; });
        EXPECT_FALSE(answer);
        engine().http().settle();
        return answer.value();
    }

    HttpResponse download(std::string_view path, const std::filesystem::path& file) {
        HttpResponse answer;
        engine().http().download({.url = server.url(path)}, file,
                                 [&](const auto& given) { answer = given; });
        engine().http().settle();
        return answer;
    }

    LoopbackServer server;
};

TEST_F(Http, SendsEachMethodWithItsHeadersAndBody) {
    // The s suffix keeps the zero byte and what follows it; a plain literal would end there when
    // turned into a string.
    server.on("/a b", {.status = 201, .body = "do\0ne"s});
    // The bodies cover a zero byte, a longer text and a PUT with nothing in it.
    for (const auto& [method, name, body] : {std::tuple{HttpMethod::Get, "GET", ""s},
                                             {HttpMethod::Post, "POST", "a=1&\0b"s},
                                             {HttpMethod::Put, "PUT", std::string(5000, 'x')},
                                             {HttpMethod::Put, "PUT", ""s},
                                             {HttpMethod::Delete, "DELETE", ""s}}) {
        const HttpResponse answer = fetch({.url = server.url("/a b?x=%26+y&"),
                                           .method = method,
                                           .headers = {{"Content-Type", "text/plain"}},
                                           .body = body});
        EXPECT_EQ(answer.status, 201);
        EXPECT_EQ(answer.body, "do\0ne"s);
        const LoopbackServer::Request seen = server.requests().back();
        EXPECT_EQ(seen.method, name);
        // Only the space is escaped. The existing %26, the plus sign and the trailing & pass
        // unchanged, so an address that is already encoded is not encoded twice.
        EXPECT_EQ(seen.target, "/a%20b?x=%26+y&");
        EXPECT_EQ(seen.header("Content-Type"), "text/plain");
        EXPECT_EQ(seen.body, body);
    }
}

TEST_F(Http, AnErrorPageIsAnAnswerButNoSuccess) {
    const HttpResponse answer = fetch({.url = server.url("/missing")});
    // An error means that no answer came; a 404 is an answer with a status, though not a success.
    EXPECT_FALSE(answer.isError);
    EXPECT_EQ(answer.status, 404);
    EXPECT_FALSE(answer.succeeded());
}

TEST_F(Http, FramesGoOnWhileAnAnswerIsAwaitedAndACancelledRequestStaysSilent) {
    server.on("/slow", {.isHeld = true});
    std::string heard;
    const auto ask = [&](char name) {
        return engine().http().request({.url = server.url("/slow")},
                                       [&heard, name](const auto&) { heard += name; });
    };
    // The handle is dropped here, yet the request goes on and a is heard: only cancel() silences
    // one.
    ask('a');
    const Handle second = ask('b');
    ask('c');
    // The server holds its answers until release(), so these frames would hang if the client
    // waited inside them.
    runFrames(10);
    EXPECT_EQ(heard, "");
    second.cancel();
    server.release();
    engine().http().settle();
    EXPECT_EQ(heard, "ac");
}

TEST_F(Http, WhatCannotBeSentFailsOnTheNextFrameWithoutTheNetwork) {
    // Nothing at all, two foreign schemes, an address without its scheme, and line breaks in a
    // header's value and in its name, which would otherwise smuggle in a second header.
    const std::vector<HttpRequest> requests{
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = "ftp://127.0.0.1/"},
        {.url = server.url().substr("http://"s.size())},
        {.url = server.url("/"), .headers = {{"X-A", "1\r\nX-B: 2"}}},
        {.url = server.url("/"), .headers = {{"X-A: 1\r\nX-B", "2"}}},
    };
    std::size_t failures = 0;
    for (const HttpRequest& request : requests) {
        engine().http().request(request, [&](const auto& answer) { failures += answer.isError; });
    }
    // Even a failure known at once is kept for the next frame, so a caller never hears its
    // callback during request().
    EXPECT_EQ(failures, 0U);
    runFrames();
    EXPECT_EQ(failures, requests.size());
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(Http, ADownloadReplacesItsFileOnlyOnSuccess) {
    server.on("/new", {.body = "new"});
    const auto file = documentPath("ad.png");
    EXPECT_TRUE(download("/new", file).succeeded());
    // The 404 page must not overwrite the file that the first download stored.
    EXPECT_FALSE(download("/missing", file).succeeded());
    EXPECT_EQ(readFile(file), "new");
    // The path runs through an ordinary file as if it were a directory, so the answer arrives but
    // cannot be stored.
    EXPECT_EQ(download("/new", file / "below").failure, HttpFailure::NotStored);
}

TEST_F(Http, CredentialsFollowARedirectOnlyWithinTheirOrigin) {
    LoopbackServer other;
    // A 307 keeps the method and the body, and the relative target is resolved against /first.
    server.on("/first", Answer::redirect("second", 307));
    // The other server has its own port and is therefore another origin.
    server.on("/second", Answer::redirect(other.url("/third")));
    other.on("/third", {.body = "here"});
    const HttpResponse answer =
        fetch({.url = server.url("/first"),
               .method = HttpMethod::Post,
               .headers = {{"Authorization", "Basic x"}, {"X-Key", "k"}, {"Accept", "text/html"}},
               .body = "token=t"});
    EXPECT_EQ(answer.body, "here");
    EXPECT_EQ(answer.url, other.url("/third"));

    const LoopbackServer::Request within = server.requests().at(1);
    // Within the origin the key and the body arrive together: "k" and "token=t".
    EXPECT_EQ(within.header("X-Key") + within.body, "ktoken=t");
    const LoopbackServer::Request beyond = other.requests().at(0);
    EXPECT_EQ(beyond.method, "GET");
    // Beyond it the POST has become a GET, and both the standard credential header and the custom
    // one are gone; Accept survives.
    EXPECT_EQ(beyond.header("Authorization") + beyond.header("X-Key") + beyond.body, "");
    EXPECT_EQ(beyond.header("Accept"), "text/html");
}

TEST_F(Http, UnsafeAndEndlessRedirectsFail) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    // With the certificate accepted, the failures below come from the redirects and not from the
    // connection.
    options.http.caFile = secure.caFile();
    // The refused redirects are a loop, a local file, a 307 that would carry the body to another
    // origin, and a step down from HTTPS to HTTP.
    server.on("/loop", Answer::redirect("/loop"));
    server.on("/file", Answer::redirect("file:///etc/passwd"));
    server.on("/body", Answer::redirect(secure.url("/"), 307));
    secure.on("/down", Answer::redirect(server.url("/")));
    for (const std::string& url :
         {server.url("/loop"), server.url("/file"), server.url("/body"), secure.url("/down")}) {
        EXPECT_EQ(fetch({.url = url, .method = HttpMethod::Post, .body = "secret"}).failure,
                  HttpFailure::BadRedirect)
            << url;
    }
}

TEST_F(Http, ARefusedConnectionIsAnError) {
    server.stop();
    const HttpResponse answer = fetch({.url = server.url("/?key=secret")});
    EXPECT_TRUE(answer.isError);
    EXPECT_EQ(answer.failure, HttpFailure::NoConnection);
    // The error text must not repeat the query, which may hold a key.
    EXPECT_THAT(answer.error, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Http, TimeIsBounded) {
    options.http.timeout = 50ms;
    server.on("/slow", {.isHeld = true});
    EXPECT_EQ(fetch({.url = server.url("/slow")}).failure, HttpFailure::TimedOut);
}

TEST_F(Http, SizeIsBoundedWhetherAnnouncedOrNot) {
    options.http.maxBodyBytes = 1000;
    // A chunked answer does not announce its length, so the client has to count the bytes as they
    // arrive. Exactly 1000 still fits; 1001 is too many.
    for (const bool isChunked : {false, true}) {
        server.on("/fits", {.body = std::string(1000, 'x'), .isChunked = isChunked});
        server.on("/over", {.body = std::string(1001, 'x'), .isChunked = isChunked});
        EXPECT_EQ(fetch({.url = server.url("/fits")}).body.size(), 1000U);
        EXPECT_EQ(fetch({.url = server.url("/over")}).failure, HttpFailure::TooLarge);
    }
}

TEST_F(Http, TrustsOnlyAKnownAuthorityAndTheRightName) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.on("/", {.body = "safe"});
    EXPECT_EQ(fetch({.url = secure.url("/")}).failure, HttpFailure::Untrusted);

    options.deployment = Deployment(Deployment::Values{{"tls.caFile", secure.caFile().string()}});
    // The engine has already been used with the old options, so the new authority only counts
    // after a restart.
    restartEngine();
    EXPECT_EQ(fetch({.url = secure.url("/")}).body, "safe");
    // Takes the port with its colon, to reach the same server under a name that its certificate
    // does not cover.
    const std::string port = secure.url().substr(secure.url().rfind(':'));
    EXPECT_EQ(fetch({.url = "https://localhost" + port}).failure, HttpFailure::Untrusted);
}

TEST(Address, ResolvesReferences) {
    const Url base = Url::parse("HTTP://a/b/c/d?q#f").value();
    // An empty reference keeps the base's query but not its fragment; surplus ".." steps stop at
    // the root; dots inside a query are left alone; outer blanks are trimmed while inner ones are
    // encoded; an address with a scheme of its own replaces the base.
    for (const auto& [reference, target] : {std::pair{"g", "http://a/b/c/g"},
                                            {"", "http://a/b/c/d?q"},
                                            {"?y", "http://a/b/c/d?y"},
                                            {"#s", "http://a/b/c/d?q#s"},
                                            {"//g/./h", "http://g/h"},
                                            {"..", "http://a/b/"},
                                            {"../../../g", "http://a/g"},
                                            {"g?u=x:/../y", "http://a/b/c/g?u=x:/../y"},
                                            {" /\xC3\xA9 \r\nx ", "http://a/%C3%A9%20%0D%0Ax"},
                                            {"market://details?id=a", "market://details?id=a"},
                                            {"mailto:a@b", "mailto:a@b"}}) {
        EXPECT_EQ(base.resolve(reference).text(), target);
    }
    // The colon comes after the question mark, so it does not end a scheme, and there is no
    // absolute address to parse.
    EXPECT_FALSE(Url::parse("page.html?at=12:00"));
}

TEST(Address, AnOriginIsSchemeHostAndUnusualPort) {
    // User and password are dropped, the host is put in lower case and the scheme's usual port
    // goes: 443 vanishes for https but stays for http. An @ in the query marks no user, and colons
    // within brackets start no port.
    for (const auto& [address, origin] : {std::pair{"https://a.b:x@C.d:443/e", "https://c.d"},
                                          {"http://c.d:443?a@b", "http://c.d:443"},
                                          {"http://[::1]:80", "http://[::1]"}}) {
        EXPECT_EQ(Url::parse(address).value().origin(), origin);
    }
}

TEST(Address, EncodesAndDecodes) {
    EXPECT_EQ(percentEncode("a b/\xFF~"), "a%20b%2F%FF~");
    // The plus sign is not turned into a space, and incomplete or non-hexadecimal escapes stay as
    // they are.
    EXPECT_EQ(percentDecode("%41+%ff%4%zz%"), "A+\xFF%4%zz%");
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF\xFE\xFD", "Zm9v//79"}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // Unlike percent decoding, one foreign character makes the whole text fail.
    EXPECT_FALSE(base64Decode("Zm9v!"));
}

} // namespace
} // namespace test
