// layoutgen THEME LIST HEADERS ASSETS: checks the layouts that the file LIST names, one a line, writes their headers
// below HEADERS and copies them and the theme below ASSETS.

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>

#include "codegen/layout/HeaderWriter.h"
#include "platform/base/Files.h"
#include "platform/ui/format/Theme.h"

namespace {

using Sources = std::map<std::string, zel::LayoutSource>;

zel::LayoutSource readSource(const std::string& path) {
    auto text = readFile(path);
    if (!text) throw zel::LayoutError(path, "cannot be read");
    return {path, std::move(*text)};
}

void writeIfChanged(const std::string& path, const std::string& text) {
    // A missing file compares unequal to any text and is written. An unchanged one is left alone
    // and keeps its time stamp, so a build does not recompile what includes it.
    if (readFile(path) != text && !writeFileAtomically(path, text)) throw zel::LayoutError(path, "cannot be written");
}

Sources readSources(const std::string& listPath) {
    Sources sources;
    std::map<std::string, std::string> pathsByType;
    const auto list = readSource(listPath).text;
    for (const auto line : zel::splitWords(list, "\n")) {
        const std::string path(line);
        const auto name = zel::layoutNameOf(path);
        // Type names are compared, not layout names, because the header and its struct are named
        // after the type. "guild_donate" and "guildDonate" differ as layouts but would write the
        // same GuildDonate.h.
        const auto [other, isNew] = pathsByType.try_emplace(layoutgen::typeNameOf(name), path);
        if (!isNew) throw zel::LayoutError(path + ":1", "has the same name as " + other->second);
        sources[name] = readSource(path);
    }
    return sources;
}

void removeStaleLayouts(const std::string& folder, const Sources& sources) {
    // Looks at the folder itself and not below it. The iterator throws if the folder does not
    // exist, which ends the run.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (path.extension() == ".ui" && !sources.contains(path.stem().string())) removePath(path.string());
    }
}

/// Goes on after a faulty layout, so that one build tells of them all.
bool generate(const std::string& themePath, const Sources& sources, const std::string& headers,
              const std::string& assets) {
    const auto themeSource = readSource(themePath);
    // The theme is built before anything is written, so an exception from it leaves the assets as
    // they were.
    const zel::Theme theme(themeSource);
    writeIfChanged(fmt::format("{}/{}", assets, zel::THEME_FILENAME), themeSource.text);
    removeStaleLayouts(assets + "/ui", sources);

    // Lets a layout refer to others by name. Only layouts from the list can be found; any other
    // name gives nullopt.
    const zel::LayoutFinder finder = [&](const std::string& name) {
        return sources.contains(name) ? std::optional(sources.at(name)) : std::nullopt;
    };
    // A fault in a shared layout can come up again in each layout that uses it. The set prints
    // each message once and also decides the result.
    std::set<std::string> errors;
    for (const auto& [name, source] : sources) {
        try {
            // Reading and collecting come before both writes, so a layout that fails there keeps
            // its former header and asset. Exceptions other than LayoutError are not caught here
            // and stop the whole run.
            const auto members = layoutgen::collectMembers(zel::readLayout(name, theme, finder));
            writeIfChanged(fmt::format("{}/layout/{}.h", headers, layoutgen::typeNameOf(name)),
                           layoutgen::writeHeader(name, members));
            writeIfChanged(fmt::format("{}/{}", assets, zel::layoutFilenameOf(name)), source.text);
        } catch (const zel::LayoutError& error) {
            if (errors.insert(error.what()).second) fmt::print(stderr, "{}\n", error.what());
        }
    }
    return errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: layoutgen THEME LIST HEADERS ASSETS\n");
        return 2;
    }
    try {
        // The exit code is 1 for faulty layouts as for the exceptions below, and 2 is kept for a
        // wrong call.
        return generate(argv[1], readSources(argv[2]), argv[3], argv[4]) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
