// The SQLite file behind the preference store. For one thread at a time.
#pragma once

#include "Engine/Preferences/PreferenceStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Quorvane::Detail {

/// A file that is damaged gives a `DataError`; one that is merely out of reach, a plain `Error`.
class PreferenceFile {
public:
    /// Makes the file if there is none.
    explicit PreferenceFile(const std::filesystem::path& path);

    PreferenceValues Read();
    /// All or nothing, and durable on return.
    void Write(const PreferenceChanges& changes);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    void WriteRows(const PreferenceChanges& changes);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace Quorvane::Detail
