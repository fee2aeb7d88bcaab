/*
 * Checks how settings, credits, the database and the data version live through restarts, damaged
 * files and failed writes. Tests plant() a file before the library opens it, act through
 * library(), and compare what the library holds in memory with what stored() finds on disk.
 * Settings stay in memory until a save, while a change of credits is written at once. Files that
 * cannot be used are moved aside and replaced by defaults, which copiesOf() and the captured
 * console output confirm. The last test drives ZelVersion through a module whose upgrade steps can
 * be told to fail.
 */
#include "support/Fifo.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/storage/ZelDB.hpp"
#include "zellibrary/storage/ZelSettingsDB.hpp"
#include "zellibrary/storage/ZelTableToFile.hpp"

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>

namespace zel {
namespace {

using engine::Json;
using testing::HasSubstr;

constexpr std::string_view kSettings = ZelSettingsFile::kFileName;
constexpr std::string_view kCredits = ZelCredits::kFileName;

/// While it exists, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. It is ignored
    // before the limit drops, so that the write fails with an error instead.
    FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Only the soft limit is lowered. The hard limit keeps its value, because an unprivileged
        // process could not raise it again in the destructor.
        const rlimit tiny{4, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // Undone in reverse order: the limit goes back up before the signal regains its old
        // handling.
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

class StorageTest : public test::LibraryTest {
protected:
    StorageTest() {
        config.configZelSettingsFile = R"({"plays": 0, "shown": true})"_json;
        config.configZelCredits = {{"coins", 0}, {"hero", 0}};
    }

    // Must run before the library() call that opens the file. ASSERT_TRUE leaves only this helper
    // on failure; the test itself goes on.
    void plant(std::string_view name, const std::string& content) {
        ASSERT_TRUE(engine::replaceFile(documentPath(name), content));
    }

    // Parses the file afresh on each call, so it shows what has been saved, not what the library
    // holds in memory.
    Json stored(std::string_view name) {
        return Json::parse(engine::readFile(documentPath(name)).value());
    }

    // Compares whole contents and ignores names, so a test need not know what a file that was
    // moved aside is called.
    int copiesOf(const std::string& content) {
        const std::filesystem::directory_iterator files(options.directories.documents);
        return static_cast<int>(std::ranges::count(
            files, content, [](const auto& file) { return engine::readFile(file.path()); }));
    }
};

TEST_F(StorageTest, AFirstStartWritesTheDefaultsAndASecondReadsWhatWasSaved) {
    library();
    EXPECT_THAT(takeConsole(), HasSubstr("WARNING : ZelTableToFile : read - File " +
                                         documentPath(kSettings).string() + " does not exist."));
    EXPECT_EQ(stored(kSettings), *config.configZelSettingsFile);
    EXPECT_EQ(stored(kCredits), R"({"coins": 0, "hero": 0})"_json);

    library().settings().write("plays", 5);
    EXPECT_EQ(library().credits().addCredits("coins", 37), 37);
    // The setting was written without asking for a save, so the restart must store it on the way
    // down.
    restart();
    EXPECT_EQ(library().settings().read("plays"), 5);
    EXPECT_EQ(library().credits().getCredits("coins"), 37);
}

TEST_F(StorageTest, AStoredListStaysAsWrittenAndOnlyAMissingOneTakesTheDefault) {
    config.configZelSettingsFile = R"({"heroes": ["nubo", "rudor", "bat"]})"_json;
    EXPECT_EQ(library().settings().read("heroes"), config.configZelSettingsFile->at("heroes"));
    // Neither the shorter list nor the empty one is filled up from the three default heroes; an
    // empty list still counts as written.
    for (const Json& written : {R"(["nubo"])"_json, Json::array()}) {
        library().settings().write("heroes", written, ZelSettingsFile::Save::Now);
        restart();
        EXPECT_EQ(library().settings().read("heroes"), written);
    }
}

TEST_F(StorageTest, SettingsWaitForASaveButCreditsDoNot) {
    library().settings().write("plays", 1);
    // Writing null removes the key, which is why it is gone from the file after the suspend.
    library().settings().write("shown", nullptr);
    // A balance may fall below zero: 0 - 200 is stored as -200.
    EXPECT_EQ(library().credits().removeCredits("coins", 200), -200);
    EXPECT_EQ(stored(kSettings)["plays"], 0);
    EXPECT_EQ(stored(kCredits)["coins"], -200);

    engine().suspend();
    EXPECT_EQ(stored(kSettings), R"({"plays": 1})"_json);
    library().settings().write("plays", 2, ZelSettingsFile::Save::Now);
    EXPECT_EQ(stored(kSettings)["plays"], 2);
}

TEST_F(StorageTest, UnknownKeysStayAndValuesOfTheWrongTypeAreAbsent) {
    plant(kSettings, R"({"plays": "many", "shown": false, "future": [1]})");
    plant(kCredits, R"({"coins": " 12", "hero": [], "gems": 9007199254740992, "junk": "x"})");
    ZelCredits& credits = library().credits();

    // The file is already corrected at start: "many" gives way to the default 0 because its type
    // differs, while the sound false and the unknown key stay.
    EXPECT_EQ(stored(kSettings), R"({"plays": 0, "shown": false, "future": [1]})"_json);
    // The text " 12" is read as the number 12, and addCredits without an amount adds 1.
    EXPECT_EQ(credits.addCredits("coins"), 13);
    // The sum would overflow a 64-bit integer; it stops at kLimit instead.
    EXPECT_EQ(credits.addCredits("gems", INT64_MAX), ZelCredits::kLimit);
    EXPECT_EQ(credits.getCredits("hero"), 0);
    EXPECT_EQ(stored(kCredits)["junk"], "x");
    EXPECT_THAT(
        [&] { credits.removeCredits("junk"); },
        test::throwsError("ERROR : ZelCredits : removeCredits - credits currentValue not found"));
}

TEST_F(StorageTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    // A cut-off object, two valid documents that are no objects, and 100000 nested lists, which
    // could exhaust the stack of a parser that calls itself for each level.
    const std::vector<std::string> damaged{R"({"coins": 9)", "[1]", "7",
                                           std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& content : damaged) {
        plant(kCredits, content);
        EXPECT_EQ(library().credits().getCredits("coins"), 0);
        EXPECT_THAT(takeConsole(), HasSubstr("is damaged and was moved to"));
        restart();
    }
    // Counted only after the last round, so this also shows that no later file displaced one that
    // was set aside earlier.
    for (const std::string& content : damaged) {
        EXPECT_EQ(copiesOf(content), 1);
    }
}

TEST_F(StorageTest, WhatIsNoRegularFileOrTooLargeIsMovedAsideAndNeverWaitedFor) {
    // Opening a pipe for reading would block until a writer came, and reading /dev/zero would
    // never end. Both must therefore be recognised before any read.
    const test::Fifo pipe(documentPath(kSettings));
    std::filesystem::create_symlink("/dev/zero", documentPath(kCredits));
    EXPECT_EQ(library().credits().getCredits("coins"), 0);
    EXPECT_EQ(library().settings().read("plays"), 0);
    const std::string console = takeConsole();
    for (const auto name : {kSettings, kCredits}) {
        const auto path = documentPath(name).string();
        EXPECT_THAT(console, HasSubstr(fmt::format(
                                 "{0} is not a regular file and was moved to {0}.damaged.", path)));
        // symlink_status looks at the entry itself. With status, a link left in place would be
        // judged by its target.
        EXPECT_TRUE(is_regular_file(symlink_status(documentPath(name))));
    }
    EXPECT_TRUE(is_fifo(documentPath(std::string(kSettings) + ".damaged")));
    EXPECT_TRUE(is_symlink(documentPath(std::string(kCredits) + ".damaged")));

    restart();
    plant(kCredits, R"({"coins": 5})");
    // Grows the file to one byte above the limit, so its size alone is what rules it out.
    std::filesystem::resize_file(documentPath(kCredits), engine::kMaxFileBytes + 1);
    EXPECT_EQ(library().credits().getCredits("coins"), 0);
    EXPECT_THAT(takeConsole(), HasSubstr("is larger than 16 MiB and was moved to"));
}

TEST_F(StorageTest, ABalanceThatNoPlayLeavesIsDamagedAndTheFileIsKeptAside) {
    // The lowest 64-bit integer, a negative number as text, and 2^53 + 2 are all refused. The test
    // above accepts 2^53 itself.
    const std::string damaged =
        R"({"coins": -9223372036854775808, "hero": "-3", "gems": 9007199254740994, "kept": 4})";
    plant(kCredits, damaged);
    ZelCredits& credits = library().credits();
    EXPECT_EQ(credits.getCredits("coins"), 0);
    EXPECT_EQ(credits.getCredits("hero"), 0);
    // There is no configured default for gems to fall back on, so the entry disappears. The
    // equally unconfigured "kept" is sound and stays.
    EXPECT_EQ(credits.getCredits("gems"), std::nullopt);
    EXPECT_EQ(credits.getCredits("kept"), 4);
    const std::string console = takeConsole();
    EXPECT_THAT(console, HasSubstr("WARNING : ZelCredits : init - The balance "
                                   "-9223372036854775808 of coins is damaged; its default 0 is "
                                   "used."));
    EXPECT_THAT(console,
                HasSubstr("The balance \"-3\" of hero is damaged; its default 0 is used."));
    EXPECT_THAT(console,
                HasSubstr("The balance 9007199254740994 of gems is damaged; it is dropped."));
    EXPECT_EQ(stored(kCredits), R"({"coins": 0, "hero": 0, "kept": 4})"_json);
    // The repaired file loses the odd values, so the original is kept whole beside it.
    EXPECT_EQ(copiesOf(damaged), 1);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndIsMadeGoodByTheNextSave) {
    library().credits().setCredits("coins", 10);
    {
        // The library is already running and has saved 10, so the limit strikes only the write of
        // 15.
        const FullDisk full;
        library().credits().addCredits("coins", 5);
    }
    EXPECT_THAT(takeConsole(), HasSubstr("could not be written"));
    EXPECT_EQ(stored(kCredits)["coins"], 10);
    // No balance has changed since the failed write, yet the suspend saves again: the 15 was held
    // in memory and still marked as unsaved.
    engine().suspend();
    EXPECT_EQ(stored(kCredits)["coins"], 15);
}

TEST_F(StorageTest, AnExchangeMovesAllCreditsOrNone) {
    const std::vector<CreditAmount> price{{"coins", 3}};
    // One unknown credit stops the whole exchange before the price is taken. The final -3 rather
    // than -6 proves it.
    EXPECT_FALSE(library().credits().exchange(price, {{{"hero", 1}, {"unknown", 1}}}));
    // The balance of 0 does not cover the price of 3; exchange itself lets it go negative.
    EXPECT_TRUE(library().credits().exchange(price, {{{"hero", 1}}}));
    EXPECT_EQ(stored(kCredits), R"({"coins": -3, "hero": 1})"_json);
}

TEST_F(StorageTest, WithoutTheirTablesTheStoresWarnAndWriteNothing) {
    config.configZelSettingsFile.reset();
    config.configZelCredits.reset();
    EXPECT_EQ(library().credits().getCredits("coins"), std::nullopt);
    const std::string console = takeConsole();
    EXPECT_THAT(console,
                HasSubstr("WARNING : ZelSettingsFile : init - configZelSettingsFile not found!"));
    EXPECT_THAT(console, HasSubstr("WARNING : ZelCredits : init - configZelCredits not found!"));
    EXPECT_FALSE(exists(documentPath(kCredits)));
}

TEST_F(StorageTest, DatabaseSettingsSurviveARestartAndADamagedFile) {
    const std::string garbage(4096, 'x');
    plant(ZelDB::kFileName, garbage);
    // The quote and semicolon, here and in the value saved below, would break a statement pasted
    // together from text.
    const std::string name = "it's; DROP TABLE settings";
    // Opens the settings with the same defaults each time. They must not overwrite saved values,
    // so "b'c" outlives the default "a".
    const auto open = [&] {
        return ZelSettingsDB(library().db(), engine().console(), {{name, "a"}, {"n", "0"}}, true);
    };
    open().save(name, "b'c");
    open().save("n", 2.5);
    EXPECT_EQ(copiesOf(garbage), 1);

    restart();
    ZelSettingsDB settings = open();
    EXPECT_EQ(settings.load(name), "b'c");
    EXPECT_EQ(settings.load("n"), "2.5");
    // Discards earlier output, because the next check compares the whole console text.
    takeConsole();
    settings.save("other", "1");
    EXPECT_EQ(takeConsole(), "ERROR: [ZelSettings DB] Key: other not found. Verify config file.\n");
    EXPECT_EQ(settings.load("other"), std::nullopt);
}

struct Upgrades : FixtureModule {
    Step step(std::string_view name) override {
        if (name == "missing") {
            // An empty step stands for a method the module does not have; ZelVersion turns it into
            // the error checked at the end of the test.
            return {};
        }
        // The name is copied into the step, since the view may not outlive this call. It is logged
        // before the result is known, so failed attempts count too.
        return [this, name = std::string(name)] {
            log += name;
            return name != failing;
        };
    }

    std::string log;
    std::string failing;
};

TEST_F(StorageTest, DataVersionsAdvanceOneRecordedStepAtATime) {
    const auto upgrades = std::make_shared<Upgrades>();
    // The factory returns the test's own instance, which lets the test change failing and read log
    // afterwards.
    engine().modules().define("upgrades",
                              [upgrades] { return std::shared_ptr<Upgrades>(upgrades); });
    const auto startAt = [&](int version) {
        const ZelVersion::Config versions{version,
                                          {{1, {"upgrades", "a"}},
                                           {2, {"upgrades", "b"}},
                                           {4, {"upgrades", "d"}},
                                           {5, {"upgrades", "missing"}}}};
        ZelVersion(library().settings(), library().loader(), engine().console(), versions).init();
        return stored(kSettings)["ZelVersionNumber"];
    };

    // A first start records the given version without running its step: "a" never appears in the
    // log.
    EXPECT_EQ(startAt(1), 1);
    upgrades->failing = "d";
    // Step 2 runs "b", version 3 has no step and is simply passed, and "d" fails at 4. So 3 is
    // recorded.
    EXPECT_EQ(startAt(4), 3);
    EXPECT_THAT(takeConsole(), HasSubstr("failed when running fixture #3! (current version: 3)"));
    upgrades->failing.clear();
    // Resumes after the recorded 3, so only "d" runs again, giving "bdd" in all.
    EXPECT_EQ(startAt(4), 4);
    EXPECT_EQ(upgrades->log, "bdd");
    // An older target leaves the recorded version alone and only warns.
    EXPECT_EQ(startAt(2), 4);
    EXPECT_THAT(takeConsole(), HasSubstr("update version is older that current version!"));
    EXPECT_THAT(
        [&] { startAt(5); },
        test::throwsError("ERROR : ZelVersion : loadFixture - load method missing not found!"));
}

} // namespace
} // namespace zel
