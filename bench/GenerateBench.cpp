// Generate throughput in bytes of output per second, beside a memcpy of the
// same bytes: the ratio of their times is how many times the engine touches
// each byte it writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/LargestInputs.h"
#include "generate/Commands.h"

namespace scribant {
namespace {

std::vector<Case> Cases() { return {{"Defaults", {}, {}}, Largest()}; }

// A session as the programs start one, storing no settings.
SessionState BenchSession()
{
    SessionState state;
    InitSession(state);
    state.PersistSettings = false;
    return state;
}

// The bytes of the three generated files.
size_t Generate(SessionState& state, const MainWindowInputs& inputs, ColumnSource& table)
{
    GeneratedProject generated;
    actGenCodeExecute(state, inputs, generated, &table);
    ProjectTexts& tabs = generated.texts;
    return tabs.program.size() + tabs.unit.size() + tabs.form.size();
}

void BM_Generate(benchmark::State& bm, const Case& c)
{
    SessionState state = BenchSession();
    FixedTable table(c.table);
    size_t bytes = 0;
    for (auto _ : bm) benchmark::DoNotOptimize(bytes = Generate(state, c.inputs, table));
    bm.SetBytesProcessed(static_cast<int64_t>(bm.iterations() * bytes));
    bm.counters["output_bytes"] = static_cast<double>(bytes);
}

void BM_Memcpy(benchmark::State& bm, size_t bytes)
{
    std::vector<char> from(bytes, 'x');
    std::vector<char> to(bytes);
    for (auto _ : bm) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    bm.SetBytesProcessed(static_cast<int64_t>(bm.iterations() * bytes));
}

// Prints, after the table, each generate's time as a multiple of its copy's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" || run.aggregate_name == "median")
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : times_) {
            if (!name.starts_with("Generate/")) continue;
            const auto copy = times_.find("Memcpy/" + name.substr(9));
            if (copy != times_.end())
                GetOutputStream() << name << ": " << time / copy->second << " x the memcpy time\n";
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace
}  // namespace scribant

int main(int argc, char** argv)
{
    using namespace scribant;
    benchmark::Initialize(&argc, argv);
    SessionState state = BenchSession();
    for (const Case& c : Cases()) {
        FixedTable table(c.table);
        const size_t bytes = Generate(state, c.inputs, table);
        benchmark::RegisterBenchmark(("Generate/" + c.name).c_str(), BM_Generate, c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Memcpy/" + c.name).c_str(), BM_Memcpy, bytes)->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
