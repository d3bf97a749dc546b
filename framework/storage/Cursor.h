#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace qelvar {

/// The rows of a query, one at a time. A statement that could not be prepared gives an empty cursor, which
/// has no rows and reads as zeros and empty texts. Columns count from 0.
class Cursor {
public:
    /// Takes the statement over. Null makes an empty cursor.
    explicit Cursor(sqlite3_stmt* statement) : _statement(statement) {}
    ~Cursor();

    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    /// False after the last row, and when a row cannot be read.
    bool next();

    /// A number beyond `int` gives only its low 32 bits: times are read with `getInt64`.
    int getInt(int column) const;
    int64_t getInt64(int column) const;
    /// Empty for NULL.
    std::string getString(int column) const;
    bool isNullText(int column) const;
    /// Valid until `next`. An empty cursor gives null and leaves `length` alone.
    const uint8_t* getBlob(int column, int& length) const;
    /// The number of columns.
    int getCount() const;

    sqlite3_stmt* statement() const { return _statement; }

private:
    sqlite3_stmt* const _statement;
};

}  // namespace qelvar
