#pragma once
// One prepared SQLite statement, kept for reuse: values go in only as bound parameters.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace eng {

class SqliteStatement {
public:
    /// Prepares `sql` on `db` for repeated use; invalid (see valid) when it does not compile.
    SqliteStatement(sqlite3* db, std::string_view sql);

    /// Whether the statement compiled.
    bool valid() const { return stmt_ != nullptr; }
    /// Why it did not compile (an SQLite result code); SQLITE_OK when it did.
    int error() const { return error_; }

    /// Binds a value to the 1-based parameter `index`.
    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    /// The text is copied, so the caller's buffer may go away before the step.
    void bind(int index, std::string_view text);
    /// Binds a copy of `column` of `row`'s current row, whatever its type (NULL too).
    void bind(int index, const SqliteStatement& row, int column);

    /// Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();

    /// The SQLite storage class of a column of the current row (SQLITE_INTEGER, SQLITE_FLOAT...).
    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    /// Valid until the next step or reset.
    std::string_view columnText(int column) const;

    /// Readies the statement for its next use and drops its bindings.
    void reset();

private:
    struct Finalize {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
    int error_ = SQLITE_OK;
};

}  // namespace eng
