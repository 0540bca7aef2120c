#include "engine/store/PreferenceStore.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/SqliteStatement.hpp"

namespace eng {
namespace fs = std::filesystem;

namespace {

// The type a key holds; kept beside the value so that a read under another type gives the
// default whatever SQLite's own type rules would make of the value.
enum Kind : std::int64_t { Int = 0, Float = 1, Text = 2 };

struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Close>;

// The store's table; SQLite keeps its definition as "CREATE TABLE " followed by this text.
constexpr std::string_view kTable =
    "preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

constexpr const char* kUpsert =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

std::string describe(sqlite3* db, int rc) {
    return db ? fmt::format("{} ({})", sqlite3_errmsg(db), rc) : fmt::format("{} ({})", sqlite3_errstr(rc), rc);
}

// Failures of the surroundings, not of the file: a full disk, a read-only file, no file handles
// left, a lock held elsewhere, a folder where the log should be. They pass with their cause, and the
// file must survive them untouched. Any other failure is the file's own (damaged, not a database, a
// format or a table of another program) and stays with it from start to start. "Out of memory" is
// the file's own too: SQLite answers so when a damaged record claims an impossible size, while a
// machine really out of memory could not run the game at all.
bool isPassing(int rc) {
    // A file that SQLite opened for writing and then refuses to write names a format that may not be
    // written (its header says so); a file that may not be written at all opens read-only, which
    // the open tells apart before.
    if (rc == SQLITE_READONLY) return false;
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

// What the check found: nothing (empty), damage, or a failure to look at all.
struct Check {
    std::string damage;
    int error = SQLITE_OK;
};

// Up to this size (a save of a few hundred keys is tens of kilobytes) the full check runs; it
// compares every key with its neighbours and so finds keys out of order, which the quick check
// does not, but it costs about 10 ms per megabyte at every start. Larger stores get the quick
// check, which reads every page once.
constexpr std::uintmax_t kFullCheckBytes = 2u << 20;

Check checkFile(sqlite3* db, bool full) {
    SqliteStatement check(db, full ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    if (!check.valid()) return {{}, check.error()};
    const int rc = check.step();
    if (rc != SQLITE_ROW) return {{}, rc};
    if (check.columnText(0) == "ok") return {};
    // The report spans lines, one per damaged page; the log line keeps its start.
    std::string report(check.columnText(0).substr(0, 200));
    std::replace(report.begin(), report.end(), '\n', ' ');
    return {report, SQLITE_OK};
}

// Whether the objects of the table's name, when there are any, are the store's table exactly as the
// store makes it. Another program's table of that name may have other columns, constraints,
// indexes or triggers that refuse writes the store's statements compile for.
Check tableShape(sqlite3* db) {
    SqliteStatement objects(db, "SELECT type, sql FROM sqlite_schema WHERE tbl_name = 'preferences' COLLATE NOCASE");
    if (!objects.valid()) return {{}, objects.error()};
    const std::string stored = fmt::format("CREATE TABLE {}", kTable);
    int rc;
    int found = 0;
    while ((rc = objects.step()) == SQLITE_ROW) {
        if (++found > 1 || objects.columnText(0) != "table" || objects.columnText(1) != stored)
            return {"the table \"preferences\" is another program's", SQLITE_OK};
    }
    return {{}, rc == SQLITE_DONE ? SQLITE_OK : rc};
}

// The bytes of the store in `name` with its log; 0 for one in memory.
std::uintmax_t storeBytes(const std::string& name) {
    std::error_code ec;
    std::uintmax_t bytes = 0;
    for (const fs::path& part : {fs::path(name), fs::path(name + "-wal")}) {
        const std::uintmax_t size = fs::file_size(part, ec);
        if (!ec) bytes += size;
    }
    return bytes;
}

// A path as an SQLite URI: every byte but the unreserved ones and "/" percent-encoded.
std::string fileUri(const fs::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?" + std::string(query);
}

// Whether the write-ahead log beside `file` holds commits that are not in the file itself.
bool logHoldsCommits(const fs::path& file) {
    std::error_code ec;
    const fs::path wal = fs::path(file) += "-wal";
    return fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) > 0 && !ec;
}

// The first free dated name beside `file`: an earlier quarantined file is never overwritten.
fs::path asideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string base = fmt::format("{}-corrupt-{:%Y%m%d}", file.stem().string(), local);
    for (int n = 1;; ++n) {
        fs::path candidate = file.parent_path() / (n == 1 ? base : fmt::format("{}-{}", base, n));
        candidate += file.extension();
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !fs::exists(fs::path(candidate) += "-wal", ec)) return candidate;
    }
}

// Moves the file and its write-ahead log aside (a stale log would be replayed into the fresh
// store); the shared-memory index is rebuilt by SQLite, so it is dropped. Empty when nothing moved.
fs::path moveAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    const fs::path target = asideName(file);
    fs::rename(file, target, ec);
    if (ec) return {};
    const fs::path wal = fs::path(file) += "-wal";
    if (fs::exists(wal, ec)) fs::rename(wal, fs::path(target) += "-wal", ec);
    fs::remove(fs::path(file) += "-shm", ec);
    return target;
}

}  // namespace

struct PreferenceStore::Impl {
    Connection db;
    SqliteStatement select{db.get(), "SELECT kind, value FROM preferences WHERE key = ?1"};
    SqliteStatement upsert{db.get(), kUpsert};
    SqliteStatement exists{db.get(), "SELECT 1 FROM preferences WHERE key = ?1"};
    SqliteStatement remove{db.get(), "DELETE FROM preferences WHERE key = ?1"};
    SqliteStatement removeAll{db.get(), "DELETE FROM preferences"};
    // Batches open now; the outermost one's transaction holds every write until it ends.
    int batches = 0;
    // Writes the database refused so far: a transaction that saw one keeps none of its writes.
    int refusals = 0;
    // The open batches have no transaction under them: the outermost could not begin, or the
    // database ended it after a failed write. Every write is refused until the outermost ends, as
    // it would otherwise commit by itself.
    bool lost = false;

    explicit Impl(Connection connection) : db(std::move(connection)) {}

    // Why a statement did not compile (a table of the same name but another shape, say); SQLITE_OK
    // when all did.
    int statementError() const {
        for (const SqliteStatement* s : {&select, &upsert, &exists, &remove, &removeAll})
            if (!s->valid()) return s->error();
        return SQLITE_OK;
    }

    // Opens and checks the database at `name`; the store, or why it cannot be used and whether
    // that is damage to the file.
    struct Opened {
        std::unique_ptr<Impl> impl;
        std::string error;
        bool damaged = false;
    };
    static Opened failure(sqlite3* db, int rc, std::string_view doing = {}) {
        std::string what = describe(db, rc);
        if (!doing.empty()) what = fmt::format("{}: {}", doing, what);
        return {nullptr, std::move(what), !isPassing(rc)};
    }
    static Opened open(const std::string& name) {
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        Connection db(raw);
        if (rc != SQLITE_OK) return failure(db.get(), rc);
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), static_cast<int>(kBusyTimeout.count()));
        // Closing a connection to a damaged file must not fold a live log into it: the file is
        // kept aside as it was found. Set back once the file proved healthy.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // SQLite opens a file it may not write for reading only; every write would fail later.
        if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, "the file cannot be written", false};
        // Everything that only reads comes first, so that a file found unfit is moved aside as it
        // was found.
        const Check check = checkFile(db.get(), storeBytes(name) <= kFullCheckBytes);
        if (!check.damage.empty()) return {nullptr, "check: " + check.damage, true};
        if (check.error != SQLITE_OK) return failure(db.get(), check.error, "check");
        const Check shape = tableShape(db.get());
        if (!shape.damage.empty()) return {nullptr, shape.damage, true};
        if (shape.error != SQLITE_OK) return failure(db.get(), shape.error, "table");
        // WAL with full syncs: each commit is on disk when it returns, and a kill mid-write
        // leaves the last complete commit.
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
            rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return failure(db.get(), rc);
        }
        rc = sqlite3_exec(db.get(), fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str(), nullptr, nullptr,
                          nullptr);
        if (rc != SQLITE_OK) return failure(db.get(), rc);
        // A header naming a write format newer than ours reads well and refuses only the first
        // write (a file already in WAL with its table needs none to open): try one now, while it can
        // still be set aside as found. A write of no rows, rolled back, changes nothing.
        rc = sqlite3_exec(db.get(), "BEGIN IMMEDIATE; DELETE FROM preferences WHERE 0", nullptr, nullptr,
                          nullptr);
        const std::string refused = rc == SQLITE_OK ? std::string() : describe(db.get(), rc);
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return {nullptr, "write: " + refused, !isPassing(rc)};
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        auto impl = std::make_unique<Impl>(std::move(db));
        if (const int error = impl->statementError(); error != SQLITE_OK) return failure(nullptr, error);
        return {std::move(impl), {}};
    }

    // Copies every value of the store in `file` into this one without ever writing to `file`;
    // false when they cannot be read. Each reader needs less of the file than the one before: the
    // plain one needs the index in shared memory (which a full disk cannot hold); the second keeps
    // it in its own memory, which takes an exclusive lock and so a handle open for writing, kept
    // from writing by never checkpointing and by refusing every change; the last ignores the log,
    // which is exact only while the log holds no commits.
    bool copyFrom(const fs::path& file) {
        struct Reader {
            const char* query;
            bool exclusive;
        };
        std::vector<Reader> readers = {{"mode=ro", false}, {"mode=rw", true}};
        if (!logHoldsCommits(file)) readers.push_back({"immutable=1", false});
        for (const Reader& reader : readers) {
            sqlite3* raw = nullptr;
            const int access = reader.exclusive ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
            const int rc = sqlite3_open_v2(fileUri(file, reader.query).c_str(), &raw,
                                           access | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
            Connection saved(raw);
            if (rc != SQLITE_OK) continue;
            sqlite3_busy_timeout(saved.get(), static_cast<int>(kBusyTimeout.count()));
            sqlite3_db_config(saved.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            if (reader.exclusive &&
                sqlite3_exec(saved.get(), "PRAGMA query_only = 1; PRAGMA locking_mode = EXCLUSIVE", nullptr,
                             nullptr, nullptr) != SQLITE_OK)
                continue;
            if (copyRows(saved.get())) return true;
        }
        return false;
    }

    // Copies every row of `saved` in one transaction; none when any read fails.
    bool copyRows(sqlite3* saved) {
        SqliteStatement rows(saved, "SELECT key, kind, value FROM preferences");
        if (!rows.valid()) return false;
        sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
        int rc;
        while ((rc = rows.step()) == SQLITE_ROW) {
            for (int column = 0; column < 3; ++column) upsert.bind(column + 1, rows, column);
            const bool stored = upsert.step() == SQLITE_DONE;
            upsert.reset();
            if (!stored) break;
        }
        const bool complete = rc == SQLITE_DONE;
        sqlite3_exec(db.get(), complete ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        return complete;
    }

    // Runs a write; false with an error line naming the key when the database refused it, or
    // when the open batches lost their transaction.
    bool run(SqliteStatement& statement, std::string_view what, std::string_view key) {
        if (batches > 0 && lost) {
            statement.reset();
            ++refusals;
            log::error(
                fmt::format("preference store: cannot {} \"{}\": its batch has no transaction", what, key));
            return false;
        }
        const int rc = statement.step();
        statement.reset();
        if (rc == SQLITE_DONE) return true;
        ++refusals;
        // Some failures (a full disk, an I/O error) make SQLite roll the whole transaction back.
        if (batches > 0 && sqlite3_get_autocommit(db.get())) lost = true;
        log::error(fmt::format("preference store: cannot {} \"{}\": {}", what, key, describe(db.get(), rc)));
        return false;
    }

    // Reads `key` with `read` when it holds a value of `kind`; otherwise `def`.
    template <class T, class Read>
    T lookup(std::string_view key, Kind kind, T def, Read read) {
        select.bind(1, key);
        const int rc = select.step();
        if (rc == SQLITE_ROW && select.columnInt(0) == kind) def = read(select);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            log::error(fmt::format("preference store: cannot read \"{}\": {}", key, describe(db.get(), rc)));
        }
        select.reset();
        return def;
    }

    bool write(std::string_view key, Kind kind, auto value) {
        upsert.bind(1, key);
        upsert.bind(2, std::int64_t{kind});
        upsert.bind(3, value);
        return run(upsert, "write", key);
    }

    // The outermost batch or transaction ended: the next one starts afresh.
    void leave() {
        if (--batches == 0) lost = false;
    }
};

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl, fs::path file)
    : impl_(std::move(impl)), file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    Impl::Opened opened = Impl::open(":memory:");
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(opened.impl), {}));
}

std::unique_ptr<PreferenceStore> PreferenceStore::open(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = dir / kFileName;
    Impl::Opened opened = Impl::open(file.string());
    if (opened.impl) return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(opened.impl), file));
    const bool found = fs::exists(file, ec);
    if (found && !opened.damaged) {
        std::unique_ptr<PreferenceStore> memory = inMemory();
        const bool copied = memory->impl_->copyFrom(file);
        log::error(
            fmt::format("preference store {} cannot be used ({}); it is left as it is and this run keeps its "
                        "preferences in memory, {}",
                        file, opened.error,
                        copied ? "starting from its values" : "starting empty as they cannot be read"));
        return memory;
    }
    if (found) {
        const fs::path aside = moveAside(file);
        log::error(fmt::format(
            "preference store {} is damaged or not a store of this game ({}); {}, starting a fresh store",
            file, opened.error,
            aside.empty() ? std::string("nothing was moved") : fmt::format("moved it to {}", aside)));
        opened = Impl::open(file.string());
        if (opened.impl)
            return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(opened.impl), file));
    }
    log::error(fmt::format("preference store {} cannot be created ({}); this run keeps its preferences in memory",
                           file, opened.error));
    return inMemory();
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    return impl_->lookup(key, Int, def, [](SqliteStatement& s) { return static_cast<int>(s.columnInt(1)); });
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    return impl_->lookup(key, Float, def, [](SqliteStatement& s) {
        // SQLite keeps a NaN as NULL.
        if (s.columnType(1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(s.columnDouble(1));
    });
}

std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    return impl_->lookup(key, Text, std::string(def), [](SqliteStatement& s) { return std::string(s.columnText(1)); });
}

bool PreferenceStore::setInt(std::string_view key, int value) {
    return impl_->write(key, Int, std::int64_t{value});
}

bool PreferenceStore::setFloat(std::string_view key, float value) {
    return impl_->write(key, Float, double{value});
}

bool PreferenceStore::setString(std::string_view key, std::string_view value) {
    return impl_->write(key, Text, value);
}

bool PreferenceStore::hasKey(std::string_view key) const {
    impl_->exists.bind(1, key);
    const bool found = impl_->exists.step() == SQLITE_ROW;
    impl_->exists.reset();
    return found;
}

bool PreferenceStore::deleteKey(std::string_view key) {
    impl_->remove.bind(1, key);
    return impl_->run(impl_->remove, "delete", key);
}

bool PreferenceStore::deleteAll() { return impl_->run(impl_->removeAll, "delete", "every key"); }

bool PreferenceStore::save() {
    // A checkpoint cannot run inside the batch's open transaction; the batch saves when it commits.
    if (impl_->batches > 0) return true;
    const int rc = sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    log::error(fmt::format("preference store: cannot save: {}", describe(impl_->db.get(), rc)));
    return false;
}

void PreferenceStore::setBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(impl_->db.get(), static_cast<int>(timeout.count()));
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) {
    Impl& impl = *store_.impl_;
    if (impl.batches++ > 0) return;
    // Immediate: the write lock is taken now (waiting up to the busy time-out), so the commit
    // cannot be refused for another writer.
    const int rc = sqlite3_exec(impl.db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        impl.lost = true;
        log::error(fmt::format("preference store: cannot start a batch, none of its writes are made: {}",
                               describe(impl.db.get(), rc)));
    }
}

PreferenceStore::Batch::~Batch() {
    Impl& impl = *store_.impl_;
    impl.leave();
    if (impl.batches > 0) return;
    sqlite3* db = impl.db.get();
    // Without a transaction (it never began, or a failed write ended it) there is nothing to commit.
    if (sqlite3_get_autocommit(db)) return;
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log::error(fmt::format("preference store: cannot commit a batch, none of its writes are kept: {}",
                               describe(db, rc)));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    store_.save();
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
    Impl& impl = *store_.impl_;
    sqlite3* db = impl.db.get();
    nested_ = impl.batches > 0;
    // A savepoint with no transaction under it would begin one of its own, outside the batch.
    if (nested_ && impl.lost) {
        log::error("preference store: cannot start a transaction: its batch has no transaction");
        return;
    }
    // Outermost: a plain transaction, taken immediately as a batch's is. Nested: a savepoint, so
    // that undoing these writes leaves the enclosing ones alone.
    const int rc =
        sqlite3_exec(db, nested_ ? "SAVEPOINT purchase" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log::error(fmt::format("preference store: cannot start a transaction: {}", describe(db, rc)));
        return;
    }
    ++impl.batches;
    open_ = true;
    refusalsAtStart_ = impl.refusals;
}

PreferenceStore::Transaction::~Transaction() {
    if (open_) finish(false);
}

bool PreferenceStore::Transaction::commit() {
    if (!open_) return false;
    const bool refused = store_.impl_->refusals != refusalsAtStart_;
    if (refused)
        log::error("preference store: a write was refused, so none of the transaction's writes are kept");
    return finish(!refused);
}

bool PreferenceStore::Transaction::finish(bool keep) {
    open_ = false;
    Impl& impl = *store_.impl_;
    sqlite3* db = impl.db.get();
    impl.leave();
    if (nested_) {
        if (!keep) sqlite3_exec(db, "ROLLBACK TO purchase", nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(db, "RELEASE purchase", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK || !keep) return keep;
        log::error(fmt::format("preference store: cannot keep a transaction's writes: {}", describe(db, rc)));
        sqlite3_exec(db, "ROLLBACK TO purchase", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "RELEASE purchase", nullptr, nullptr, nullptr);
        return false;
    }
    if (!keep) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log::error(
            fmt::format("preference store: cannot commit a transaction, none of its writes are kept: {}",
                        describe(db, rc)));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    store_.save();
    return true;
}

namespace {
std::unique_ptr<PreferenceStore>& current() {
    static std::unique_ptr<PreferenceStore> s;
    return s;
}
}  // namespace

PreferenceStore& store() {
    if (!current()) current() = PreferenceStore::inMemory();
    return *current();
}

void setStore(std::unique_ptr<PreferenceStore> store) { current() = std::move(store); }

}  // namespace eng
