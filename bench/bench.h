#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

/// Makes `holeshot-bench NAME` run a function. Define one at namespace scope.
struct Registration {
    Registration(std::string_view name, std::string_view purpose, void (*run)());
};

/// Prints one `name value unit` line.
void Report(std::string_view name, double value, std::string_view unit);

/// The sample below which `share` (0 to 1) of all samples lie.
double Percentile(std::vector<double> samples, double share);

/// Real time that one call of `work` takes.
template <class Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace bench
