#pragma once

#include <filesystem>
#include <map>
#include <string_view>

namespace forge {

/// Makes a family of assets from the tables in content/ and writes them under `output`.
using Job = void (*)(const std::filesystem::path& output);

/// Makes `holeshot-forge NAME` run a job. Define one at namespace scope, and list the job with its
/// inputs in cmake/forge_jobs.cmake so that the build runs it.
struct JobRegistration {
    JobRegistration(std::string_view name, Job job);
};

const std::map<std::string_view, Job>& Jobs();

}  // namespace forge
