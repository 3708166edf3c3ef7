/*
 * Bakes the content folder into the assets folder: plans the jobs, runs them under a version
 * fingerprinted from the listed source folders, prints their errors, and exits with 0, 1 after
 * errors or 2 without both folders.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "art/output/Bakery.h"
#include "art/output/Plan.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: bake_art <content folder> <assets folder> [folders of its own sources]\n");
        return 2;
    }
    try {
        // A changed baker may draw anything differently.
        const auto version = art::fingerprintOfSources({argv + 3, argv + argc});
        const auto report = art::bake(art::planJobs(argv[1]), argv[2], version);
        for (const auto& error : report.errors) fmt::print(stderr, "{}\n", error);
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
