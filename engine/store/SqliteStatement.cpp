/*
 * Carries one prepared statement through its cycle: compile once, bind, step, read the current
 * row, then reset before the next round. Each call passes straight to SQLite on the same handle,
 * so binding must come before the first step or after a reset.
 */
#include "engine/store/SqliteStatement.hpp"

namespace eng {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed explicitly because a view need not end in a zero. On failure `raw`
    // stays null, which is what `valid` tests.
    error_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                                nullptr);
    stmt_.reset(raw);
}

void SqliteStatement::bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_.get(), index, value); }

void SqliteStatement::bind(int index, double value) { sqlite3_bind_double(stmt_.get(), index, value); }

void SqliteStatement::bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, and an empty view may carry one.
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text64(stmt_.get(), index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bind(int index, const SqliteStatement& row, int column) {
    sqlite3_bind_value(stmt_.get(), index, sqlite3_column_value(row.stmt_.get(), column));
}

int SqliteStatement::step() { return sqlite3_step(stmt_.get()); }

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(stmt_.get(), column); }

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_.get(), column); }

std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    if (!text) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its size.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column))};
}

void SqliteStatement::reset() {
    // Resetting alone keeps the old bindings, so they are cleared separately.
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

}  // namespace eng
