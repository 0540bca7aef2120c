#pragma once
// A preference store on a real file whose database refuses every write to chosen keys, as a full
// disk or a damaged page would: tests of the paths that must report a refused write and change
// nothing.
#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.hpp"
#include "support/TempDir.hpp"

namespace testing_support {

class RefusingStore {
public:
    /// A fresh store in its own folder; nothing is refused yet.
    RefusingStore() : store_(eng::PreferenceStore::open(dir_.path())) {}

    /// The store, to install with eng::setStore (it is handed over once).
    std::unique_ptr<eng::PreferenceStore> take() { return std::move(store_); }

    /// From now on the database refuses to write `key` (new or replaced). A second connection adds
    /// the triggers, so the store under test is left exactly as the game opened it.
    void refuse(std::string_view key) {
        sqlite3* db = nullptr;
        const std::string file = (dir_.path() / std::string(eng::PreferenceStore::kFileName)).string();
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
            for (const char* when : {"INSERT", "UPDATE"}) {
                const std::string sql = fmt::format(
                    "CREATE TRIGGER \"refuse {0} {1}\" BEFORE {1} ON preferences WHEN NEW.key = '{0}' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                    key, when);
                if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                    ADD_FAILURE() << "cannot add a refusing trigger: " << sqlite3_errmsg(db);
            }
        } else {
            ADD_FAILURE() << "cannot open " << file;
        }
        sqlite3_close(db);
    }

private:
    TempDir dir_;
    std::unique_ptr<eng::PreferenceStore> store_;
};

}  // namespace testing_support
