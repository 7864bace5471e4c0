#pragma once
// Owning handles for SQLite connections and statements, and the few calls the store makes.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fl {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// The outcome of a call: the SQLite result code and, on failure, its message.
struct SqliteResult {
  int code = SQLITE_OK;
  std::string message;
  bool ok() const { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }
  // The file is not a database or its pages are broken, as opposed to being busy or unreachable.
  bool damaged() const { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }
};

SqliteResult OpenSqlite(const std::filesystem::path& file, int flags, SqliteDb& db);
SqliteResult Prepare(sqlite3* db, const char* sql, SqliteStatement& statement);
// For fixed statements only: nothing from outside ever goes into the text.
SqliteResult Exec(sqlite3* db, const char* sql);
// Steps once and resets the statement, keeping its bindings cleared for the next use.
SqliteResult StepOnce(sqlite3* db, sqlite3_stmt* statement);
SqliteResult LastError(sqlite3* db, int code);

}  // namespace fl
