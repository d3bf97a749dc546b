/*
 * Reads rows from a prepared SQLite statement, which the cursor owns and finalizes. The methods
 * check for the null statement of a failed prepare, so a caller can treat such a cursor as one
 * without rows.
 */
#include "framework/storage/Cursor.h"

#include <sqlite3.h>

namespace qelvar {

Cursor::~Cursor() {
    sqlite3_finalize(_statement);
}

bool Cursor::next() {
    return _statement && sqlite3_step(_statement) == SQLITE_ROW;
}

int Cursor::getInt(int column) const {
    return _statement ? sqlite3_column_int(_statement, column) : 0;
}

int64_t Cursor::getInt64(int column) const {
    return _statement ? sqlite3_column_int64(_statement, column) : 0;
}

std::string Cursor::getString(int column) const {
    if (isNullText(column)) return {};
    // The text is fetched before its byte count, because fetching can convert the value to UTF-8
    // and so change its length.
    const unsigned char* text = sqlite3_column_text(_statement, column);
    return {text, text + sqlite3_column_bytes(_statement, column)};
}

bool Cursor::isNullText(int column) const {
    return !_statement || !sqlite3_column_text(_statement, column);
}

const uint8_t* Cursor::getBlob(int column, int& length) const {
    if (!_statement) return nullptr;
    const void* bytes = sqlite3_column_blob(_statement, column);
    length = sqlite3_column_bytes(_statement, column);
    return static_cast<const uint8_t*>(bytes);
}

int Cursor::getCount() const {
    return _statement ? sqlite3_column_count(_statement) : 0;
}

}  // namespace qelvar
