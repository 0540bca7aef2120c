#include "engine/store/PreferenceStore.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>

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

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

std::string describe(sqlite3* db, int rc) {
    return db ? fmt::format("{} ({})", sqlite3_errmsg(db), rc) : fmt::format("{} ({})", sqlite3_errstr(rc), rc);
}

// Another running copy of the game holds the file: it is healthy and must not be moved.
bool inUse(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// "ok" from a full integrity check, or what it found first. The quick check would pass a file whose
// pages are sound but whose keys are out of order, and lookups in that one miss keys that are
// there and store duplicates of them; the store is small enough for the full check at every start.
std::string integrityCheck(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA integrity_check");
    if (!check.valid()) return describe(db, sqlite3_errcode(db));
    const int rc = check.step();
    if (rc != SQLITE_ROW) return describe(db, rc);
    // The report spans lines, one per damaged page; the log line keeps its start.
    std::string report(check.columnText(0).substr(0, 200));
    std::replace(report.begin(), report.end(), '\n', ' ');
    return report;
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
    SqliteStatement upsert{db.get(),
                           "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"};
    SqliteStatement exists{db.get(), "SELECT 1 FROM preferences WHERE key = ?1"};
    SqliteStatement remove{db.get(), "DELETE FROM preferences WHERE key = ?1"};
    SqliteStatement removeAll{db.get(), "DELETE FROM preferences"};
    // Batches open now; the outermost one's transaction holds every write until it ends.
    int batches = 0;
    // Writes the database refused so far: a transaction that saw one keeps none of its writes.
    int refusals = 0;

    explicit Impl(Connection connection) : db(std::move(connection)) {}

    bool valid() const {
        return select.valid() && upsert.valid() && exists.valid() && remove.valid() && removeAll.valid();
    }

    // Opens and checks the database at `name`; the store, or why it cannot be used.
    struct Opened {
        std::unique_ptr<Impl> impl;
        std::string error;
        bool busy = false;
    };
    static Opened open(const std::string& name) {
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        Connection db(raw);
        if (rc != SQLITE_OK) return {nullptr, describe(db.get(), rc), inUse(rc)};
        sqlite3_extended_result_codes(db.get(), 1);
        // Closing a connection to a damaged file must not fold a live log into it: the file is
        // kept aside as it was found. Set back once the file proved healthy.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // WAL with full syncs: each commit is on disk when it returns, and a kill mid-write
        // leaves the last complete commit.
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
            rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return {nullptr, describe(db.get(), rc), inUse(rc)};
        }
        if (std::string check = integrityCheck(db.get()); check != "ok") {
            return {nullptr, "integrity check: " + check, inUse(sqlite3_errcode(db.get()))};
        }
        rc = sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return {nullptr, describe(db.get(), rc), inUse(rc)};
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        auto impl = std::make_unique<Impl>(std::move(db));
        if (!impl->valid()) return {nullptr, describe(impl->db.get(), sqlite3_errcode(impl->db.get()))};
        return {std::move(impl), {}};
    }

    // Runs a write; false with an error line naming the key when the database refused it.
    bool run(SqliteStatement& statement, std::string_view what, std::string_view key) {
        const int rc = statement.step();
        statement.reset();
        if (rc == SQLITE_DONE) return true;
        ++refusals;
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
    if (opened.busy) {
        log::error(fmt::format("preference store {} is in use by another program ({}); this run keeps its "
                               "preferences in memory",
                               file, opened.error));
        return inMemory();
    }
    const fs::path aside = moveAside(file);
    log::error(fmt::format("preference store {} cannot be used ({}); {}, starting a fresh store", file,
                           opened.error,
                           aside.empty() ? std::string("nothing was moved") : fmt::format("moved it to {}", aside)));
    opened = Impl::open(file.string());
    if (opened.impl) return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(opened.impl), file));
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

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) {
    if (store_.impl_->batches++ > 0) return;
    sqlite3* db = store_.impl_->db.get();
    // Immediate: the write lock is taken now, so the commit cannot be refused for another writer.
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        log::error(fmt::format("preference store: cannot start a batch, its writes commit one by one: {}",
                               describe(db, rc)));
    }
}

PreferenceStore::Batch::~Batch() {
    if (--store_.impl_->batches > 0) return;
    sqlite3* db = store_.impl_->db.get();
    // Without a transaction (it could not start) the writes are committed already.
    if (!sqlite3_get_autocommit(db)) {
        const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            log::error(fmt::format("preference store: cannot commit a batch, none of its writes are kept: {}",
                                   describe(db, rc)));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return;
        }
    }
    store_.save();
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
    Impl& impl = *store_.impl_;
    sqlite3* db = impl.db.get();
    nested_ = impl.batches > 0;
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
    --impl.batches;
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
