#pragma once

// The rows of trovix-bench. Each is measured by a source of its own, which adds it to the table with
// `BenchRow`, so that a new row touches no other file.

#include <functional>
#include <map>
#include <string>

namespace bench {

struct BenchOptions {
    /// Few runs of each measurement: enough to show that the row still measures, too few to trust.
    bool brief = false;
    /// Of the build that this program belongs to, ending in "/"; the assets and the other programs are there.
    std::string buildFolder;
};

/// One figure beside its floor, both from the same run. A row meets its goal when `value` is at most `goal`.
struct Row {
    double value = 0;
    double goal = 0;
    /// What the figure was made of, for the table only: "12.1 ms over 3.4 ms".
    std::string detail;
};

using RowMeasure = std::function<Row(const BenchOptions&)>;

/// By name. The program prints them in the order of its own table, then any others by name.
std::map<std::string, RowMeasure>& rows();

struct BenchRow {
    BenchRow(const std::string& name, RowMeasure measure) { rows().emplace(name, std::move(measure)); }
};

}  // namespace bench
