/*
 * Runs the chosen measurements one after another and prints their values against their goals, as a
 * table or as JSON. Measurements are found by name in the map that `rows` gives, and `rowNames`
 * sets both the default selection and the names that the command line accepts. One that throws is
 * reported and left out of the output, while the others still run.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "bench/Rows.h"
#include "desktop/host/BuildFolder.h"

namespace bench {

std::map<std::string, RowMeasure>& rows() {
    // Built on first use, so that rows can be added even by initialisers that run before `main`.
    static std::map<std::string, RowMeasure> table;
    return table;
}

}  // namespace bench

namespace {

/// The order of the printed table; rows that it does not name follow by name.
const std::vector<std::string> kTableOrder = {"draw_calls", "frame",      "frame_growth", "frame_allocations",
                                              "find",       "level_load", "start",        "list_growth",
                                              "memory",     "leak",       "background"};

std::vector<std::string> rowNames() {
    std::vector<std::string> names;
    for (const std::string& name : kTableOrder)
        if (bench::rows().contains(name)) names.push_back(name);
    // The map is sorted, so the remaining names come out alphabetically. With "zoom", "start" and
    // "find" registered, the result is "find", "start", "zoom".
    for (const auto& [name, measure] : bench::rows())
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

struct Measured {
    std::string name;
    bench::Row row;
};

void printTable(const std::vector<Measured>& measured) {
    std::printf("%-18s %10s %8s  %-4s  %s\n", "name", "value", "goal", "met", "made of");
    for (const auto& [name, row] : measured)
        std::printf("%-18s %10.3g %8.3g  %-4s  %s\n", name.c_str(), row.value, row.goal,
                    row.value <= row.goal ? "yes" : "no", row.detail.c_str());
}

void printJson(const std::vector<Measured>& measured) {
    nlohmann::json table = nlohmann::json::array();
    for (const auto& [name, row] : measured)
        table.push_back({{"name", name}, {"value", row.value}, {"goal", row.goal}});
    std::printf("%s\n", table.dump(1).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bench::BenchOptions options;
    options.buildFolder = desktop::buildFolder();
    bool json = false;
    std::vector<std::string> chosen;

    CLI::App app("Measures the real game on the shipped content, each figure beside its floor");
    app.add_flag("--json", json, "One JSON object a row, with \"name\", \"value\" and \"goal\"");
    app.add_flag("--brief", options.brief,
                 "A few runs of each measurement, to see that every row still measures");
    app.add_option("rows", chosen, "The rows to measure (default: all)")->check(CLI::IsMember(rowNames()));
    // Leaves `main` here on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (chosen.empty()) chosen = rowNames();

    std::vector<Measured> measured;
    int failed = 0;
    for (const std::string& name : chosen) {
        try {
            measured.push_back({name, bench::rows().at(name)(options)});
        } catch (const std::exception& error) {
            // Goes to standard error, so that the JSON on standard output stays parseable.
            std::fprintf(stderr, "%s: not measured: %s\n", name.c_str(), error.what());
            ++failed;
        }
    }
    json ? printJson(measured) : printTable(measured);
    // Only a row that could not be measured fails the run; a missed goal does not.
    return failed == 0 ? 0 : 1;
}
