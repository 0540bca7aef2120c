#pragma once
// The player's preferences: 32-bit integers, 32-bit floats and texts under case-sensitive keys,
// kept in one SQLite database so that every write survives a crash the moment it returns.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class PreferenceStore {
public:
    /// Name of the database file inside the data folder.
    static constexpr std::string_view kFileName = "preferences.db";

    /// How long a write waits for another connection to let go of the file before it is refused.
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};

    /// Opens the store in `dir`, creating the folder and the file when missing. Never fails. Only a
    /// file that cannot serve by itself (damaged, failing its check, not a database, or one of
    /// another format or program) is moved aside under a dated name, as it was found, and replaced
    /// by a fresh store. A failure of the surroundings (a full disk, a read-only file, no file
    /// handles left, another program holding it) leaves the file untouched: the store then lives in
    /// memory for this run, starting from the file's values when they can be read, and never writes
    /// them back. Each of these is logged in one line.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& dir);
    /// A store that lives in memory only (tests).
    static std::unique_ptr<PreferenceStore> inMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The integer under `key`; `def` when the key is missing or holds another type.
    int getInt(std::string_view key, int def = 0) const;
    /// The float under `key`; `def` when the key is missing or holds another type.
    float getFloat(std::string_view key, float def = 0.0f) const;
    /// The text under `key`; `def` when the key is missing or holds another type.
    std::string getString(std::string_view key, std::string_view def = {}) const;

    /// Stores the value under `key`, replacing any value of any type, and commits at once (waiting
    /// up to the busy time-out for another connection). False (with an error line) when the
    /// database refused the write, or inside a batch that failed: nothing changed then.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    /// Whether `key` holds a value of any type.
    bool hasKey(std::string_view key) const;
    /// Removes `key` (nothing when missing) and commits; false when the database refused.
    bool deleteKey(std::string_view key);
    /// Removes every key in one commit; false when the database refused.
    bool deleteAll();
    /// Folds the write-ahead log into the database file. Writes are durable without it. Inside a
    /// batch it waits for the batch's commit.
    bool save();

    /// Holds every write made while it lives and commits them as one when it ends, so that a crash
    /// keeps all of them or none (a price paid and what it bought). Batches nest: the outermost
    /// commits. A batch that cannot begin refuses every write made in it (each one answers false):
    /// its writes never land one by one. So does a batch whose transaction the database ended after
    /// a failed write.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    /// A batch that keeps its writes only when every one of them went through and `commit` says so:
    /// a refused write, or leaving the scope without `commit`, undoes all of them, so that a purchase
    /// either happens whole or changes nothing. Inside a batch or another transaction it undoes only
    /// its own writes; the outer one still decides about the rest.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        /// Undoes the writes unless `commit` kept them.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Whether writes made now are held together; false (logged) when the database refused to
        /// begin (after waiting up to the busy time-out), in which case nothing must be written.
        bool active() const { return open_; }
        /// Keeps the writes; false, with every one of them undone, when one was refused, the
        /// commit failed or the transaction never began.
        bool commit();

    private:
        bool finish(bool keep);

        PreferenceStore& store_;
        bool nested_ = false;
        bool open_ = false;
        int refusalsAtStart_ = 0;
    };

    /// The database file; empty for a store in memory (also one started from a file's values).
    const std::filesystem::path& file() const { return file_; }
    /// Sets how long writes wait for another connection (tests shorten it).
    void setBusyTimeout(std::chrono::milliseconds timeout);

private:
    struct Impl;
    PreferenceStore(std::unique_ptr<Impl> impl, std::filesystem::path file);

    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
};

/// The store the game reads and writes: the one the platform installed, or (until then) one in
/// memory. Main thread only.
PreferenceStore& store();
/// Makes `store` the current one (the platform at start, tests); null drops the current one.
void setStore(std::unique_ptr<PreferenceStore> store);

}  // namespace eng
