/*
 * Expands a drawing with a `<?frames` table into one SVG text per row, by replacing `${column}`
 * with the row's word. The first row names the columns, and the first word of each later row names
 * its frame.
 */
#include "content/builder/graphics/FrameTable.h"

#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

#include "content/builder/core/Text.h"

namespace content {
namespace {

constexpr std::string_view kTableOpening = "<?frames";

using Row = std::vector<std::string>;

// Blank lines are dropped, so each row has a first word, on which `front()` relies.
std::vector<Row> rowsOf(const std::string& table) {
    std::vector<Row> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Row row(std::istream_iterator<std::string>(words), {});
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

std::string filledIn(std::string svg, const Row& columns, const Row& row) {
    if (row.size() != columns.size()) {
        throw std::runtime_error("the frame \"" + row.front() + "\" needs one word for each column");
    }
    // With the columns "name fill", the row "red #f00" turns `${fill}` into "#f00". A `${` that is
    // left after all columns names something the table lacks.
    for (size_t i = 0; i < row.size(); ++i) svg = replaceAll(svg, "${" + columns[i] + '}', row[i]);
    if (const size_t at = svg.find("${"); at != svg.npos) {
        throw std::runtime_error(svg.substr(at, svg.find('}', at) - at) + "} is no column of the table");
    }
    return svg;
}

}  // namespace

std::vector<FrameSource> framesOf(const std::string& name, const std::string& svg) {
    const size_t opening = svg.find(kTableOpening);
    if (opening == svg.npos) return {{name, svg}};

    const size_t start = opening + kTableOpening.size();
    // The table may start on the line of its opening or below it.
    const std::vector<Row> rows = rowsOf(svg.substr(start, svg.find("?>", start) - start));
    if (rows.size() < 2) throw std::runtime_error("the table lists no frame");

    std::vector<FrameSource> frames;
    for (const Row& row : std::span(rows).subspan(1)) {
        frames.push_back({row.front(), filledIn(svg, rows.front(), row)});
    }
    return frames;
}

}  // namespace content
