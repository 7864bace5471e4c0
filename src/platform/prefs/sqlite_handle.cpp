/*
 * Wraps the SQLite C calls so that failures come back as a SqliteResult with code and message, and
 * raw handles go straight into owning wrappers. A caller opens a connection, prepares statements
 * on it and steps them.
 */
#include "platform/prefs/detail/sqlite_handle.h"

namespace fl {

SqliteResult OpenSqlite(const std::filesystem::path& file, int flags, SqliteDb& db) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  // SQLite usually hands back a connection even when opening fails, so it is owned before the code
  // is checked. The message is copied out before the reset closes it.
  db.reset(raw);
  if (code != SQLITE_OK) {
    SqliteResult result = LastError(raw, code);
    db.reset();
    return result;
  }
  sqlite3_extended_result_codes(raw, 1);
  return {};
}

SqliteResult Prepare(sqlite3* db, const char* sql, SqliteStatement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return code == SQLITE_OK ? SqliteResult{} : LastError(db, code);
}

SqliteResult Exec(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? SqliteResult{} : LastError(db, code);
}

// The error is read before the reset, and clearing the bindings drops pointers to the caller's
// text, leaving the statement ready to run again.
SqliteResult StepOnce(sqlite3* db, sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  SqliteResult result = code == SQLITE_DONE || code == SQLITE_ROW ? SqliteResult{} : LastError(db, code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result;
}

SqliteResult LastError(sqlite3* db, int code) {
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return SqliteResult{code, message ? message : "unknown error"};
}

}  // namespace fl
