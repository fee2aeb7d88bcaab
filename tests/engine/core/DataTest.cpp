#include "engine/core/Deployment.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"
#include "support/EngineTest.hpp"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    TempDirectory temp;
    std::filesystem::path file = temp.path() / "file.json";
};

TEST_F(FilesTest, NamesCannotLeaveTheirDirectory) {
    const Files files({temp.path(), temp.path() / "documents", temp.path() / "deep/cache"});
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
    ASSERT_TRUE(appendToFile(file, "more"));

    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    ASSERT_FALSE(replaceFile(file, "lost"));
    EXPECT_EQ(readFile(file), content + "more");
    EXPECT_FALSE(appendToFile("/dev/full", "lost"));
    EXPECT_EQ(readFile(temp.path()), std::nullopt);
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

    std::ostringstream output;
    Console console{output};
};

TEST_F(DeploymentTest, GivesValuesAndAddresses) {
    const Deployment deployment = load(R"({"hosts": {"files": "http://127.0.0.1:80/", "games": ""},
                                           "a": {"b": {"key": "k", "id": 7}}})");
    EXPECT_EQ(deployment.value("a.b.key"), "k");
    EXPECT_EQ(deployment.value("a.b.id"), "7");
    EXPECT_EQ(deployment.url("files", "/x"), "http://127.0.0.1:80/x");
    EXPECT_EQ(deployment.url("files", "@elsewhere"), "http://127.0.0.1:80/@elsewhere");
    EXPECT_EQ(deployment.url("games", "/x"), "");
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
