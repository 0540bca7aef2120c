// The preference store: typed round trips, defaults, deletion, hostile keys, durability under a
// kill, and recovery from a corrupt file.
#include "engine/store/PreferenceStore.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "support/TempDir.hpp"

using eng::PreferenceStore;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Names of the files in `dir` other than the live store's own.
std::vector<std::string> asideFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find("-corrupt-") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setQuiet(true);
        ASSERT_FALSE(dir.path().empty());
    }
    std::unique_ptr<PreferenceStore> open() { return PreferenceStore::open(dir.path()); }
    fs::path file() const { return dir.path() / std::string(PreferenceStore::kFileName); }

    testing_support::TempDir dir;
};

// Round trips run in memory and through a closed and reopened file.
enum class Medium { Memory, ReopenedFile };

class StoreRoundTripTest : public StoreFileTest, public ::testing::WithParamInterface<Medium> {
protected:
    // Writes with `write`, then reads back from the store as the medium keeps it.
    PreferenceStore& roundTrip(const std::function<void(PreferenceStore&)>& write) {
        store = GetParam() == Medium::Memory ? PreferenceStore::inMemory() : open();
        write(*store);
        if (GetParam() == Medium::ReopenedFile) {
            store.reset();
            store = open();
        }
        return *store;
    }
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(StoreRoundTripTest, IntsComeBackExactly) {
    const std::vector<int> values = {0, 1, -1, 12345, INT_MAX, INT_MIN};
    PreferenceStore& s = roundTrip([&](PreferenceStore& w) {
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(w.setInt(fmt::format("i{}", i), values[i]));
    });
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(s.getInt(fmt::format("i{}", i), 99), values[i]) << i;
}

TEST_P(StoreRoundTripTest, FloatsComeBackBitForBit) {
    const std::vector<float> values = {0.0f, -0.0f, 0.1f, -3.75f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    PreferenceStore& s = roundTrip([&](PreferenceStore& w) {
        for (std::size_t i = 0; i < values.size(); ++i) w.setFloat(fmt::format("f{}", i), values[i]);
        w.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    });
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float got = s.getFloat(fmt::format("f{}", i), 99.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(values[i])) << i << ": " << got;
    }
    EXPECT_TRUE(std::isnan(s.getFloat("nan", 1.0f)));
}

TEST_P(StoreRoundTripTest, TextsComeBackByteForByte) {
    const std::vector<std::string> values = {"", "hello", "Grüße, 弓 ✓", std::string("nul\0inside", 10),
                                             std::string(100000, 'x')};
    PreferenceStore& s = roundTrip([&](PreferenceStore& w) {
        for (std::size_t i = 0; i < values.size(); ++i) w.setString(fmt::format("s{}", i), values[i]);
    });
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(s.getString(fmt::format("s{}", i), "?"), values[i]) << i;
}

TEST_P(StoreRoundTripTest, KeysAreCaseSensitiveAndTakenVerbatim) {
    const std::vector<std::string> keys = {"score", "Score", "SCORE", "WP.a/3", "", "it's \"quoted\"",
                                           "x'); DROP TABLE preferences; --", "%_*?", "key with  blanks "};
    const std::string hostileValue = "'; DELETE FROM preferences; SELECT '";
    PreferenceStore& s = roundTrip([&](PreferenceStore& w) {
        for (std::size_t i = 0; i < keys.size(); ++i) w.setInt(keys[i], static_cast<int>(i));
        w.setString("value", hostileValue);
    });
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s.getInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    EXPECT_EQ(s.getString("value"), hostileValue);
    EXPECT_FALSE(s.hasKey("sCore"));
    EXPECT_FALSE(s.hasKey("%"));
}

TEST_P(StoreRoundTripTest, DeletionsLast) {
    PreferenceStore& s = roundTrip([](PreferenceStore& w) {
        w.setInt("gone", 1);
        w.setInt("kept", 2);
        EXPECT_TRUE(w.deleteKey("gone"));
        EXPECT_TRUE(w.deleteKey("never there"));
    });
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_EQ(s.getInt("gone", 7), 7);
    EXPECT_EQ(s.getInt("kept"), 2);

    PreferenceStore& wiped = roundTrip([](PreferenceStore& w) {
        w.setInt("a", 1);
        w.setFloat("b", 2.0f);
        w.setString("c", "3");
        EXPECT_TRUE(w.deleteAll());
        w.setInt("after", 4);
    });
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(wiped.hasKey(key)) << key;
    EXPECT_EQ(wiped.getInt("after"), 4);
}

INSTANTIATE_TEST_SUITE_P(Media, StoreRoundTripTest, ::testing::Values(Medium::Memory, Medium::ReopenedFile),
                         [](const auto& info) { return info.param == Medium::Memory ? "Memory" : "ReopenedFile"; });

TEST(PreferenceStoreTest, MissingKeysReadAsTheDefault) {
    auto s = PreferenceStore::inMemory();
    EXPECT_EQ(s->getInt("none"), 0);
    EXPECT_EQ(s->getInt("none", -5), -5);
    EXPECT_EQ(s->getFloat("none"), 0.0f);
    EXPECT_EQ(s->getFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(s->getString("none"), "");
    EXPECT_EQ(s->getString("none", "fallback"), "fallback");
    EXPECT_FALSE(s->hasKey("none"));
}

// A read under another type than stored gives the caller's default, never a conversion.
TEST(PreferenceStoreTest, ReadUnderAnotherTypeGivesTheDefault) {
    auto s = PreferenceStore::inMemory();
    s->setInt("int", 5);
    s->setFloat("float", 1.5f);
    s->setString("text", "12");
    EXPECT_EQ(s->getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(s->getString("int", "d"), "d");
    EXPECT_EQ(s->getInt("float", -1), -1);
    EXPECT_EQ(s->getString("float", "d"), "d");
    EXPECT_EQ(s->getInt("text", -1), -1);
    EXPECT_EQ(s->getFloat("text", -1.0f), -1.0f);

    // A write under a new type replaces the old value and its type.
    s->setString("int", "now text");
    EXPECT_EQ(s->getInt("int", -1), -1);
    EXPECT_EQ(s->getString("int"), "now text");
    EXPECT_TRUE(s->hasKey("int"));
}

TEST_F(StoreFileTest, SaveFoldsTheLogIntoTheDatabaseFile) {
    auto s = open();
    s->setString("coin", "abc");
    ASSERT_TRUE(s->save());
    // Only the main file, copied while the store is open: what a save promised must be in it.
    testing_support::TempDir copy;
    fs::copy_file(file(), copy.path() / std::string(PreferenceStore::kFileName));
    auto copied = PreferenceStore::open(copy.path());
    EXPECT_EQ(copied->getString("coin"), "abc");
}

// Runs a child that writes in a loop and acknowledges each committed write through a pipe,
// kills it once `atLeast` writes were acknowledged, and returns the last acknowledged write.
int killWriterAfter(const fs::path& dir, int atLeast) {
    int acks[2];
    if (::pipe(acks) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(acks[0]);
        auto s = PreferenceStore::open(dir);
        for (int i = 0;; ++i) {
            s->setInt(fmt::format("n{}", i), i);
            s->setString("last", std::to_string(i));
            if (i % 8 == 0) s->save();
            if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(1);
        }
    }
    ::close(acks[1]);
    int acknowledged = -1, n = 0;
    while (acknowledged < atLeast && ::read(acks[0], &n, sizeof n) == sizeof n) acknowledged = n;
    ::kill(child, SIGKILL);
    // Acknowledgements already in the pipe were sent after their commits.
    while (::read(acks[0], &n, sizeof n) == sizeof n) acknowledged = n;
    ::close(acks[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? acknowledged : -1;
}

// A writer killed at any moment keeps every write it had acknowledged, and its file opens cleanly.
TEST_F(StoreFileTest, KilledWriterKeepsEveryAcknowledgedWrite) {
    const int acknowledged = killWriterAfter(dir.path(), 60);
    ASSERT_GE(acknowledged, 60);

    eng::log::Capture log;
    auto s = open();
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
    EXPECT_THAT(asideFiles(dir.path()), ::testing::IsEmpty());
    for (int i = 0; i <= acknowledged; ++i) ASSERT_EQ(s->getInt(fmt::format("n{}", i), -1), i) << i;
    EXPECT_GE(std::stoi(s->getString("last", "-1")), acknowledged);
}

// Runs `work` on the store in `dir` in a child and kills the child where `work` calls the kill it
// is handed; says whether the child got that far.
using KillPoint = std::function<void()>;
bool killWhere(const fs::path& dir, const std::function<void(PreferenceStore&, const KillPoint&)>& work) {
    int acks[2];
    if (::pipe(acks) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(acks[0]);
        auto s = PreferenceStore::open(dir);
        work(*s, [&] {
            const char reached = 1;
            if (::write(acks[1], &reached, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        });
        ::_exit(1);
    }
    ::close(acks[1]);
    char reached = 0;
    const bool worked = ::read(acks[0], &reached, 1) == 1;
    ::kill(child, SIGKILL);
    ::close(acks[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return worked && WIFSIGNALED(status);
}

// What a batch leaves behind when the writer is killed: its writes all or none, never some.
struct BatchKill {
    const char* name;
    void (*work)(PreferenceStore& s, const KillPoint& kill);
    bool kept;  // whether the batch's two writes are in the reopened store
};

void PrintTo(const BatchKill& k, std::ostream* os) { *os << k.name; }

class StoreBatchKillTest : public StoreFileTest, public ::testing::WithParamInterface<BatchKill> {};

TEST_P(StoreBatchKillTest, KilledWriterKeepsAllOrNoneOfABatch) {
    ASSERT_TRUE(killWhere(dir.path(), [](PreferenceStore& s, const KillPoint& kill) {
        s.setInt("before", 1);
        GetParam().work(s, kill);
    }));
    eng::log::Capture log;
    auto s = open();
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
    EXPECT_THAT(asideFiles(dir.path()), ::testing::IsEmpty());
    EXPECT_EQ(s->getInt("before"), 1);
    EXPECT_EQ(s->getInt("a", -1), GetParam().kept ? 1 : -1);
    EXPECT_EQ(s->getString("b", "none"), GetParam().kept ? "2" : "none");
}

// Killed with the batch open, after a save asked for in between.
void openBatch(PreferenceStore& s, const KillPoint& kill) {
    PreferenceStore::Batch batch(s);
    s.setInt("a", 1);
    s.save();
    s.setString("b", "2");
    kill();
}

// Killed after an inner batch ended, the outer one still open.
void innerBatchEnded(PreferenceStore& s, const KillPoint& kill) {
    PreferenceStore::Batch outer(s);
    s.setInt("a", 1);
    {
        PreferenceStore::Batch inner(s);
        s.setString("b", "2");
    }
    kill();
}

void batchEnded(PreferenceStore& s, const KillPoint& kill) {
    {
        PreferenceStore::Batch batch(s);
        s.setInt("a", 1);
        s.setString("b", "2");
    }
    kill();
}

INSTANTIATE_TEST_SUITE_P(Moments, StoreBatchKillTest,
                         ::testing::Values(BatchKill{"OpenBatch", openBatch, false},
                                           BatchKill{"InnerBatchEnded", innerBatchEnded, false},
                                           BatchKill{"BatchEnded", batchEnded, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStoreTest, ReadsInsideABatchSeeItsWrites) {
    auto s = PreferenceStore::inMemory();
    eng::log::Capture log;
    {
        PreferenceStore::Batch batch(*s);
        EXPECT_TRUE(s->setInt("coin", 5));
        EXPECT_EQ(s->getInt("coin"), 5);
        EXPECT_TRUE(s->save());
        EXPECT_TRUE(s->deleteKey("coin"));
        EXPECT_FALSE(s->hasKey("coin"));
        EXPECT_TRUE(s->setString("coin", "7"));
    }
    EXPECT_EQ(s->getString("coin"), "7");
    EXPECT_TRUE(s->save());
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

// How a file gets damaged: not a database at all, a database with broken pages, or one whose
// pages are sound but whose contents are not.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void garbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 500; ++i) bytes += "this is not a database. ";
    writeFile(file, bytes);
}

// The database file is lost while its write-ahead log still holds commits: replayed into the
// fresh store, they would break it.
void garbageWithLiveLog(const fs::path& file) {
    ASSERT_GE(killWriterAfter(file.parent_path(), 10), 10);
    ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));
    garbage(file);
}

void brokenPages(const fs::path& file) {
    {
        auto s = PreferenceStore::open(file.parent_path());
        for (int i = 0; i < 400; ++i) s->setString(fmt::format("key{}", i), std::string(200, 'v'));
    }
    std::string bytes = readFile(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Past the header page: the table's b-tree pages.
    std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xa5');
    writeFile(file, bytes);
}

// Every page sound, but a key renamed in place so that the keys are no longer in order: lookups
// would miss keys that are there and take duplicates of them.
void keysOutOfOrder(const fs::path& file) {
    {
        auto s = PreferenceStore::open(file.parent_path());
        for (const char* key : {"coin", "score", "volume"}) s->setString(key, "1");
    }
    std::string bytes = readFile(file);
    const std::size_t at = bytes.find("volume");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find("volume", at + 1), std::string::npos);
    bytes[at] = 'a';  // "aolume" sorts before "coin" but stays where "volume" was
    writeFile(file, bytes);
}

// A sound database made by `sql`. Another program's table of the store's name may let the store's
// statements compile and still refuse their writes.
void tableMadeBy(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

#define STORE_COLUMNS "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value"
void anotherProgramsTable(const fs::path& file) {
    tableMadeBy(file, "CREATE TABLE preferences (key, value); INSERT INTO preferences VALUES ('coin', 1)");
}
void aTableWithAnotherColumnThatMustBeSet(const fs::path& file) {
    tableMadeBy(file, "CREATE TABLE preferences (" STORE_COLUMNS ", r NOT NULL) WITHOUT ROWID");
}
void aTableWithACheck(const fs::path& file) {
    tableMadeBy(file, "CREATE TABLE preferences (" STORE_COLUMNS " CHECK (value <> '12')) WITHOUT ROWID");
}
void aTriggerThatRefusesWrites(const fs::path& file) {
    tableMadeBy(file, "CREATE TABLE preferences (" STORE_COLUMNS ") WITHOUT ROWID; "
                      "CREATE TRIGGER no BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END");
}
void aUniqueIndexOnValues(const fs::path& file) {
    tableMadeBy(file, "CREATE TABLE preferences (" STORE_COLUMNS ") WITHOUT ROWID; "
                      "CREATE UNIQUE INDEX one_each ON preferences (value); "
                      "INSERT INTO preferences VALUES ('coin', 2, '12')");
}
#undef STORE_COLUMNS

// A sound store whose header names a format this SQLite may read but not write, in rollback mode or
// already in WAL (which opens without writing its header).
void unwritableFormatIn(const fs::path& file, bool wal) {
    const std::string sql = std::string(wal ? "PRAGMA journal_mode = WAL; " : "") +
                            "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                            "value) WITHOUT ROWID; INSERT INTO preferences VALUES ('coin', 0, 1)";
    tableMadeBy(file, sql.c_str());
    std::string bytes = readFile(file);
    ASSERT_GT(bytes.size(), 19u);
    if (wal) {
        ASSERT_EQ(bytes[19], 2) << "the file is in WAL";
    }
    bytes[18] = 42;  // the file format's write version
    writeFile(file, bytes);
}

void unwritableFormat(const fs::path& file) { unwritableFormatIn(file, false); }
void unwritableFormatInWal(const fs::path& file) { unwritableFormatIn(file, true); }

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class StoreDamageTest : public StoreFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamageTest, DamagedFileIsMovedAsideAndReplaced) {
    GetParam().apply(file());
    const std::string damaged = readFile(file());
    eng::log::Capture log;
    auto s = open();
    EXPECT_TRUE(log.hasError("is damaged")) << (log.lines().empty() ? "" : log.lines().back().text);
    const auto aside = asideFiles(dir.path());
    ASSERT_FALSE(aside.empty());
    EXPECT_THAT(aside[0], ::testing::MatchesRegex("preferences-corrupt-[0-9]{8}\\.db"));
    EXPECT_TRUE(readFile(dir.path() / aside[0]) == damaged) << "the file aside is not as it was found";

    // The fresh store is empty, healthy and keeps what the player does next.
    EXPECT_FALSE(s->hasKey("key1"));
    EXPECT_FALSE(s->hasKey("n1"));
    s->setInt("after", 3);
    s.reset();
    log.clear();
    s = open();
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
    EXPECT_EQ(s->getInt("after"), 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamageTest,
                         ::testing::Values(Damage{"Garbage", garbage}, Damage{"BrokenPages", brokenPages},
                                           Damage{"GarbageWithLiveLog", garbageWithLiveLog},
                                           Damage{"KeysOutOfOrder", keysOutOfOrder},
                                           Damage{"AnotherProgramsTable", anotherProgramsTable},
                                           Damage{"AnotherColumnThatMustBeSet", aTableWithAnotherColumnThatMustBeSet},
                                           Damage{"ACheck", aTableWithACheck},
                                           Damage{"ATriggerThatRefusesWrites", aTriggerThatRefusesWrites},
                                           Damage{"AUniqueIndexOnValues", aUniqueIndexOnValues},
                                           Damage{"UnwritableFormat", unwritableFormat},
                                           Damage{"UnwritableFormatInWal", unwritableFormatInWal}),
                         [](const auto& info) { return std::string(info.param.name); });

// The checks an open runs, as SQLite is asked for them.
std::vector<std::string> checksRun;

int recordCheck(unsigned, void*, void* statement, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql && std::string_view(sql).find("_check") != std::string_view::npos) checksRun.emplace_back(sql);
    return 0;
}

int traceChecks(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, recordCheck, nullptr);
    return SQLITE_OK;
}

// A save of normal size gets the full check, which also finds keys out of order; a large store only
// the quick one, as the full one would hold up every start for seconds.
TEST_F(StoreFileTest, OnlyALargeStoreSkipsTheFullCheck) {
    struct Case {
        const char* what;
        int values;
        const char* check;
    };
    for (const Case& c : {Case{"a save of normal size", 300, "PRAGMA integrity_check"},
                          Case{"a store of megabytes", 800, "PRAGMA quick_check"}}) {
        {
            auto s = open();
            PreferenceStore::Batch batch(*s);
            for (int i = 0; i < c.values; ++i)
                s->setString(fmt::format("key{}", i), std::string(c.values * 5, 'v'));
        }
        checksRun.clear();
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceChecks));
        open().reset();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(traceChecks));
        EXPECT_THAT(checksRun, ::testing::ElementsAre(c.check)) << c.what;
    }
}

TEST_F(StoreFileTest, SecondDamageOnTheSameDayKeepsTheFirstFileAside) {
    garbage(file());
    open().reset();
    writeFile(file(), "second damaged file");
    open().reset();
    const auto aside = asideFiles(dir.path());
    ASSERT_THAT(aside, ::testing::SizeIs(2));
    EXPECT_THAT(aside[0], ::testing::MatchesRegex("preferences-corrupt-[0-9]{8}-2\\.db"));
    EXPECT_THAT(aside[1], ::testing::MatchesRegex("preferences-corrupt-[0-9]{8}\\.db"));
    EXPECT_EQ(readFile(dir.path() / aside[0]), "second damaged file");
    EXPECT_NE(readFile(dir.path() / aside[1]), "second damaged file");
}

TEST_F(StoreFileTest, UnusableFolderFallsBackToMemory) {
    const fs::path notAFolder = dir.path() / "file";
    writeFile(notAFolder, "a file where the folder should be");
    eng::log::Capture log;
    auto s = PreferenceStore::open(notAFolder);
    EXPECT_TRUE(log.hasError("in memory"));
    EXPECT_TRUE(s->file().empty());
    EXPECT_TRUE(s->setInt("kept", 1));
    EXPECT_EQ(s->getInt("kept"), 1);
}

TEST(CurrentStoreTest, IsTheInstalledStoreOrOneInMemory) {
    eng::setStore(nullptr);
    eng::store().setInt("k", 1);
    EXPECT_EQ(eng::store().getInt("k"), 1);

    auto mine = PreferenceStore::inMemory();
    PreferenceStore* expected = mine.get();
    eng::setStore(std::move(mine));
    EXPECT_EQ(&eng::store(), expected);
    EXPECT_FALSE(eng::store().hasKey("k"));
    eng::setStore(nullptr);
}

}  // namespace
