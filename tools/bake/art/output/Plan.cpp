#include "art/output/Plan.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>

#include "art/output/Formats.h"
#include "platform/base/Files.h"

namespace art {
namespace {

std::set<std::filesystem::path> filesBelow(const std::string& folder, std::string_view extension) {
    std::set<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    return files;
}

std::string sourceOf(const std::filesystem::path& file) {
    auto source = readFile(file);
    if (!source) throw std::runtime_error("cannot read " + file.string());
    return std::move(*source);
}

}  // namespace

std::vector<Job> planJobs(const std::string& contentFolder) {
    std::vector<Job> jobs;
    std::map<std::string, std::string> claimed;
    std::map<std::string, std::vector<Recipe>> sheets;
    for (const auto& file : filesBelow(contentFolder + "/art", ".art")) {
        for (const Recipe& recipe : parseRecipes(sourceOf(file), file.string())) {
            if (const auto [other, fresh] = claimed.emplace(recipe.name, recipe.place); !fresh) {
                throw std::runtime_error(
                    fmt::format("{}: {} is already made at {}", recipe.place, recipe.name, other->second));
            }
            if (recipe.name.find('/') == std::string::npos) {
                sheets["ui/plist/" + file.stem().string()].push_back(recipe);
            } else {
                jobs.push_back({recipe.line, [recipe] { return makeAssets(recipe); }});
            }
        }
    }

    std::string index;
    for (const auto& [path, frames] : sheets) {
        std::string input = path;
        index += fmt::format("sheet {}.plist\n", path);
        for (const Recipe& frame : frames) {
            input += '\n' + frame.line;
            index += frame.name + '\n';
        }
        // Sheets take longest, so they start first.
        jobs.insert(jobs.begin(), {input, [path = path, frames = frames] { return makeSheet(path, frames); }});
    }
    jobs.push_back({index, [index] { return Assets{{"ui/UIResource.config", index}}; }});
    return jobs;
}

}  // namespace art
