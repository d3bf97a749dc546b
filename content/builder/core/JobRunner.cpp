/*
 * Runs jobs and remembers in a ledger, by digests, what each read and wrote. A `Run` loads the
 * last ledger, takes the jobs through `update` on several threads, and in `finish` deletes orphans
 * and saves the new ledger. A job is skipped when its inputs have the recorded digest and its
 * outputs are still on disk unchanged. `_after`, `_owners` and the report are shared by the
 * threads, under one mutex.
 */
#include "content/builder/core/JobRunner.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "content/builder/core/BuildError.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Parallel.h"

namespace content {
namespace {

constexpr const char* kLedgerFile = "content-ledger.json";

using Digest = size_t;

Digest digest(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

/// Of names as well as contents, since a picture's name ends up in its sheet.
Digest digestOfFiles(const std::vector<Path>& files, Digest start = 0) {
    // The digest of the tools comes in as `start`, so a changed tool changes the digest of every
    // job.
    std::string summary = std::to_string(start);
    for (const Path& file : files) {
        summary += '\n' + file.string() + '\n' + std::to_string(digest(readFile(file)));
    }
    return digest(summary);
}

/// What a job read and wrote when it was last done.
struct Record {
    Digest inputs = 0;
    std::map<std::string, Digest> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, inputs, outputs)

/// By the job's source.
using Ledger = std::map<std::string, Record>;

// With an empty ledger nothing counts as an orphan either, so no old file is removed in that run.
Ledger readLedger(const Path& file) {
    try {
        return readJson(file).get<Ledger>();
    } catch (const std::exception&) {
        return {};  // Everything is made anew.
    }
}

class Run {
public:
    Run(const std::vector<Path>& tools, const Path& buildFolder)
        : _folder(buildFolder), _tools(digestOfFiles(tools)), _before(readLedger(_folder / kLedgerFile)) {}

    /// May be called on several threads at once.
    void update(const Job& job) {
        const auto found = _before.find(job.source);
        // A job without a record gets input digest 0 and no outputs, which its real digest is not
        // expected to match, so it is made.
        const Record last = found == _before.end() ? Record() : found->second;
        try {
            // `blaming` turns any standard exception into a BuildError, so the one handler below
            // catches those as well.
            blaming(job.source, [&] { updateOrThrow(job, last); });
        } catch (const BuildError& error) {
            const std::scoped_lock lock(_mutex);
            _report.errors.emplace_back(error.what());
            // The earlier outputs are kept on record, so that they are not removed as orphans. The
            // input digest stays 0, so that the next run tries the job again.
            _after[job.source] = {.outputs = last.outputs};
        }
    }

    BuildReport finish() {
        removeOrphans();
        writeFile(_folder / kLedgerFile, Json(_after).dump(1));
        // The threads finish in no fixed order; sorting makes the report the same each time.
        std::ranges::sort(_report.made);
        std::ranges::sort(_report.errors);
        return _report;
    }

private:
    void updateOrThrow(const Job& job, const Record& last) {
        Record record{.inputs = digestOfFiles(job.inputs, _tools)};
        // A skipped job is entered too: it has to claim its outputs, or another job could take
        // them and its record would be lost.
        if (record.inputs == last.inputs && isIntact(last)) return enter(job, last);

        const Outputs outputs = job.make();
        for (const auto& [path, bytes] : outputs) record.outputs[path] = digest(bytes);
        // Claimed before anything is written, so a job that clashes with another does not
        // overwrite the other's files.
        enter(job, record);
        for (const auto& [path, bytes] : outputs) writeFile(_folder / path, bytes);
        const std::scoped_lock lock(_mutex);
        _report.made.push_back(job.source);
    }

    bool isIntact(const Record& record) const {
        return std::ranges::all_of(record.outputs, [&](const auto& output) {
            const Path file = _folder / output.first;
            return exists(file) && digest(readFile(file)) == output.second;
        });
    }

    // Throws at the first path that another job has claimed. The lock is released as the exception
    // leaves, before `update` takes the same mutex to record the failure.
    void enter(const Job& job, const Record& record) {
        const std::scoped_lock lock(_mutex);
        for (const auto& [path, _] : record.outputs) {
            const auto [owner, isNew] = _owners.emplace(path, job.source);
            if (!isNew) throw BuildError(job.source, path + " is also made from " + owner->second.string());
        }
        _after[job.source] = record;
    }

    void removeOrphans() {
        // Adds the earlier outputs of failed jobs, which `enter` may never have seen. Paths that
        // already have an owner keep it.
        for (const auto& [source, record] : _after) {
            for (const auto& [path, _] : record.outputs) _owners.emplace(path, source);
        }
        for (const auto& [source, record] : _before) {
            for (const auto& [path, _] : record.outputs) {
                if (!_owners.contains(path)) removeWithEmptyFolders(path);
            }
        }
    }

    void removeWithEmptyFolders(Path path) const {
        // Removing a folder that still holds something fails, which ends the climb. After
        // "a/b.png" comes "a", then the empty path, so the build folder itself stays.
        std::error_code notEmpty;
        while (!path.empty() && remove(_folder / path, notEmpty)) path = path.parent_path();
    }

    // `_before` is read from within `_folder`, and members are initialised in the order of
    // declaration, so this one must come first.
    const Path _folder;
    const Digest _tools;
    const Ledger _before;

    std::mutex _mutex;
    Ledger _after;
    /// The source of each output.
    std::map<std::string, Path> _owners;
    BuildReport _report;
};

}  // namespace

BuildReport runJobs(const Jobs& jobs, const std::vector<Path>& tools, const Path& buildFolder) {
    Run run(tools, buildFolder);
    forEachInParallel(jobs.size(), [&](size_t index) { run.update(jobs[index]); });
    return run.finish();
}

}  // namespace content
