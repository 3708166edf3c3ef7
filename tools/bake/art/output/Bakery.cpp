/*
 * Runs jobs on worker threads, skips those whose recorded files still exist, and removes recorded
 * files that no job accounts for now. The old ledger is read and deleted first; the workers then
 * fill one outcome per job; once they are joined, a single thread builds the report, clears stale
 * files and writes the new ledger.
 */
#include "art/output/Bakery.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace art {
namespace {

/// The files that each job made, by the job's fingerprint.
using Ledger = std::map<std::string, std::vector<std::string>>;

// An empty `error` means success; `ran` is true for a job that was started, even if it then
// failed.
struct Outcome {
    std::string fingerprint;
    std::vector<std::string> paths;
    std::string error;
    bool ran = false;
};

Ledger readLedger(const std::string& path) {
    Ledger ledger;
    for (const auto& line : split(readFile(path).value_or(""), '\n')) {
        const auto fields = split(line, '\t');
        // These paths are later joined to the folder and may be deleted, so a malformed line is
        // dropped.
        if (fields.size() == 2 && isSafeRelativePath(fields[1])) ledger[fields[0]].push_back(fields[1]);
    }
    return ledger;
}

/// Not atomic, which would cost a flush for each file; the ledger lists a file only once it is whole.
void store(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

Outcome bringUpToDate(const Job& job, const Ledger& ledger, const std::string& folder, std::uint64_t version) {
    Outcome outcome{.fingerprint = fmt::format("{:016x}", hashOf(job.input) ^ version)};
    const auto known = ledger.find(outcome.fingerprint);
    // Only existence is checked, not content. A job that made no files has no ledger line, so it
    // runs each time.
    if (known != ledger.end() &&
        std::ranges::all_of(known->second, [&](auto& path) { return fileExists(folder + path); })) {
        outcome.paths = known->second;
        return outcome;
    }
    outcome.ran = true;
    try {
        for (const auto& asset : job.make()) {
            store(folder + asset.path, asset.bytes);
            outcome.paths.push_back(asset.path);
        }
    } catch (const std::exception& error) {
        outcome.error = error.what();
        // Without paths the job gets no ledger line, so the next bake tries it again.
        outcome.paths.clear();
    }
    return outcome;
}

}  // namespace

BakeReport bake(const std::vector<Job>& jobs, const std::string& assetFolder, std::uint64_t version) {
    const std::string folder = assetFolder + "/";
    const std::string ledgerPath = folder + ".art-ledger";
    const Ledger before = readLedger(ledgerPath);
    // A bake that is cut short leaves files that the old ledger would vouch for wrongly.
    removePath(ledgerPath);

    // Sized before the threads start: each worker writes only the elements whose index it drew
    // from `next`, so no lock is needed.
    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency() may return 0, and at least one worker must run.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (auto n = next++; n < jobs.size(); n = next++)
                outcomes[n] = bringUpToDate(jobs[n], before, folder, version);
        });
    }
    // Destroying a jthread joins it, so the outcomes are complete from here on.
    workers.clear();

    BakeReport report;
    std::set<std::string> current;
    std::string ledger;
    for (const auto& outcome : outcomes) {
        report.jobsRun += outcome.ran;
        // All actions of a model fail alike.
        const bool repeated = !report.errors.empty() && report.errors.back() == outcome.error;
        if (!outcome.error.empty() && !repeated) report.errors.push_back(outcome.error);
        for (const auto& path : outcome.paths) {
            if (!current.insert(path).second) report.errors.push_back(path + " is made twice");
            ledger += fmt::format("{}\t{}\n", outcome.fingerprint, path);
        }
    }
    for (const auto& [fingerprint, paths] : before) {
        for (const auto& path : paths) {
            if (!current.contains(path)) removePath(folder + path);
        }
    }
    // Written last: a bake that stops earlier leaves no ledger, and the next one runs every job.
    store(ledgerPath, ledger);
    return report;
}

}  // namespace art
