/*
 * Loads small HTML pages into the web popup and checks them from outside, by tapping points,
 * reading pixels and recording what the popup tells its listener. The fixture stores pages in the
 * temporary directory or serves them from a loopback server, then shows them in a fixed box. Its
 * listener collects the addresses asked for and the error codes, and cancels the popup on an
 * error. Loading goes on after show() has returned, so a test has to settle before it taps or
 * looks; begin() alone leaves the page loading. The last test needs no engine and covers only the
 * message that carries a finished page.
 */
#include "engine/web/WebPopup.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Rect.hpp"
#include "engine/net/Url.hpp"
#include "engine/web/PageMessages.hpp"
#include "support/EngineTest.hpp"
#include "support/LoopbackServer.hpp"
#include "support/Screenshot.hpp"

#include <fmt/format.h>

#include <thread>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = LoopbackServer::Answer;

// Left, top, right and bottom: 300 wide and 200 high. Points given to tapAt() count from its
// corner, screenshots use stage coordinates.
constexpr Bounds kBox{100, 50, 400, 250};
/// A red picture of 40 x 20.
constexpr const char* kImage = "iVBORw0KGgoAAAANSUhEUgAAACgAAAAUAQMAAADFiO34AAAAA1BMVEX/AAAZ"
                               "4gk3AAAADElEQVR42mNgGBgAAAB4AAE1M26kAAAAAElFTkSuQmCC";

std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

/// The link has the size of its image, so it can be tapped only once that is loaded.
std::string imageLink(std::string_view image) {
    return fmt::format("<body style='margin:0'><a href='out:link'><img src='{}'></a>", image);
}

std::string blockLink(std::string_view address, int height = 100) {
    return fmt::format("<a href='{}' style='display:block; height:{}px'></a>", address, height);
}

class Web : public EngineTest {
protected:
    WebPopup& popup() { return engine().webPopup(); }
    void settle() { engine().http().settle(); }

    /// The listener allows every address but those of the scheme "out".
    void begin(std::string url, WebPopup::Options given = {.bounds = kBox}) {
        // Options passed by a test keep their bounds and flags, but the address, directory and
        // listener are always replaced here.
        given.url = std::move(url);
        given.baseDirectory = Directory::Temporary;
        given.listener = [this](const WebEvent& event) {
            if (event.error) {
                errors.push_back(event.error->code);
                // Cancels from within the callback, so after an error isShown() is false. Tests
                // rely on that to tell a failed page from a failed image.
                popup().cancel();
                return false;
            }
            asked.push_back(event.url);
            return !event.url.starts_with("out:");
        };
        // Cleared before show(), so anything recorded afterwards belongs to this page or to one it
        // replaced.
        asked.clear();
        errors.clear();
        popup().show(std::move(given));
    }

    void open(std::string url) {
        begin(std::move(url));
        settle();
    }

    void openLocal(std::string_view html) {
        store("page.html", html);
        // The query is no part of the file name: page.html is what gets read, while the listener
        // still sees the whole address.
        open("page.html?1767614400");
    }

    std::string store(std::string_view name, std::string_view content,
                      Directory base = Directory::Temporary) {
        const auto file = engine().files().path(name, base);
        EXPECT_TRUE(replaceFile(file, content));
        return "file://" + file.string();
    }

    /// What a tap at that point of the box asks to load.
    std::string tapAt(Vec2 point) {
        asked.clear();
        tap(point + Vec2{kBox.left, kBox.top});
        settle();
        // One tap can ask several times when redirects follow. The first address is that of the
        // link itself.
        return asked.empty() ? "" : asked.front();
    }

    const std::string image = base64Decode(kImage).value();
    LoopbackServer server;
    std::vector<std::string> asked;
    std::vector<int> errors;
};

TEST_F(Web, ATapOnALaidOutLinkReachesTheListener) {
    openLocal("<body style='margin:0; font-size:20px'><div style='height:50px'>Heading</div>"
              "<div style='margin-left:100px'><a href='out:a?x=1&amp;y'>two words</a>"
              "<div style='display:none'><a href='out:hidden'>Hidden</a></div>" +
              blockLink("javascript:go()"));
    EXPECT_THAT(asked, ElementsAre(testing::MatchesRegex(R"(file:///.*/page\.html\?1767614400)")));
    EXPECT_EQ(tapAt({110, 60}), "out:a?x=1&y");
    EXPECT_EQ(tapAt({180, 60}), "out:a?x=1&y");
    // In turn: on the heading, left of the margin, right of the text, and on the javascript: link,
    // which is not put to the listener at all.
    for (const Vec2 beside : {Vec2{10, 10}, {90, 60}, {220, 60}, {110, 120}}) {
        EXPECT_EQ(tapAt(beside), "");
    }
    EXPECT_THAT(popup().url(), testing::HasSubstr("page.html"));
}

TEST_F(Web, LinksAndRedirectsLeadOnWhereTheListenerAllows) {
    // "hop" resolves against /a/first to /a/hop, and "../second" against /a/hop to /second. The
    // listener is asked again for each redirect.
    server.on("/a/first", {.body = blockLink("hop")});
    server.on("/a/hop", Answer::redirect("../second"));
    server.on("/second", {.body = blockLink("store")});
    server.on("/store", Answer::redirect("out:store"));
    open(server.url("/a/first"));
    tapAt({20, 20});
    EXPECT_THAT(asked, ElementsAre(server.url("/a/hop"), server.url("/second")));
    tapAt({20, 20});
    EXPECT_THAT(asked, ElementsAre(server.url("/store"), "out:store"));
    // The refused redirect leaves the previous page in place, address included.
    EXPECT_EQ(popup().url(), server.url("/second"));
}

TEST_F(Web, ImagesComeFromTheNetworkTheBaseDirectoryOrThePageItself) {
    server.on("/ad.png", {.body = image});
    store("my ad.png", image);
    for (const std::string& source : {server.url("/ad.png"), std::string("my ad.png"),
                                      "data:image/png;base64," + std::string(kImage)}) {
        openLocal(imageLink(source));
        // The image is 40 wide, so x = 35 hits the link and x = 45 misses it. A hit means that the
        // picture was loaded and decoded.
        EXPECT_EQ(tapAt({35, 10}), "out:link") << source;
        EXPECT_EQ(tapAt({45, 10}), "") << source;
    }
}

TEST_F(Web, APageIsDrawnOverTheGameAndOnlyWithinItsBox) {
    constexpr Color kGame{0, 0, 255};
    stage().add<Rect>(display().screen().visible).setFillColor(kGame);
    store("ad.png", image);
    store("page.html", imageLink("ad.png") + "<div style='height:500px; background:#0f0'></div>");
    OffscreenRenderer renderer(display());
    for (const bool hasBackground : {true, false}) {
        begin("page.html", {.bounds = kBox, .hasBackground = hasBackground});
        settle();
        const Screenshot shot(display(), renderer);
        // The box starts at (100, 50), so the image covers x 100 to 140 and y 50 to 70. The points
        // are on the image, to its right, on the green block, and one pixel below the box, where
        // that block of 500 is cut off.
        EXPECT_THAT(shot.at({120, 60}), looksLike({255, 0, 0}));
        EXPECT_THAT(shot.at({200, 60}), looksLike(hasBackground ? kWhite : kGame));
        EXPECT_THAT(shot.at({200, 249}), looksLike({0, 255, 0}));
        EXPECT_THAT(shot.at({200, 251}), looksLike(kGame));
    }
}

TEST_F(Web, ALinkedImageShrinksToTheHeightOfItsBlock) {
    store("ad.png", image);
    // A height of 20 limited to 10 halves the width as well, from 40 to 20, so x = 15 hits and x =
    // 25 misses.
    openLocal("<style>body { height: 10px } img { max-height: 100%; display: block }</style>" +
              imageLink("ad.png"));
    EXPECT_EQ(tapAt({15, 5}), "out:link");
    EXPECT_EQ(tapAt({25, 5}), "");
}

TEST_F(Web, ABrokenImageLeavesThePageStanding) {
    server.on("/cut.png", {.body = image.substr(0, image.size() / 2)});
    // The body is a complete picture; the status alone must make it fail.
    server.on("/error.png", {.status = 500, .body = image});
    for (const char* path : {"/cut.png", "/error.png"}) {
        openLocal(imageLink(server.url(path)));
        EXPECT_EQ(tapAt({35, 10}), "");
        // Still shown, so no error reached the listener, which would have cancelled the popup.
        EXPECT_TRUE(popup().isShown());
    }
}

TEST_F(Web, StyleSheetsAreFetchedAndMayImportEachOther) {
    server.on("/", {.body = "<link rel=stylesheet href='css/a.css'><a href='out:link'></a>"});
    server.on("/css/a.css", {.body = "@import url(b.css);"});
    // The two sheets import each other. Three requests in all, for the page and one for each
    // sheet, show that the circle is broken.
    server.on("/css/b.css", {.body = "@import url(a.css); a { display: block; height: 90px }"});
    open(server.url("/"));
    EXPECT_EQ(tapAt({200, 80}), "out:link");
    EXPECT_EQ(server.requests().size(), 3U);
}

TEST_F(Web, ALocalPageReadsNothingBeyondItsBaseDirectory) {
    const std::string secret = store("secret.png", image, Directory::Documents);
    const auto base = options.directories.temporary;
    std::filesystem::create_symlink(documentPath("secret.png"), base / "link.png");
    // The copy's path begins with the text of the base directory's path, so comparing the two as
    // plain strings would take it for a file inside.
    std::filesystem::copy(options.directories.documents, base.string() + "-twin");
    for (const char* address :
         {secret.c_str(), "../documents/secret.png", "%2e%2e%2fdocuments/secret.png", "link.png",
          "../temporary-twin/secret.png", "page.html%00.png", ".", "/dev/zero"}) {
        // Each address is tried twice: as an image it fails silently and leaves the link without
        // size, as a page it is reported as an error.
        openLocal(imageLink(address));
        EXPECT_EQ(tapAt({35, 10}), "") << address;
        open(address);
        EXPECT_THAT(errors, ElementsAre(WebError::kFileUnavailable)) << address;
    }
}

TEST_F(Web, ARemotePageReadsNoFile) {
    // The fixture's listener refuses only "out:", so it would allow this address; the refusal has
    // to come from the popup.
    const std::string file = store("ad.png", image);
    server.on("/image", {.body = imageLink(file)});
    server.on("/link", {.body = blockLink(file)});
    server.on("/redirect", Answer::redirect(file));

    open(server.url("/image"));
    EXPECT_EQ(tapAt({35, 10}), "");
    open(server.url("/link"));
    tapAt({20, 20});
    EXPECT_THAT(errors, ElementsAre(WebError::kFileUnavailable));
    open(server.url("/redirect"));
    EXPECT_THAT(errors, ElementsAre(WebError::kFileUnavailable));
}

TEST_F(Web, ADragScrollsAndFollowsNoLink) {
    openLocal("<body style='margin:0'>" + blockLink("out:top", 300) + blockLink("#end", 300) +
              "<div id=end>" + blockLink("out:end", 300));
    asked.clear();
    // Moves the page up by 180. A tap at 110 then lands on 290, in the first block of 300, and one
    // at 130 on 310, in the second.
    drag({200, 240}, {200, 60}, 3);
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_EQ(tapAt({20, 110}), "out:top");
    // A link within the page scrolls without asking the listener. It brings y = 600 to the top, so
    // the next tap at 5 hits the third block.
    EXPECT_EQ(tapAt({20, 130}), "");
    EXPECT_EQ(tapAt({20, 5}), "out:end");
}

TEST_F(Web, LoadErrorsReachTheListenerAfterShowHasReturned) {
    LoopbackServer gone;
    // Its address stays well formed but nobody answers there any more.
    gone.stop();
    server.on("/loop", Answer::redirect("/loop"));
    server.on("/huge", {.body = std::string(2 << 20, 'x')});
    // Three ways to exceed the layout, all with one code: 3000 nested elements, 6000 elements side
    // by side, and a height of 900000.
    server.on("/deep", {.body = repeated("<div>", 3000)});
    server.on("/many", {.body = repeated("<i></i>", 6000)});
    server.on("/long", {.body = "<div style='height:900000px'></div>"});
    for (const auto& [url, code] : {std::pair{std::string(), -1009},
                                    {gone.url(), -1009},
                                    {"gopher://x", WebError::kBadAddress},
                                    {server.url("/missing"), WebError::kBadAnswer},
                                    {server.url("/loop"), WebError::kBadRedirect},
                                    {server.url("/huge"), WebError::kTooLarge},
                                    {server.url("/deep"), WebError::kCannotLayOut},
                                    {server.url("/many"), WebError::kCannotLayOut},
                                    {server.url("/long"), WebError::kCannotLayOut}}) {
        begin(url);
        // Even an address that is wrong from the start is reported later, so the listener never
        // runs inside show().
        EXPECT_THAT(errors, IsEmpty());
        settle();
        EXPECT_THAT(errors, ElementsAre(code)) << url;
    }
}

TEST_F(Web, InRealTimeFramesGoOnWhileAPageIsLaidOut) {
    options.webPace = WebPopup::Pace::RealTime;
    // Every level of these tables multiplies the work, which would never end.
    openLocal(repeated("<table><tr><td>x <div style='float:left'>", 19));
    runFrames(10);
    EXPECT_THAT(errors, IsEmpty());

    store("ad.png", image);
    // Replaces a page whose layout is still running; the new one must not have to wait for it.
    openLocal(imageLink("ad.png"));
    // Settling does not wait for the layout at this pace, so the tap is repeated until it hits. An
    // error also ends the loop, since it closes the popup.
    while (popup().isShown() && tapAt({35, 10}).empty()) {
        std::this_thread::yield();
        runFrames();
    }
    EXPECT_THAT(asked, ElementsAre("out:link"));
}

TEST_F(Web, AReplacedOrCancelledPopupIsSilentAndLeavesNothing) {
    const std::size_t objects = display().objectCount();
    // Not settled, so the page is replaced before its failure can be reported. That failure must
    // not turn up under the next page.
    begin("missing.html");
    openLocal(blockLink("out:link"));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(display().systemLayer().numChildren(), 1);

    // The answer is held back, so cancel() comes while the request is still open.
    server.on("/slow", {.isHeld = true});
    begin(server.url("/slow"));
    runFrames(3);
    popup().cancel();
    settle();
    runFrames();
    EXPECT_EQ(display().objectCount(), objects);
}

TEST_F(Web, ThePopupTakesTheTouchesInItsBoxAndTheBackKeyIfAskedTo) {
    int gameInput = 0;
    const Subscription touches = engine().events().listen<TouchEvent>([&] { ++gameInput; });
    // Returns true, as the counter has just been raised, to mark the key as handled by the game.
    const Subscription keys = engine().events().listen<KeyEvent>([&] { return ++gameInput > 0; });
    store("page.html", "");
    begin("page.html", {.bounds = kBox, .hasBackground = false, .closesOnBackKey = false});
    settle();
    tapAt({20, 20});
    EXPECT_EQ(gameInput, 0);
    // 20 above the box, at y = 30, so this tap belongs to the game.
    tapAt({20, -20});
    pressBack();
    EXPECT_EQ(std::exchange(gameInput, 0), 4);

    int closings = 0;
    begin("page.html", {.bounds = kBox, .onBackKey = [&] { ++closings; }});
    engine().dialogs().showAlert({.message = "Above the page"});
    // The alert lies on top and takes the first back key; only the second one reaches the popup.
    pressBack();
    EXPECT_TRUE(popup().isShown());
    pressBack();
    EXPECT_FALSE(popup().isShown());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(gameInput, 0);
}

TEST(PageMessage, WhatADyingRendererLeavesIsNoPicture) {
    const std::string whole = encode(PagePicture{
        .strips = {"png"}, .links = {{"out:a", {{1, 2, 3, 4}}}}, .anchors = {{"top", 5}}});
    EXPECT_EQ(decodePicture(whole).value().anchors.at("top"), 5);
    // Tries every shorter beginning of the message, the empty one included. A message cut off
    // anywhere must be refused, not decoded in part.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(decodePicture(whole.substr(0, length)));
    }
}

} // namespace
} // namespace test
