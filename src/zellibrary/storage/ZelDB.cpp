/*
 * Runs SQL over one SQLite connection and copies the results into rows that outlive their
 * statement. `execute` and `query` share `run`, which prepares, binds, steps and finalizes, and
 * returns a result code; `check` turns that code into a warning and a bool. The constructor tries
 * the file, then a fresh file if the old one was damaged and could be moved, and finally an
 * in-memory database.
 */
#include "zellibrary/storage/ZelDB.hpp"

#include "engine/core/Files.hpp"
#include "zellibrary/core/Diagnostics.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelDB";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Visitor with one overload for each alternative of `SqlValue`, so the held type picks the bind
// call. Returns SQLite's result code.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate /*null*/) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        // `SQLITE_STATIC` means that SQLite keeps the pointer and makes no copy, so the string
        // must stay alive and unchanged until the statement is done. In `run` the parameters
        // outlast the prepared statement.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
};

SqlValue readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // The text belongs to SQLite and is valid only until the next step, hence the copy. Its
        // length comes from the byte count, so embedded zero characters survive.
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    // NULL and blobs both become `std::monostate`.
    default: return {};
    }
}

SqlRow readRow(sqlite3_stmt* statement) {
    std::vector<SqlValue> columns(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int column = 0; SqlValue & value : columns) {
        value = readColumn(statement, column++);
    }
    return SqlRow(std::move(columns));
}

template <class T>
std::optional<T> columnAs(const std::vector<SqlValue>& columns, std::size_t column) {
    // `at` throws for a column beyond the row; a value of another type merely gives nothing.
    const T* value = std::get_if<T>(&columns.at(column));
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

std::optional<std::int64_t> SqlRow::integer(std::size_t column) const {
    return columnAs<std::int64_t>(columns_, column);
}

std::optional<double> SqlRow::number(std::size_t column) const {
    const auto whole = integer(column);
    return whole ? static_cast<double>(*whole) : columnAs<double>(columns_, column);
}

std::optional<std::string> SqlRow::text(std::size_t column) const {
    return columnAs<std::string>(columns_, column);
}

void ZelDB::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

ZelDB::ZelDB(const engine::Files& files, engine::Console& console) : console_(console) {
    const auto path = files.path(kFileName, engine::Directory::Documents);
    int result = open(path);
    // Only these two codes say that the content is unusable. After other failures the file stays
    // where it is.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        // The connection is closed first, so that SQLite no longer holds the file while it is
        // moved.
        connection_.reset();
        if (const auto newPath = engine::moveAside(path)) {
            warn(console, kModule, "open",
                 fmt::format("File {} is damaged and was moved to {}.", path.string(),
                             newPath->string()));
            result = open(path);
        }
    }
    if (result != SQLITE_OK) {
        warn(console, kModule, "open",
             fmt::format("File {} could not be opened; its tables will not be kept.",
                         path.string()));
        check(open(":memory:"));
    }
}

bool ZelDB::execute(Sql statement, Parameters parameters) {
    std::vector<SqlRow> rows;
    return check(run(statement, parameters, rows));
}

std::vector<SqlRow> ZelDB::query(Sql statement, Parameters parameters) {
    std::vector<SqlRow> rows;
    if (!check(run(statement, parameters, rows))) {
        // A statement can fail after some rows were read; a partial result is not passed on.
        rows.clear();
    }
    return rows;
}

int ZelDB::open(const std::filesystem::path& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Stored before the result is looked at, because SQLite usually hands out a connection even
    // when opening fails, and that one must be closed too. The reset also closes any earlier
    // connection.
    connection_.reset(connection);
    // SQLite looks at the file only when it is first read.
    std::vector<SqlRow> rows;
    return result == SQLITE_OK ? run("SELECT count(*) FROM sqlite_master", {}, rows) : result;
}

int ZelDB::run(Sql statement, Parameters parameters, std::vector<SqlRow>& rows) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(connection_.get(), statement.text, -1, &raw, nullptr);
    // Owns the statement from here on, so each return finalizes it. After a failed prepare `raw`
    // is null and the deleter is not called.
    const Statement prepared(raw, sqlite3_finalize);
    // SQLite numbers parameters from 1. The first failed bind stops the rest; a surplus parameter
    // fails as out of range, and a question mark without one stays NULL.
    for (int index = 1; const SqlValue& parameter : parameters) {
        if (result == SQLITE_OK) {
            result = std::visit(Binder{raw, index++}, parameter);
        }
    }
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        rows.push_back(readRow(raw));
    }
    // A finished statement reports `SQLITE_DONE`, which is mapped to `SQLITE_OK` so that callers
    // have one success code to test.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool ZelDB::check(int result) {
    if (result != SQLITE_OK) {
        warn(console_, kModule, "execute", sqlite3_errstr(result));
    }
    return result == SQLITE_OK;
}

} // namespace zel
