#include "platform/prefs/detail/store_format.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace fl {
namespace {

constexpr const char* kCreateTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";

using Status = LoadedStore::Status;

LoadedStore Failure(Status status, std::string reason) { return LoadedStore{status, std::move(reason), {}}; }

LoadedStore Failure(const SqliteResult& result, const std::string& what) {
  return Failure(result.damaged() ? Status::Damaged : Status::Unreadable, what + ": " + result.message);
}

// A float is stored as its bits, so it reads back exactly.
template <typename To, typename From>
To BitsAs(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

uint32_t BigEndian32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

// Looks at the file header before SQLite ever opens the file, so nothing of a foreign file is touched.
LoadedStore CheckHeader(const std::filesystem::path& file) {
  constexpr size_t kHeaderSize = 100;
  constexpr size_t kApplicationIdOffset = 68;
  constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return Failure(Status::Unreadable, "cannot be read");
  }
  std::array<unsigned char, kHeaderSize> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  if (static_cast<size_t>(in.gcount()) < header.size() || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
    return Failure(Status::Damaged, "is not an SQLite database");
  }
  if (BigEndian32(header.data() + kApplicationIdOffset) != static_cast<uint32_t>(kStoreApplicationId)) {
    return Failure(Status::Damaged, "is a database of another program");
  }
  return {};
}

SqliteResult QueryInt(sqlite3* db, const char* sql, int64_t& value) {
  SqliteStatement statement;
  if (SqliteResult result = Prepare(db, sql, statement); !result.ok()) {
    return result;
  }
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) {
    return LastError(db, code);
  }
  value = sqlite3_column_int64(statement.get(), 0);
  return {};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

LoadedStore CheckLayout(sqlite3* db) {
  int64_t version = 0;
  if (SqliteResult result = QueryInt(db, "PRAGMA user_version", version); !result.ok()) {
    return Failure(result, "cannot be read");
  }
  if (version != kStoreLayoutVersion) {
    return Failure(Status::Damaged, "has an unknown layout version " + std::to_string(version));
  }
  SqliteStatement schema;
  if (SqliteResult result = Prepare(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", schema); !result.ok()) {
    return Failure(result, "cannot be read");
  }
  int tables = 0;
  bool ours = true;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
    ++tables;
    ours = ours && ColumnText(schema.get(), 0) == "table" && ColumnText(schema.get(), 1) == "prefs" &&
           ColumnText(schema.get(), 2) == "prefs" && ColumnText(schema.get(), 3) == kCreateTableSql;
  }
  if (code != SQLITE_DONE) {
    return Failure(LastError(db, code), "cannot be read");
  }
  if (tables != 1 || !ours) {
    return Failure(Status::Damaged, "does not hold the preference table alone");
  }
  return {};
}

LoadedStore CheckIntegrity(sqlite3* db) {
  SqliteStatement check;
  if (SqliteResult result = Prepare(db, "PRAGMA quick_check", check); !result.ok()) {
    return Failure(result, "cannot be checked");
  }
  const int code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) {
    return Failure(LastError(db, code), "cannot be checked");
  }
  const std::string verdict = ColumnText(check.get(), 0);
  if (verdict != "ok") {
    return Failure(Status::Damaged, "failed its integrity check: " + verdict);
  }
  return {};
}

bool ReadValue(sqlite3_stmt* rows, PrefEntry& entry) {
  const int kind = sqlite3_column_type(rows, 2);
  const int type = sqlite3_column_int(rows, 1);
  if (type == kStoredString) {
    entry.type = PrefType::String;
    entry.stringValue = ColumnText(rows, 2);
    return kind == SQLITE_TEXT;
  }
  if (kind != SQLITE_INTEGER) {
    return false;
  }
  const int64_t number = sqlite3_column_int64(rows, 2);
  if (type == kStoredInt) {
    entry.type = PrefType::Int;
    entry.intValue = static_cast<int>(number);
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  }
  entry.type = PrefType::Float;
  entry.floatValue = BitsAs<float>(static_cast<uint32_t>(number));
  return type == kStoredFloat && number >= 0 && number <= std::numeric_limits<uint32_t>::max();
}

LoadedStore ReadEntries(sqlite3* db) {
  SqliteStatement rows;
  if (SqliteResult result = Prepare(db, "SELECT key, type, value FROM prefs", rows); !result.ok()) {
    return Failure(result, "cannot be read");
  }
  LoadedStore loaded;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    // Column types are checked before any value is read: reading converts them.
    const bool typed =
        sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT && sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
    PrefEntry entry{typed ? ColumnText(rows.get(), 0) : std::string(), PrefType::Int};
    if (!typed || !ReadValue(rows.get(), entry)) {
      return Failure(Status::Damaged, "holds an entry the game did not write");
    }
    loaded.entries.push_back(std::move(entry));
  }
  if (code != SQLITE_DONE) {
    return Failure(LastError(db, code), "cannot be read");
  }
  return loaded;
}

}  // namespace

SqliteResult CreateStoreFile(const std::filesystem::path& file) {
  SqliteDb db;
  if (SqliteResult result = OpenSqlite(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db); !result.ok()) {
    return result;
  }
  const std::string create = "BEGIN; PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kStoreLayoutVersion) + "; " + kCreateTableSql +
                             "; COMMIT; PRAGMA journal_mode = " + kStoreJournalMode + ";";
  return Exec(db.get(), create.c_str());
}

LoadedStore LoadStoreFile(const std::filesystem::path& file) {
  if (LoadedStore header = CheckHeader(file); header.status != Status::Ok) {
    return header;
  }
  SqliteDb db;
  if (SqliteResult result = OpenSqlite(file, SQLITE_OPEN_READONLY, db); !result.ok()) {
    return Failure(result, "cannot be opened");
  }
  for (LoadedStore (*check)(sqlite3*) : {CheckLayout, CheckIntegrity}) {
    if (LoadedStore checked = check(db.get()); checked.status != Status::Ok) {
      return checked;
    }
  }
  return ReadEntries(db.get());
}

void BindEntry(sqlite3_stmt* statement, const PrefEntry& entry) {
  sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
  switch (entry.type) {
    case PrefType::Int:
      sqlite3_bind_int(statement, 2, kStoredInt);
      sqlite3_bind_int(statement, 3, entry.intValue);
      break;
    case PrefType::Float:
      sqlite3_bind_int(statement, 2, kStoredFloat);
      sqlite3_bind_int64(statement, 3, BitsAs<uint32_t>(entry.floatValue));
      break;
    case PrefType::String:
      sqlite3_bind_int(statement, 2, kStoredString);
      sqlite3_bind_text(statement, 3, entry.stringValue.data(), static_cast<int>(entry.stringValue.size()),
                        SQLITE_STATIC);
      break;
  }
}

}  // namespace fl
