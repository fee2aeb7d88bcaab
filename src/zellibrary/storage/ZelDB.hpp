#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {
class Console;
class Files;
} // namespace engine

namespace zel {

/// The text of a statement. It must be known at compile time, so no value can be spliced into it.
struct Sql {
    consteval Sql(const char* statement) : text(statement) {}

    const char* text;
};

/// What a parameter or a column holds; `std::monostate` is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One row of a result. Columns count from 0; one that is NULL or of another type is absent.
class SqlRow {
public:
    explicit SqlRow(std::vector<SqlValue> columns) : columns_(std::move(columns)) {}

    std::optional<std::int64_t> integer(std::size_t column) const;
    /// Integers count too.
    std::optional<double> number(std::size_t column) const;
    std::optional<std::string> text(std::size_t column) const;

private:
    std::vector<SqlValue> columns_;
};

/// The application's database, "data.db" in the documents directory. A file that is no database is
/// moved aside; where none can be opened, the tables live in memory for this start.
class ZelDB {
public:
    using Parameters = std::initializer_list<SqlValue>;

    static constexpr std::string_view kFileName = "data.db";

    ZelDB(const engine::Files& files, engine::Console& console);

    /// `parameters` are bound to the statement's question marks. A statement that fails prints a
    /// warning and gives false, or no rows.
    bool execute(Sql statement, Parameters parameters = {});
    std::vector<SqlRow> query(Sql statement, Parameters parameters = {});

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    /// Both return SQLite's result code.
    int open(const std::filesystem::path& path);
    int run(Sql statement, Parameters parameters, std::vector<SqlRow>& rows);
    bool check(int result);

    engine::Console& console_;
    std::unique_ptr<sqlite3, Close> connection_;
};

} // namespace zel
