/*
 * Reads the publication from the command line and runs it; an exception becomes a message on
 * stderr and exit code 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "Publisher.h"

int main(int argc, char** argv) {
    Publication publication;
    CLI::App app("Makes the version record and the file maps of a baked folder, for an update server or for the app.");
    app.add_option("--from", publication.source, "The baked folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--to", publication.target, "The update server's folder; without it, the baked folder is stamped");
    app.add_option("--version", publication.version, "The package version; raise it with every update")->required();
    // Can be given several times. The order counts, since a file goes to the first prefix that
    // fits.
    app.add_option("--pack", publication.packs, "NAME PREFIX: files whose path starts so belong to that resource pack");
    CLI11_PARSE(app, argc, argv);
    // Must come before publish, which appends "/" to the target: an empty one would mean the root
    // folder.
    if (publication.target.empty()) publication.target = publication.source;

    try {
        publish(publication);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
