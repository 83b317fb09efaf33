/*
 * Puts SqliteSaveFile through what can befall a save: damage, a second copy of the game, locks, a
 * full disk, missing rights and a kill in mid-flush. The fixture gives each test a temporary
 * folder and collects the errors logged, so that both the file and the report can be checked. Its
 * load and commit open the save afresh and close it again, so they show what is on disk and not
 * what an object remembers, while meddle goes in through SQLite itself. Tests that limit, demote
 * or kill a process do it to a forked child.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <random>
#include <thread>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/sqlite/SqliteSaveFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSaveFile;
using engine::Store;
using engine::StoredValues;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The damages below count on this being the page size of the database when they cut it or blank
// its second page.
constexpr std::size_t kPage = 4096;

class Save : public testing::Test {
protected:
    Save() {
        engine::divertLog([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::error) {
                errors.push_back(line);
            }
        });
    }
    // The diverted log writes to this fixture, so it must be let go before the members are
    // destroyed.
    ~Save() override { engine::divertLog({}); }

    [[nodiscard]] StoredValues load() const { return SqliteSaveFile(folder.path()).load(); }

    // Changes the given keys only; others already in the save stay.
    void commit(const StoredValues& values) const {
        SqliteSaveFile file(folder.path());
        file.load();
        EXPECT_TRUE(file.commit(values));
    }

    /// Another program at work on the save, for as long as the result is kept.
    auto meddle(const char* sql) const {
        sqlite3* connection = nullptr;
        // Creates the file if there is none, so a test can build a database before any save
        // exists.
        sqlite3_open(folder.pathOf("save.db").c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        // Closing the connection also ends its open transaction and frees its locks. A caller that
        // ignores the result therefore closes it at once.
        return engine::Handle<sqlite3, sqlite3_close>(connection);
    }

    TempFolder folder;
    std::vector<std::string> errors;
};

/// These fork, and under this name they run before any other test has started a thread.
using SaveDeathTest = Save;

TEST_F(Save, KeepsWhatWasFlushedWithItsType) {
    const std::string nested = folder.pathOf("新的 folder?/game");
    // The quote would break SQL put together from text, and the zero byte would cut a C string: 3
    // + 1 + 3 = 7 bytes. The number 1 and the text "1" must come back as different types.
    const StoredValues values{{"on", true},
                              {"off", false},
                              {"one", 1},
                              {"least", INT_MIN},
                              {"digits", "1"},
                              {"", ""},
                              {"it's", std::string("歪\0题", 7)}};
    {
        SqliteSaveFile file(nested);
        Store store(file);
        store.save("on", "replaced by another type");
        for (const auto& [key, value] : values) {
            store.set(key, value);
        }
        store.flush();
        // Set but not flushed: the store knows 2, while the file must still hold 1 after the store
        // is gone.
        store.set("one", 2);
        EXPECT_EQ(store.getInt("one"), 2);
    }
    SqliteSaveFile file(nested);
    EXPECT_EQ(file.load(), values);
    const Store store(file);
    // Text is not turned into a number; a value of another type gives the fallback.
    EXPECT_EQ(store.getInt("digits", 7), 7);
    EXPECT_EQ(store.getString("missing", "fallback"), "fallback");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Save, SetsEachDamagedSaveAsideAsItIsAndStartsAfresh) {
    const auto edit = [this](const std::function<void(std::string&)>& change) {
        return [this, change] {
            std::string bytes = folder.read("save.db");
            change(bytes);
            folder.write("save.db", bytes);
        };
    };
    // Some cases are no longer a sound database, others are sound but have the wrong tables,
    // columns or types. For "keys out of order", "coins" becomes "zoins" in place, so it still
    // stands before "hp" although it sorts after it. For "wrong type", the kind still says number
    // while the value is text.
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"garbage", edit([](auto& bytes) { bytes.assign(3 * kPage, 'x'); })},
        {"one byte", edit([](auto& bytes) { bytes.resize(1); })},
        {"cut in the header", edit([](auto& bytes) { bytes.resize(50); })},
        {"cut between pages", edit([](auto& bytes) { bytes.resize(kPage); })},
        {"cut in the last page", edit([](auto& bytes) { bytes.resize(bytes.size() - 9); })},
        {"blank page", edit([](auto& bytes) { bytes.replace(kPage, kPage, kPage, '\0'); })},
        {"keys out of order", edit([](auto& bytes) { bytes[bytes.find("coins")] = 'z'; })},
        {"foreign table", [this] { meddle("DROP TABLE saved; CREATE TABLE notes (text)"); }},
        {"foreign columns", [this] { meddle("ALTER TABLE saved RENAME kind TO type"); }},
        {"a foreign table too", [this] { meddle("CREATE TABLE visits (day)"); }},
        {"no key", [this] { meddle("DROP TABLE saved; CREATE TABLE saved (key, kind, value)"); }},
        {"wrong type", [this] { meddle("UPDATE saved SET value = 'many'"); }},
    };
    std::map<std::string, std::string> kept;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        commit({{"coins", 50}, {"hp", 3}});
        damage();
        // One more is kept each round, so the first looks for damaged-1 and the twelfth for
        // damaged-12.
        const std::string aside = "save.db.damaged-" + std::to_string(kept.size() + 1);
        // Must be read before the load below, which moves the damaged file away.
        kept[aside] = folder.read("save.db");

        EXPECT_THAT(load(), IsEmpty());
        commit({{"hp", 5}});
        EXPECT_EQ(load(), (StoredValues{{"hp", 5}}));
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(aside)));
    }
    // Compared only after the last round, so that a later save set aside over an earlier one would
    // be noticed.
    for (const auto& [aside, bytes] : kept) {
        EXPECT_TRUE(folder.read(aside) == bytes) << aside;
    }
}

TEST_F(Save, IsKnownByItsColumnsHoweverItsTableWasWorded) {
    // The first is in players' hands, and must open for ever.
    for (const char* table :
         {"CREATE TABLE saved (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL) "
          "WITHOUT ROWID",
          "CREATE TABLE saved(key text primary key,  kind text not null, value not null)"}) {
        SCOPED_TRACE(table);
        // Clears away the table of the round before; in the first round there is nothing to drop.
        meddle("DROP TABLE IF EXISTS saved");
        meddle(table);
        meddle("INSERT INTO saved VALUES ('coins', 'int', 105)");
        commit({{"hp", 3}});
        EXPECT_EQ(load(), (StoredValues{{"coins", 105}, {"hp", 3}}));
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(Save, ASecondCopyOfTheGameReadsItAndGoesOnInMemoryEvenWhenTheFirstHasEnded) {
    commit({{"coins", 5}});
    auto first = std::make_unique<SqliteSaveFile>(folder.path());
    first->load();
    SqliteSaveFile second(folder.path());
    Store store(second);
    EXPECT_EQ(store.getInt("coins"), 5);

    EXPECT_TRUE(first->commit({{"coins", 105}}));
    store.save("coins", 55);
    // The second copy read 5 and never saw the 105. Even with the first gone, its flush must not
    // put 55 over them.
    first.reset();
    store.flush();
    EXPECT_EQ(store.getInt("coins"), 55);
    EXPECT_EQ(load(), (StoredValues{{"coins", 105}}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("in use")));
}

TEST_F(Save, ASecondCopyOfTheGameLeavesEvenADamagedSaveToTheFirst) {
    folder.write("save.db", "x");
    // Is never loaded: existing is enough to claim the save, so the load below may not set the
    // damaged file aside.
    const SqliteSaveFile first(folder.path());
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(folder.read("save.db"), "x");
}

TEST_F(Save, KeepsTheLogOfACrashedRunWhoseDatabaseIsGone) {
    // An empty file alone would pass for a new database; the log beside it is what must not be
    // lost.
    folder.write("save.db", "");
    folder.write("save.db-wal", "the last hour of play");
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(folder.read("save.db.damaged-1-wal"), "the last hour of play");
}

TEST_F(Save, WritesLaterWhatAnotherProgramHeldUp) {
    commit({{"hp", 3}});
    // Takes the write lock but lets others read, so the store below starts with 3 and cannot write
    // its 2.
    auto lock = meddle("BEGIN IMMEDIATE");
    SqliteSaveFile file(folder.path());
    Store store(file);
    EXPECT_EQ(store.getInt("hp"), 3);
    store.save("hp", 2);
    EXPECT_EQ(load(), (StoredValues{{"hp", 3}}));

    lock.reset();
    // Saving coins must carry along the hp that could not be written earlier.
    store.save("coins", 1);
    EXPECT_EQ(load(), (StoredValues{{"coins", 1}, {"hp", 2}}));
}

TEST_F(Save, NeitherMovesNorOverwritesASaveThatWasLockedAtLaunch) {
    commit({{"coins", 500}});
    // In write-ahead mode an exclusive transaction alone still admits readers; the locking mode
    // keeps them out too.
    auto lock = meddle("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    SqliteSaveFile file(folder.path());
    Store store(file);
    // The save is free again, but this store was built without seeing the 500 coins, so it must
    // not write its 5 over them.
    lock.reset();
    store.save("coins", 5);

    EXPECT_THAT(errors, ElementsAre(HasSubstr("locked")));
    EXPECT_EQ(load(), (StoredValues{{"coins", 500}}));
}

TEST_F(SaveDeathTest, AFlushThatFailsHalfwayWritesNothing) {
    commit({{"a", 1}});
    const auto runOnAFullDisk = [this] {
        SqliteSaveFile file(folder.path());
        file.load();
        // Writing past the size limit raises this signal, which would end the process. Ignored, it
        // leaves the write to fail with an error, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Room for 64 KiB: the 400 KiB of the first commit cannot fit, the small one after it can.
        const rlimit room{16 * kPage, 16 * kPage};
        setrlimit(RLIMIT_FSIZE, &room);
        const bool wroteTooMuch = file.commit({{"a", 2}, {"b", std::string(100 * kPage, 'x')}});
        // Leaves without destructors, so the child does not clean up the folder it shares with the
        // parent. The exit code carries the result back.
        _exit(!wroteTooMuch && file.commit({{"c", 3}}) ? 0 : 1);
    };
    EXPECT_EXIT(runOnAFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(load(), (StoredValues{{"a", 1}, {"c", 3}}));
}

TEST_F(Save, ReportsAnUnwritableFolderOnceAndGoesOnInMemory) {
    // A plain file where a folder is needed stops even root, whom permissions would not.
    folder.write("file", "");
    SqliteSaveFile file(folder.pathOf("file/beneath"));
    Store store(file);
    store.save("hp", 5);
    store.save("hp", 4);
    EXPECT_EQ(store.getInt("hp"), 4);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("file/beneath")));
}

TEST_F(SaveDeathTest, StillReadsAWriteProtectedSave) {
    commit({{"coins", 500}});
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        fs::permissions(entry, fs::perms(0444));
    }
    fs::permissions(folder.path(), fs::perms(0555));
    const auto runWithoutPrivileges = [this] {
        constexpr uid_t kNobody = 65534;
        // Permission bits do not bind root, so the child first becomes another user. It cannot
        // change back, which is one reason to fork.
        const bool unprivileged = getuid() != 0 || setuid(kNobody) == 0;
        SqliteSaveFile file(folder.path());
        const bool read = file.load() == StoredValues{{"coins", 500}};
        _exit(unprivileged && read && !file.commit({{"coins", 5}}) && errors.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(runWithoutPrivileges(), testing::ExitedWithCode(0), "");
    // Nothing can be deleted from a folder without the right to write to it.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

/// Spans many pages, so that a kill can fall between them.
StoredValues flushNumber(int number) {
    StoredValues values{{"number", number}};
    for (const char* key : {"a", "b", "c", "d"}) {
        // Neighbouring numbers differ in every value: 4 fills them with 'e', 5 with 'f'. A save
        // that mixed two flushes would equal neither.
        values[key] = std::string(3 * kPage, static_cast<char>('a' + number % 26));
    }
    return values;
}

/// Flushes until it is killed, and writes the number of each finished flush to the pipe.
[[noreturn]] void flushForEver(const std::string& folder, int pipe) {
    SqliteSaveFile file(folder);
    int number = Store(file).getInt("number");
    // Reports a number only once its flush is finished, then tries the next. After a report of 4,
    // the save may hold 4 or 5 and nothing else.
    while (write(pipe, &number, sizeof number) > 0 && file.commit(flushNumber(number + 1))) {
        ++number;
    }
    _exit(1);
}

TEST_F(SaveDeathTest, HoldsTheLastFlushOrTheOneInProgressAfterEachOf200Kills) {
    commit(flushNumber(0));
    // The fixed seed draws the same delays in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            flushForEver(folder.path(), ends[1]);
        }
        // While the parent kept this end open, its reads would never come to the end of the pipe.
        close(ends[1]);
        int finished = -1;
        const auto hearWriter = [&] { return read(ends[0], &finished, sizeof finished) > 0; };
        // Waits until the child has opened the save and begins to flush, so that the delay is not
        // spent on its start.
        hearWriter();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(writer, SIGKILL);
        // Reads what is left in the pipe, so that the last finished flush is known.
        while (hearWriter()) {
        }
        close(ends[0]);
        int status = 0;
        waitpid(writer, &status, 0);
        // A child that ended by itself, because a flush or a report failed, was not killed by a
        // signal.
        ASSERT_TRUE(WIFSIGNALED(status)) << "a flush failed in round " << round;

        const StoredValues found = load();
        // The later number is right too: the kill may fall after a commit but before its report.
        ASSERT_TRUE(found == flushNumber(finished) || found == flushNumber(finished + 1))
            << "round " << round;
    }
    // If no flush had ever got through, the rounds above would have proved nothing.
    EXPECT_GT(std::get<int>(load().at("number")), 0);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
