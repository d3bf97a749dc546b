#pragma once

#include "content/builder/core/Job.h"

namespace content {

struct BuildReport {
    /// The sources of the jobs that had to be done, and were.
    std::vector<Path> made;
    /// One line for each job that failed.
    std::vector<std::string> errors;
};

/// Does, in parallel, each job whose inputs or outputs are not as the last run left them, and removes what
/// the last run made and no job makes any more. `tools` are inputs of every job. A job that fails leaves its
/// earlier outputs and stops no other. Two jobs may not make the same file.
BuildReport runJobs(const Jobs& jobs, const std::vector<Path>& tools, const Path& buildFolder);

}  // namespace content
