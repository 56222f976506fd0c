/*
 * Collects named benchmarks while static objects are constructed, then runs the one named on the
 * command line, or else lists them on stderr and returns 2. The Registration constructor fills the
 * same map that main reads.
 */
#include "bench.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <fmt/core.h>

namespace bench {
namespace {

struct Benchmark {
    std::string_view purpose;
    void (*run)();
};

std::map<std::string_view, Benchmark>& Benchmarks()
{
    // Local to the function, so it is built at the first call, and a Registration in another
    // source file can fill it whatever the order of static construction.
    static std::map<std::string_view, Benchmark> benchmarks;
    return benchmarks;
}

}  // namespace

Registration::Registration(std::string_view name, std::string_view purpose, void (*run)())
{
    Benchmarks()[name] = {purpose, run};
}

void Report(std::string_view name, double value, std::string_view unit)
{
    fmt::print("{} {:.6g} {}\n", name, value, unit);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty()) return 0;
    // Rounds down to an index: with 10 samples and a share of 0.95, 8.55 becomes 8, the ninth
    // smallest.
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(share * (samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

}  // namespace bench

int main(int argc, char** argv)
{
    const auto& benchmarks = bench::Benchmarks();
    const auto chosen = argc == 2 ? benchmarks.find(argv[1]) : benchmarks.end();
    if (chosen != benchmarks.end()) {
        chosen->second.run();
        return 0;
    }
    fmt::print(stderr, "usage: holeshot-bench NAME\n");
    for (const auto& [name, benchmark] : benchmarks) {
        fmt::print(stderr, "  {:12} {}\n", name, benchmark.purpose);
    }
    return 2;
}
