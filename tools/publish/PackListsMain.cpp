/*
 * Writes one list of pack resources for each platform from the same baked tables, and reports any
 * failure on stderr with exit code 1.
 */
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "PackLists.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"

int main(int argc, char** argv) {
    std::string baked;
    std::string target;
    CLI::App app(
        "Writes android_ext_cfg.json and ios_ext_cfg.json: the resources that each pack holds, by the tables.");
    app.add_option("--from", baked, "The baked folder, whose config/ holds the tables")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--to", target, "Where the two lists are written")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        // Nothing is written beside the tables: the writable folder is one that holds no update.
        const FileSystem files(baked, baked + "/.no-update");
        // Not passed on below: listPackResources reads the current store, so this one has to
        // outlive the loop.
        TableStore tables(files);
        for (const auto& [name, platform] :
             {std::pair{"android_ext_cfg.json", ANDROID_RESOURCES}, std::pair{"ios_ext_cfg.json", IOS_RESOURCES}}) {
            const std::string path = target + "/" + name;
            // The checks on the rows do not depend on the platform, so a bad row throws on the
            // first pass, before either list is written.
            if (!writeFileAtomically(path, listPackResources(platform)))
                throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
