/*
 * Creates, checks, reads and migrates the SQLite file that holds the preferences. LoadStoreFile
 * goes from the outside in: raw header, layout version and schema, SQLite's own integrity check,
 * then the rows. A fault in one of the first three rejects the whole file, while a bad row is left
 * out and named in damagedKeys. BindEntry and EntrySum fix how an entry is stored, and ReadRow is
 * their counterpart, so the two sides must change together.
 */
#include "platform/prefs/detail/store_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

namespace fl {
namespace {

// SchemaIs compares this text with what SQLite recorded when the table was made, so even one
// changed space would turn existing stores into damaged ones. The value column has no declared
// type, so SQLite keeps text and integers as they were bound. WITHOUT ROWID makes the key the
// table's own index, which adds no extra row to the schema.
constexpr const char* kCreateTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL, "
    "sum INTEGER NOT NULL) WITHOUT ROWID";
// Holds exactly one row; ReadSequence takes none or several as damage.
constexpr const char* kCreateSavesSql = "CREATE TABLE saves (sequence INTEGER NOT NULL)";
// The one table of layout 1.
constexpr const char* kFirstLayoutTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";

struct SchemaRow {
  const char* name;
  const char* sql;
};
constexpr SchemaRow kFirstLayoutSchema[] = {{"prefs", kFirstLayoutTableSql}};
constexpr SchemaRow kSchema[] = {{"prefs", kCreateTableSql}, {"saves", kCreateSavesSql}};

using Status = LoadedStore::Status;

LoadedStore Failure(Status status, std::string reason) { return LoadedStore{status, std::move(reason), {}}; }

// Separates a file whose content is broken from one that merely could not be read this time, such
// as a locked one.
LoadedStore Failure(const SqliteResult& result, const std::string& what) {
  return Failure(result.damaged() ? Status::Damaged : Status::Unreadable, what + ": " + result.message);
}

// A float is stored as its bits, so it reads back exactly.
template <typename To, typename From>
To BitsAs(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  // Copying the bytes is the defined way to reinterpret them; reading through a cast pointer would
  // break the aliasing rules.
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// SQLite stores its header numbers high byte first on every machine: 00 00 01 02 gives 258.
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
  // A file shorter than the header, an empty one included, counts as damaged rather than
  // unreadable. The comparison takes in the terminating zero.
  if (static_cast<size_t>(in.gcount()) < header.size() || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
    return Failure(Status::Damaged, "is not an SQLite database");
  }
  if (BigEndian32(header.data() + kApplicationIdOffset) != static_cast<uint32_t>(kStoreApplicationId)) {
    return Failure(Status::Damaged, "is a database of another program");
  }
  return {};
}

// Reads the first column of the first row. A query without rows is an error too, and value is left
// untouched on failure.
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

// The text is fetched before its length, because the fetch may convert the column and the length
// must be that of the result. Taking the length keeps zero bytes inside the text; NULL becomes an
// empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Texts joined in steps: GCC 12 misreads "literal" + string temporaries as overlapping copies.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts) out += part;
  return out;
}

// The file as an SQLite URI that says nothing changes it, the characters a URI gives a meaning
// escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
  // For example, a#b becomes file:a%23b?immutable=1. Unescaped, the # would end the path there and
  // the option would be lost.
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  return uri;
}

// The tables a store of `layout` holds, exactly: anything more or less is not our file.
bool SchemaIs(std::vector<std::string> found, int layout) {
  // A row looks like table|saves|saves|CREATE TABLE saves (sequence INTEGER NOT NULL). Both lists
  // are sorted because the schema query promises no order; an additional index, view or trigger
  // makes them differ.
  std::vector<std::string> expected;
  const auto add = [&](const auto& rows) {
    for (const SchemaRow& row : rows) expected.push_back(Joined({"table|", row.name, "|", row.name, "|", row.sql}));
  };
  if (layout == kFirstStoreLayout) {
    add(kFirstLayoutSchema);
  } else {
    add(kSchema);
  }
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  return found == expected;
}

// Sets layout once the version is known to be one of the two accepted; the later readers choose
// their columns by it.
LoadedStore CheckLayout(sqlite3* db, int& layout) {
  int64_t version = 0;
  if (SqliteResult result = QueryInt(db, "PRAGMA user_version", version); !result.ok()) {
    return Failure(result, "cannot be read");
  }
  if (version != kFirstStoreLayout && version != kStoreLayoutVersion) {
    return Failure(Status::Damaged, "has an unknown layout version " + std::to_string(version));
  }
  layout = static_cast<int>(version);
  SqliteStatement schema;
  if (SqliteResult result = Prepare(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", schema); !result.ok()) {
    return Failure(result, "cannot be read");
  }
  std::vector<std::string> rows;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
    rows.push_back(Joined({ColumnText(schema.get(), 0), "|", ColumnText(schema.get(), 1), "|",
                           ColumnText(schema.get(), 2), "|", ColumnText(schema.get(), 3)}));
  }
  // The loop also ends on an error, and a partly read schema must not be judged as if it were
  // whole.
  if (code != SQLITE_DONE) {
    return Failure(LastError(db, code), "cannot be read");
  }
  if (!SchemaIs(std::move(rows), layout)) {
    return Failure(Status::Damaged, "does not hold the preference tables alone");
  }
  return {};
}

// A healthy database answers with the single row "ok"; otherwise the first problem becomes the
// reason. This tests the structure of the file, while a changed value inside a well-formed row is
// left to the checksum in ReadRow.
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

// Columns are key, type, value, sum, counted from 0. The entry may be filled in even when the
// result is false, so the caller must discard it then.
bool ReadValue(sqlite3_stmt* rows, PrefEntry& entry) {
  // Taken before the value is read, since reading a column as text can change the type it reports.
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
    // The range is tested on the full 64-bit number, not on the narrowed copy: 4294967301 would
    // narrow to 5 and pass for a real value.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  }
  // Any type number not handled above lands here too, and the return refuses it unless it is
  // kStoredFloat. The value must fit 32 unsigned bits; 1.0f is stored as 1065353216.
  entry.type = PrefType::Float;
  entry.floatValue = BitsAs<float>(static_cast<uint32_t>(number));
  return type == kStoredFloat && number >= 0 && number <= std::numeric_limits<uint32_t>::max();
}

// A key as the log can name it.
std::string Named(sqlite3_stmt* rows) {
  if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) return "an entry whose key cannot be read";
  return Joined({"\"", ColumnText(rows, 0), "\""});
}

// One row as the game wrote it, or nothing: a row whose columns have other types, or whose
// checksum no longer matches its key, type and value, was damaged after it was written.
std::optional<PrefEntry> ReadRow(sqlite3_stmt* rows, int layout) {
  // Column types are checked before any value is read: reading converts them.
  const bool typed = sqlite3_column_type(rows, 0) == SQLITE_TEXT && sqlite3_column_type(rows, 1) == SQLITE_INTEGER &&
                     (layout == kFirstStoreLayout || sqlite3_column_type(rows, 3) == SQLITE_INTEGER);
  if (!typed) return std::nullopt;
  PrefEntry entry{ColumnText(rows, 0), PrefType::Int};
  if (!ReadValue(rows, entry)) return std::nullopt;
  // SQLite integers are signed, so a sum with its top bit set is stored as a negative number;
  // comparing the bits undoes that. The first layout has no sums, so its rows pass on their types
  // and ranges alone.
  if (layout != kFirstStoreLayout && BitsAs<uint64_t>(sqlite3_column_int64(rows, 3)) != EntrySum(entry)) {
    return std::nullopt;
  }
  return entry;
}

// One damaged row costs that entry and no other. An error while stepping fails the whole load
// instead, because the rows not yet reached would be missing without a trace.
LoadedStore ReadEntries(sqlite3* db, int layout) {
  SqliteStatement rows;
  const char* sql =
      layout == kFirstStoreLayout ? "SELECT key, type, value FROM prefs" : "SELECT key, type, value, sum FROM prefs";
  if (SqliteResult result = Prepare(db, sql, rows); !result.ok()) {
    return Failure(result, "cannot be read");
  }
  LoadedStore loaded;
  loaded.layout = layout;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (std::optional<PrefEntry> entry = ReadRow(rows.get(), layout)) {
      loaded.entries.push_back(std::move(*entry));
    } else {
      loaded.damagedKeys.push_back(Named(rows.get()));
    }
  }
  if (code != SQLITE_DONE) {
    return Failure(LastError(db, code), "cannot be read");
  }
  return loaded;
}

// The number of the last save; a table that no longer holds exactly one such number is damage.
void ReadSequence(sqlite3* db, LoadedStore& loaded) {
  // The first layout has no such table, so the number keeps its default.
  if (loaded.layout == kFirstStoreLayout) return;
  SqliteStatement rows;
  int found = 0;
  bool sound = Prepare(db, "SELECT sequence FROM saves", rows).ok();
  int code = SQLITE_ROW;
  // Testing sound first keeps a statement that failed to prepare from being stepped, and stops at
  // the first bad number.
  while (sound && (code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    ++found;
    sound = sqlite3_column_type(rows.get(), 0) == SQLITE_INTEGER && sqlite3_column_int64(rows.get(), 0) >= 0;
    if (sound) loaded.sequence = static_cast<uint64_t>(sqlite3_column_int64(rows.get(), 0));
  }
  // Two rows, for instance, leave found at 2: the number falls back to 0 and the damage is noted,
  // but the status stays Ok and the entries are kept.
  if (!sound || code != SQLITE_DONE || found != 1) {
    loaded.sequence = 0;
    loaded.damagedKeys.push_back("the number of the last save");
  }
}

}  // namespace

SqliteResult CreateStoreFile(const std::filesystem::path& file) {
  SqliteDb db;
  if (SqliteResult result = OpenSqlite(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db); !result.ok()) {
    return result;
  }
  const std::string create = "BEGIN; PRAGMA application_id = " + std::to_string(kStoreApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kStoreLayoutVersion) + "; " + kCreateTableSql +
                             "; " + kCreateSavesSql + "; INSERT INTO saves (sequence) VALUES (0); COMMIT; " +
                             "PRAGMA journal_mode = " + kStoreJournalMode + ";";
  return Exec(db.get(), create.c_str());
}

// With unchanging set, SQLite takes no locks and does not look for changes, so it suits a file
// that nobody writes meanwhile.
LoadedStore LoadStoreFile(const std::filesystem::path& file, bool unchanging) {
  if (LoadedStore header = CheckHeader(file); header.status != Status::Ok) {
    return header;
  }
  SqliteDb db;
  const SqliteResult opened = unchanging ? OpenSqlite(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db)
                                         : OpenSqlite(file, SQLITE_OPEN_READONLY, db);
  if (SqliteResult result = opened; !result.ok()) {
    return Failure(result, "cannot be opened");
  }
  int layout = kStoreLayoutVersion;
  if (LoadedStore checked = CheckLayout(db.get(), layout); checked.status != Status::Ok) {
    return checked;
  }
  if (LoadedStore checked = CheckIntegrity(db.get()); checked.status != Status::Ok) {
    return checked;
  }
  LoadedStore loaded = ReadEntries(db.get(), layout);
  // Skipped when reading the entries failed, so that error is returned as it is.
  if (loaded.status == Status::Ok) ReadSequence(db.get(), loaded);
  return loaded;
}

// The old table is dropped and refilled from entries alone, so they must hold everything worth
// keeping. The version number changes in the same transaction: after a failure the file is still a
// complete store of the old layout. The connection must have no transaction open.
SqliteResult MigrateStore(sqlite3* db, const std::vector<PrefEntry>& entries, uint64_t sequence) {
  const std::string tables = Joined({"BEGIN IMMEDIATE; DROP TABLE prefs; ", kCreateTableSql, "; ", kCreateSavesSql,
                                     "; INSERT INTO saves (sequence) VALUES (", std::to_string(sequence),
                                     "); PRAGMA user_version = ", std::to_string(kStoreLayoutVersion), ";"});
  SqliteResult result = Exec(db, tables.c_str());
  SqliteStatement upsert;
  if (result.ok()) result = Prepare(db, kUpsertSql, upsert);
  for (size_t i = 0; result.ok() && i < entries.size(); ++i) {
    BindEntry(upsert.get(), entries[i]);
    result = StepOnce(db, upsert.get());
  }
  upsert.reset();  // a statement left open would hold the transaction's tables
  if (result.ok()) result = Exec(db, "COMMIT");
  // Nothing is open if BEGIN itself failed. The result of the rollback is ignored so that the
  // caller sees the first error.
  if (!result.ok() && sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK");
  return result;
}

// FNV-1a over the key, a separator no key holds, the type and the value's bytes.
uint64_t EntrySum(const PrefEntry& entry) {
  // The sums live in existing files: another constant, byte order or type number here would make
  // every row written before look damaged.
  uint64_t sum = 0xcbf29ce484222325ull;
  const auto add = [&sum](std::string_view bytes) {
    for (const char byte : bytes) {
      // char may be signed, and without the cast a byte such as 0xff would flip the upper bits of
      // the sum as well.
      sum ^= static_cast<unsigned char>(byte);
      sum *= 0x100000001b3ull;
    }
  };
  const auto addWord = [&add](uint32_t bits) {
    // Low byte first whatever the processor, so a store can move between machines: 258 is added as
    // 02 01 00 00.
    const char word[4] = {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
                          static_cast<char>(bits >> 24)};
    add({word, sizeof word});
  };
  add(entry.key);
  add("\xff");  // never part of UTF-8 text
  switch (entry.type) {
    case PrefType::Int:
      addWord(kStoredInt);
      addWord(static_cast<uint32_t>(entry.intValue));
      break;
    case PrefType::Float:
      addWord(kStoredFloat);
      addWord(BitsAs<uint32_t>(entry.floatValue));
      break;
    case PrefType::String:
      addWord(kStoredString);
      add(entry.stringValue);
      break;
  }
  return sum;
}

// Texts are bound without a copy (SQLITE_STATIC), so the entry must stay alive and unchanged until
// the statement has been stepped. Parameters count from 1: key, type, value, sum.
void BindEntry(sqlite3_stmt* statement, const PrefEntry& entry) {
  sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
  switch (entry.type) {
    case PrefType::Int:
      sqlite3_bind_int(statement, 2, kStoredInt);
      sqlite3_bind_int(statement, 3, entry.intValue);
      break;
    case PrefType::Float:
      sqlite3_bind_int(statement, 2, kStoredFloat);
      // Bound as 64 bits because the pattern may exceed an int: -1.0f is 3212836864, and ReadValue
      // would refuse it as a negative number.
      sqlite3_bind_int64(statement, 3, BitsAs<uint32_t>(entry.floatValue));
      break;
    case PrefType::String:
      sqlite3_bind_int(statement, 2, kStoredString);
      sqlite3_bind_text(statement, 3, entry.stringValue.data(), static_cast<int>(entry.stringValue.size()),
                        SQLITE_STATIC);
      break;
  }
  sqlite3_bind_int64(statement, 4, BitsAs<int64_t>(EntrySum(entry)));
}

}  // namespace fl
