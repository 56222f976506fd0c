/*
 * Keeps one table of jobs by name, created on first use so that static registrations may run in
 * any order.
 */
#include "forge/art/job.h"

namespace forge {
namespace {

std::map<std::string_view, Job>& Registry()
{
    static std::map<std::string_view, Job> jobs;
    return jobs;
}

}  // namespace

JobRegistration::JobRegistration(std::string_view name, Job job)
{
    Registry()[name] = job;
}

const std::map<std::string_view, Job>& Jobs()
{
    return Registry();
}

}  // namespace forge
