#pragma once
// Every change a game process makes to its preference store, whoever in the game makes it: the
// process reports each changing statement as SQLite runs it, and the watching test keeps what the
// file may hold should the process die at that moment.
#include <fmt/format.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PreferenceStore.hpp"
#include "game/meta/kill/ChildReport.hpp"

namespace kill_test {

namespace detail {
inline int reportFd = -1;

inline bool changes(std::string_view sql) {
    for (std::string_view verb :
         {"INSERT", "DELETE", "UPDATE", "REPLACE", "BEGIN", "COMMIT", "END", "ROLLBACK"})
        if (sql.starts_with(verb)) return true;
    return false;
}

// A statement's start comes before it touches the file, its profile once it returned (after the
// commit when it commits by itself).
inline int onTrace(unsigned type, void*, void* statement, void*) {
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql && changes(sql))
        send(reportFd, type == SQLITE_TRACE_STMT ? Report::WriteStarted : Report::WriteEnded, sql);
    sqlite3_free(sql);
    return 0;
}

inline int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, onTrace, nullptr);
    return SQLITE_OK;
}

inline int killCountdown = 0;

inline int onTraceKill(unsigned, void*, void* statement, void*) {
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    const bool change = sql && changes(sql);
    sqlite3_free(sql);
    if (change && killCountdown > 0 && --killCountdown == 0) ::kill(::getpid(), SIGKILL);
    return 0;
}

inline int armConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, onTraceKill, nullptr);
    return SQLITE_OK;
}
}  // namespace detail

/// In the game process, before its store opens: every connection opened from now on reports its
/// changing statements to `fd`.
inline void reportStoreWrites(int fd) {
    detail::reportFd = fd;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(detail::watchConnection));
}

/// In the game process, before its store opens: from now on the process can be made to kill itself
/// (SIGKILL) at a given moment of its store writes, see `killAtStoreEvent`.
inline void armStoreKill() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(detail::armConnection));
}

/// The process kills itself at the `n`-th moment of its store writes from now on (1: as the next
/// changing statement starts, 2: as it returns, and so on); 0 never.
inline void killAtStoreEvent(int n) {
    detail::killCountdown = n;
}

/// A value as the store keeps it: its kind (0 integer, 1 float, 2 text) and its text.
struct StoredValue {
    int kind = 0;      ///< the kind column
    std::string text;  ///< the value as SQL text (decimal digits for numbers)
};

/// Keys and what each holds; nullopt for a key that must be missing.
using StoreState = std::map<std::string, std::optional<StoredValue>>;

/// What the store may hold, built from the reported statements in their order.
class StoreWriteLog {
public:
    void started(std::string_view sql) {
        if (sql.starts_with("BEGIN")) {
            transaction_ = true;
            commitStarted_ = false;
            inFlight_.clear();
        } else if (sql.starts_with("COMMIT") || sql.starts_with("END")) {
            commitStarted_ = true;
        } else if (!sql.starts_with("ROLLBACK")) {
            auto change = parse(sql);
            if (!change) return;
            if (!transaction_) inFlight_.clear();
            inFlight_[change->first] = change->second;
        }
    }

    void ended(std::string_view sql) {
        if (sql.starts_with("COMMIT") || sql.starts_with("END")) {
            settle();
            transaction_ = false;
        } else if (sql.starts_with("ROLLBACK")) {
            inFlight_.clear();
            transaction_ = false;
        } else if (!transaction_ && !sql.starts_with("BEGIN")) {
            settle();
        }
    }

    /// Every state the store may be found in if the process dies now: as committed, and also with
    /// all the writes in flight (a commit keeps all of its writes or none).
    std::vector<StoreState> outcomes() const {
        StoreState before = committed_;
        for (const auto& [key, value] : inFlight_) before.try_emplace(key, std::nullopt);
        std::vector<StoreState> out{before};
        if (!inFlight_.empty() && (!transaction_ || commitStarted_)) {
            StoreState after = before;
            for (const auto& [key, value] : inFlight_) after[key] = value;
            out.push_back(std::move(after));
        }
        return out;
    }

    /// Statements that change the store in a way this log does not follow.
    const std::vector<std::string>& unfollowed() const { return unfollowed_; }

private:
    void settle() {
        for (auto& [key, value] : inFlight_) committed_[key] = std::move(value);
        inFlight_.clear();
    }

    // An SQL literal at `at`: quoted text, a number or NULL. Moves `at` past it.
    static std::optional<std::string> literal(std::string_view sql, std::size_t& at) {
        if (at < sql.size() && sql[at] == '\'') {
            std::string text;
            for (++at; at < sql.size(); ++at) {
                if (sql[at] != '\'') {
                    text += sql[at];
                } else if (at + 1 < sql.size() && sql[at + 1] == '\'') {
                    text += '\'';
                    ++at;
                } else {
                    ++at;
                    return text;
                }
            }
            return std::nullopt;
        }
        const std::size_t end = sql.find_first_of(",)", at);
        if (end == std::string_view::npos || end == at) return std::nullopt;
        std::string text(sql.substr(at, end - at));
        at = end;
        return text;
    }

    // The key and its new value (nullopt: deleted), or nothing for a statement not followed here.
    std::optional<std::pair<std::string, std::optional<StoredValue>>> parse(std::string_view sql) {
        constexpr std::string_view insert = "INSERT INTO preferences (key, kind, value) VALUES (";
        constexpr std::string_view remove = "DELETE FROM preferences WHERE key = ";
        // The open's probe of whether the file takes writes: it removes no row.
        if (sql == "DELETE FROM preferences WHERE 0") return std::nullopt;
        std::size_t at = 0;
        if (sql.starts_with(insert)) {
            at = insert.size();
            auto key = literal(sql, at);
            at += 2;  // ", "
            auto kind = literal(sql, at);
            at += 2;
            auto value = literal(sql, at);
            if (key && kind && value) return std::pair{*key, StoredValue{std::atoi(kind->c_str()), *value}};
        } else if (sql.starts_with(remove)) {
            at = remove.size();
            if (auto key = literal(sql, at)) return std::pair{*key, std::optional<StoredValue>{}};
        }
        unfollowed_.emplace_back(sql);
        return std::nullopt;
    }

    StoreState committed_;
    StoreState inFlight_;
    bool transaction_ = false;
    bool commitStarted_ = false;
    std::vector<std::string> unfollowed_;
};

/// What `store` holds under `key`, in the words `describe(StoredValue)` uses.
inline std::string describeStored(const eng::PreferenceStore& store, const std::string& key) {
    if (!store.hasKey(key)) return "missing";
    // A read under another kind gives the default: two different defaults tell the kind apart.
    if (store.getInt(key, 0) == store.getInt(key, 1)) return fmt::format("int {}", store.getInt(key));
    if (store.getFloat(key, 0) == store.getFloat(key, 1)) return fmt::format("float {}", store.getFloat(key));
    return fmt::format("text \"{}\"", store.getString(key));
}

inline std::string describe(const std::optional<StoredValue>& value) {
    if (!value) return "missing";
    switch (value->kind) {
        case 0:
            return fmt::format("int {}", std::atoi(value->text.c_str()));
        case 1:
            return fmt::format("float {}", static_cast<float>(std::atof(value->text.c_str())));
        default:
            return fmt::format("text \"{}\"", value->text);
    }
}

/// The keys on which `store` differs from `state`, each with what it holds and what was expected.
inline std::vector<std::string> differences(const eng::PreferenceStore& store, const StoreState& state) {
    std::vector<std::string> out;
    for (const auto& [key, value] : state) {
        std::string found = describeStored(store, key), expected = describe(value);
        if (found != expected) out.push_back(fmt::format("\"{}\" holds {}, not {}", key, found, expected));
    }
    return out;
}

}  // namespace kill_test
