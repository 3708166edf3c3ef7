// Turns a baked folder into what an update server offers: its files, their maps and the version record.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct Publication {
    std::string source;
    /// May be the source, which then only gains its record and maps.
    std::string target;
    double version = 0;
    /// Pack name and path prefix. A file belongs to the first pack that it matches, else to the base package.
    std::vector<std::pair<std::string, std::string>> packs;
};

/// Throws when something cannot be read or written. The record comes last, so clients never see half an update.
void publish(const Publication& publication);
