/*
 * Reads and writes the preferences as rows of one SQLite table. The constructor opens the file,
 * Read checks it and loads every row, and Write applies a set of changes in one transaction. All
 * results pass through Check except those of cleanup, and the kind of exception it throws tells
 * the store whether the file is damaged or merely out of reach.
 */
#include "Engine/Preferences/Private/PreferenceFile.h"

#include "Engine/Core/Errors.h"
#include "Engine/Math/Math.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>

namespace Quorvane::Detail {
namespace {

/// The file holds the player's session token. SQLite gives its journal the same mode.
void MakePrivate(const std::filesystem::path& path) {
    // The mode given to open applies only to a new file, so fchmod also narrows one that already
    // exists. Failure is passed over here, since opening the database then reports it.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;
    fchmod(file, S_IRUSR | S_IWUSR);
    close(file);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text has to be fetched before its length, because fetching may convert the value and
    // change its size. Using the length keeps zero bytes inside a text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    // Another writer of the file may have stored a number beyond an int.
    case SQLITE_INTEGER: return SaturatingCast<int>(static_cast<double>(sqlite3_column_int64(row, column)));
    case SQLITE_NULL: return NAN; // SQLite has no NaN of its own.
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(row, column);
        // Converting a double beyond the range of float is undefined, so it is first made infinite
        // with its sign kept: -1e39 becomes minus infinity.
        return static_cast<float>(std::abs(value) > FLT_MAX ? value * HUGE_VAL : value);
    }
    default: return TextAt(row, column);
    }
}

// Binds a value to the parameter at `index`, which counts from 1. There is an overload for each
// type in PreferenceValue, so std::visit can pick one.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(int value) const { return sqlite3_bind_int(statement, index, value); }
    int operator()(float value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        // SQLITE_STATIC means that SQLite keeps no copy. The text has to stay alive until the
        // statement has run, and the changes passed to WriteRows do.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path) : _database(nullptr, sqlite3_close) {
    MakePrivate(path);
    sqlite3* database = nullptr;
    // Without the create flag this needs the file that MakePrivate has just made. NOMUTEX leaves
    // out SQLite's own locking, so only one thread at a time may use the connection.
    const int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Even a failed open usually yields a handle. It is taken over before Check, which reads the
    // message from it, and is then closed when Check throws.
    _database.reset(database);
    Check(result);
    // The rollback journal, unlike a write-ahead log, leaves one file that can still be read on a read-only disk.
    Execute("PRAGMA synchronous = EXTRA; PRAGMA secure_delete = ON");
    sqlite3_busy_timeout(database, 1000);
}

PreferenceValues PreferenceFile::Read() {
    if (const Statement check = Prepare("PRAGMA quick_check(1)"); !Step(check) || TextAt(check.get(), 0) != "ok")
        throw DataError("the integrity check failed");

    PreferenceValues values;
    // A new file has no table yet, and selecting from a missing table would pass for damage in
    // Check.
    if (!Step(Prepare("SELECT 1 FROM sqlite_schema")))
        return values; // Nothing has been written yet.
    for (const Statement rows = Prepare("SELECT key, value FROM preferences"); Step(rows);)
        values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    return values;
}

void PreferenceFile::Write(const PreferenceChanges& changes) {
    try {
        // IMMEDIATE takes the write lock at the start instead of at the first row. The table is
        // made in the same transaction, so a failed first write leaves no empty table behind.
        Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        WriteRows(changes);
        Execute("COMMIT");
    } catch (const Error&) {
        // Ends the transaction so that a later Write can begin one. SQLite may already have rolled
        // back by itself, so the result is ignored.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::WriteRows(const PreferenceChanges& changes) {
    const Statement put = Prepare("INSERT OR REPLACE INTO preferences VALUES (?1, ?2)");
    const Statement remove = Prepare("DELETE FROM preferences WHERE key = ?1");
    for (const auto& [key, value] : changes) {
        // A change without a value deletes its key; deleting a key that has no row does nothing.
        const Statement& statement = value ? put : remove;
        Check(Binder{statement.get(), 1}(key));
        if (value)
            Check(std::visit(Binder{statement.get(), 2}, *value));
        Step(statement);
        // A statement has to be reset before it can be bound again for the next key. Step has
        // already checked the outcome.
        sqlite3_reset(statement.get());
    }
}

int PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const char* message = sqlite3_errmsg(_database.get());
    // The statements are fixed, so a plain error means that the tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DataError(message);
    throw Error(message);
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement in the text, so texts with several go through Execute.
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// True while there is a row to read, false once the statement is done.
bool PreferenceFile::Step(const Statement& statement) {
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

} // namespace Quorvane::Detail
