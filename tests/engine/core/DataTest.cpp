#include "engine/core/Deployment.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"
#include "support/EngineTest.hpp"
#include "support/Fifo.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    /// A sparse file, so that a large one costs no disk.
    std::filesystem::path fileOfSize(std::string_view name, std::uintmax_t size) {
        auto path = temp.path() / name;
        EXPECT_TRUE(replaceFile(path, ""));
        std::filesystem::resize_file(path, size);
        return path;
    }

    TempDirectory temp;
    std::filesystem::path file = temp.path() / "file.json";
    std::ostringstream output;
    Console console{output};
};

TEST_F(FilesTest, NamesCannotLeaveTheirDirectory) {
    const Files files({temp.path(), temp.path() / "documents", temp.path() / "deep/cache"},
                      console);
    EXPECT_TRUE(is_directory(temp.path() / "deep/cache"));
    EXPECT_EQ(files.path("a/../..b", Directory::Documents), temp.path() / "documents/..b");
    for (const auto& name : {".."s, "../deep"s, "a/../../deep"s, "/etc"s, "a\0b"s}) {
        EXPECT_THROW(files.path(name, Directory::Documents), Error) << name;
        EXPECT_FALSE(files.exists(name, Directory::Documents)) << name;
    }
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    std::string content(20'000, 'x');
    content.back() = '\0';
    ASSERT_TRUE(replaceFile(file, "old"));
    ASSERT_TRUE(replaceFile(file, content));
    ASSERT_EQ(appendToFile(file, "more"), AppendFault::None);

    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    ASSERT_FALSE(replaceFile(file, "lost"));
    EXPECT_EQ(readFile(file), content + "more");
    EXPECT_EQ(readFile(temp.path()), std::nullopt);
}

TEST_F(FilesTest, OnlyARegularFileIsAddedToAndNoneIsWaitedFor) {
    DrainedFifo pipe(temp.path() / "pipe");
    std::filesystem::create_symlink("/dev/full", temp.path() / "full");
    const std::vector<std::pair<std::filesystem::path, AppendFault>> refused{
        {temp.path() / "pipe", AppendFault::NotRegular},
        {temp.path() / "full", AppendFault::NotRegular},
        {temp.path(), AppendFault::NotRegular},
        {temp.path() / "missing/below", AppendFault::Unwritable},
    };
    for (const auto& [path, fault] : refused) {
        EXPECT_EQ(appendToFile(path, "lost"), fault) << path;
    }
    EXPECT_EQ(pipe.received(), "");
}

TEST_F(FilesTest, OnlyARegularFileWithinTheBoundIsRead) {
    using Fault = FileContent::Fault;
    const Fifo pipe(temp.path() / "pipe");
    std::filesystem::create_symlink("/dev/zero", temp.path() / "zeros");
    const auto largest = fileOfSize("largest", kMaxFileBytes);
    const auto tooLarge = fileOfSize("too-large", kMaxFileBytes + 1);
    const std::vector<std::pair<std::filesystem::path, Fault>> refused{
        {temp.path() / "pipe", Fault::NotRegular}, {temp.path() / "zeros", Fault::NotRegular},
        {temp.path(), Fault::NotRegular},          {tooLarge, Fault::TooLarge},
        {temp.path() / "missing", Fault::Missing}, {temp.path() / "missing/below", Fault::Missing},
    };
    for (const auto& [path, fault] : refused) {
        const FileContent content = readRegularFile(path);
        EXPECT_EQ(content.fault, fault) << path;
        EXPECT_EQ(content.text, "") << path;
    }
    EXPECT_EQ(readFile(tooLarge), std::nullopt);
    EXPECT_EQ(readFile(largest).value_or("").size(), kMaxFileBytes);
    EXPECT_EQ(describe(Fault::TooLarge), "is larger than 16 MiB");
}

TEST_F(FilesTest, WhateverStandsInThePlaceOfTheTemporaryDirectoryIsMovedAside) {
    const auto cache = temp.path() / "cache";
    const std::vector<std::function<void()>> obstacles{
        [&] { ASSERT_TRUE(replaceFile(cache, "in the way")); },
        [&] { std::filesystem::create_symlink("/dev/null", cache); },
        [&] { std::filesystem::create_symlink("nowhere", cache); },
    };
    for (const auto& placeObstacle : obstacles) {
        placeObstacle();
        const Files files({temp.path(), temp.path() / "documents", cache}, console);
        EXPECT_TRUE(is_directory(symlink_status(cache)));
        std::filesystem::remove(cache);
    }
    EXPECT_EQ(readFile(temp.path() / "cache.damaged"), "in the way");
    EXPECT_TRUE(is_symlink(temp.path() / "cache.damaged-3"));
    EXPECT_THAT(output.str(), HasSubstr("cache is not a directory and was moved to " +
                                        (temp.path() / "cache.damaged").string() + '\n'));
    EXPECT_EQ(std::ranges::count(output.str(), '\n'), 3);
}

TEST_F(FilesTest, MovingAsideNeverOverwrites) {
    ASSERT_TRUE(replaceFile(file, "first"));
    const auto first = moveAside(file);
    ASSERT_TRUE(replaceFile(file, "second"));
    const auto second = moveAside(file);
    EXPECT_EQ(readFile(first.value()), "first");
    EXPECT_EQ(readFile(second.value()), "second");
    EXPECT_EQ(moveAside(file), std::nullopt);
}

TEST(JsonTest, RefusesBrokenAndBottomlessDocuments) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const auto& text : {""s, "{"s, "[1e999]"s, "{} x"s, deep, R"(["\\",)" + deep + "]"}) {
        EXPECT_FALSE(parseJson(text).has_value()) << text.substr(0, 20);
    }
    EXPECT_TRUE(parseJson("\"\\\"" + deep + '"').has_value());
    EXPECT_EQ(toJsonText("a\xFF"), "\"a\uFFFD\"");
}

TEST(JsonTest, ValuesOfTheWrongKindAreAbsent) {
    const Json document = *parseJson(R"({"whole": 3.0, "part": 3.5, "huge": 3e9, "text": "3"})");
    EXPECT_EQ(asInt(member(document, "whole")), 3);
    for (const char* key : {"part", "huge", "text", "missing"}) {
        EXPECT_EQ(asInt(member(document, key)), std::nullopt) << key;
    }
    EXPECT_TRUE(member(member(document, "text"), "deeper").is_null());
    EXPECT_TRUE(asArray(document).empty());

    EXPECT_EQ(parseNumber(" +1.5e2\n"), 150);
    for (const char* text : {"", " ", "1x", "1 2", "+-1", "nan", "inf", "1e999"}) {
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    }
}

class DeploymentTest : public FilesTest {
protected:
    Deployment load(std::string_view content) {
        EXPECT_TRUE(replaceFile(file, content));
        return Deployment::load(file, console);
    }
};

TEST_F(DeploymentTest, GivesValuesAndAddresses) {
    const Deployment deployment = load(R"({"hosts": {"files": "http://127.0.0.1:80/", "games": "",
                                           "shortLinks": "HTTP://Links.Example:81",
                                           "push": "HttpS://push.example"},
                                           "a": {"b": {"key": "k", "id": 7}}})");
    EXPECT_EQ(deployment.value("a.b.key"), "k");
    EXPECT_EQ(deployment.value("a.b.id"), "7");
    EXPECT_EQ(deployment.url("files", "/x"), "http://127.0.0.1:80/x");
    EXPECT_EQ(deployment.url("files", "@elsewhere"), "http://127.0.0.1:80/@elsewhere");
    EXPECT_EQ(deployment.url("games", "/x"), "");
    EXPECT_EQ(deployment.url("shortLinks", "/x"), "http://Links.Example:81/x");
    EXPECT_EQ(deployment.url("push"), "https://push.example");
    EXPECT_EQ(output.str(), "");
}

TEST_F(DeploymentTest, ReportsAndDropsUnfitHostsWithoutQuotingThem) {
    const Deployment deployment = load(R"({"hosts": {
        "files": "ftp://secret", "games": "https://me:secret@host", "shortLinks": "http://secret/a",
        "push": "http://secret", "graph": "http://secret"}})");
    for (const char* host : {"files", "games", "shortLinks", "push", "graph"}) {
        EXPECT_EQ(deployment.url(host), "");
        EXPECT_THAT(output.str(), HasSubstr("hosts."s + host));
    }
    EXPECT_THAT(output.str(), testing::Not(HasSubstr("secret")));
}

TEST_F(DeploymentTest, OnlyAnUnreadableFileIsReported) {
    Deployment::load(file, console);
    Deployment::load({}, console);
    EXPECT_EQ(output.str(), "");
    EXPECT_EQ(load(R"({"hosts": {"files": "http://host")").url("files"), "");
    EXPECT_THAT(output.str(), HasSubstr("file.json is unreadable"));
}

TEST_F(DeploymentTest, WhatIsNoRegularFileOrTooLargeIsReportedAndNeverWaitedFor) {
    const Fifo pipe(temp.path() / "pipe.json");
    std::filesystem::create_symlink("/dev/zero", temp.path() / "zeros.json");
    fileOfSize("large.json", kMaxFileBytes + 1);
    for (const char* name : {"pipe.json", "zeros.json", "large.json"}) {
        EXPECT_EQ(Deployment::load(temp.path() / name, console).url("files"), "") << name;
    }
    const auto line = [&](const char* name, const char* fault) {
        return fmt::format("deployment: {} {} and is ignored\n", (temp.path() / name).string(),
                           fault);
    };
    EXPECT_EQ(output.str(), line("pipe.json", "is not a regular file") +
                                line("zeros.json", "is not a regular file") +
                                line("large.json", "is larger than 16 MiB"));
}

TEST_F(DeploymentTest, TheShippedExampleIsReadWithoutAComplaintAndSetsNoHost) {
    ASSERT_TRUE(std::filesystem::exists(NUBO_DEPLOYMENT_EXAMPLE));
    const Deployment example = Deployment::load(NUBO_DEPLOYMENT_EXAMPLE, console);
    for (const char* host : {"files", "shortLinks", "games", "push", "graph"}) {
        EXPECT_EQ(example.url(host), "") << host;
    }
    EXPECT_EQ(output.str(), "");
}

} // namespace
} // namespace test
