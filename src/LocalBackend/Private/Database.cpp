/*
 * Keeps one SQLite connection and runs statements on it, giving rows as text. Check turns SQLite's
 * failures into exceptions and sets damage apart from the rest, so that the constructor can put a
 * damaged file aside and begin with an empty one. Transact builds on Run to make several
 * statements succeed or fail together.
 */
#include "LocalBackend/Private/Database.h"

#include "Engine/Core/Errors.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Quorvane::LocalBackend {
namespace {

class DamagedFile : public Error {
public:
    using Error::Error;
};

/// SQLite gives its journal the same mode.
void CreatePrivately(const std::filesystem::path& file) {
    // SQLite is opened below without leave to create the file, so it has to exist first. A file
    // already there keeps its content and mode.
    std::filesystem::create_directories(file.parent_path());
    if (const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); descriptor >= 0)
        close(descriptor);
}

// SQLITE_STATIC makes SQLite use the text in place, so the values have to live until the statement
// has been stepped through, as they do in Run.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    return sqlite3_bind_null(statement, index);
}

Database::Row RowOf(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its length, because the conversion to text can change the
        // number of bytes. A NULL becomes an empty string, and a number its decimal text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.push_back(text ? std::string(text, sqlite3_column_bytes(statement, column)) : "");
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    try {
        Open(file);
    } catch (const DamagedFile&) {
        // The damaged file is closed before it is renamed. An earlier ".damaged" file is replaced,
        // and a failure of the second Open goes to the caller.
        _connection.reset();
        std::filesystem::rename(file, std::filesystem::path(file) += ".damaged");
        Open(file);
    }
}

// Only the first statement in the text is run, since SQLite compiles no further than that.
std::vector<Database::Row> Database::Run(std::string_view statement, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement.data(), static_cast<int>(statement.size()), &prepared,
                             nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int index = 1; const Value& value : values)
        Check(Bind(prepared, index++, value));
    std::vector<Row> rows;
    while (Check(sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(RowOf(prepared));
    return rows;
}

std::optional<std::string> Database::Find(std::string_view statement, Values values) {
    const std::vector<Row> rows = Run(statement, values);
    return rows.empty() ? std::nullopt : std::optional(rows[0].at(0));
}

// Calls cannot be nested, since SQLite refuses a BEGIN inside a transaction.
void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored on purpose: SQLite may have rolled back by itself, and throwing
        // here would hide the first error.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Open(const std::filesystem::path& file) {
    if (!file.empty())
        CreatePrivately(file);
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a connection even when opening fails. It is owned before the check so
    // that it gets closed and Check can read its message.
    _connection.reset(connection);
    Check(result);
    if (Find("PRAGMA quick_check(1)") != "ok")
        throw DamagedFile("The local backend's state is damaged.");
    // SQLite keeps this setting per connection, so it is made at each opening.
    Run("PRAGMA foreign_keys = ON");
    Run("PRAGMA secure_delete = ON");
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const std::string message = std::string("The local backend's state: ") + sqlite3_errmsg(_connection.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedFile(message);
    throw Error(message);
}

} // namespace Quorvane::LocalBackend
