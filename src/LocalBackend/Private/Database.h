// The local backend's state: one SQLite file that only the user can read. One thread at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Quorvane::LocalBackend {

class Database {
public:
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
    using Values = std::initializer_list<Value>;
    /// Every column as text. A null is empty.
    using Row = std::vector<std::string>;

    /// With no file it lives in memory. A damaged file is renamed, and the state starts empty.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with a value for each "?".
    std::vector<Row> Run(std::string_view statement, Values values = {});
    /// The first column of the first row, if there is one.
    std::optional<std::string> Find(std::string_view statement, Values values = {});
    /// If `work` throws, nothing that it did is kept.
    void Transact(const std::function<void()>& work);

private:
    void Open(const std::filesystem::path& file);
    int Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Quorvane::LocalBackend
