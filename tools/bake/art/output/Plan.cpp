/*
 * Turns a content folder into an ordered list of jobs. All recipes are gathered by name before any
 * is resolved, so one may borrow layers from another whatever file or order they stand in. Each is
 * then resolved in a copy and handed to the planner, which sorts it into a sheet, table rows or
 * single files. Maps come first in the list, then sheets, their index and the rows, then the other
 * jobs.
 */
#include "art/output/Plan.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "art/figure/Model.h"
#include "art/map/MapAssets.h"
#include "art/output/Formats.h"
#include "platform/base/Files.h"

namespace art {
namespace {

// The set puts the paths in order, which a directory iterator doesn't promise; error messages and
// the hash of the sources depend on it. A missing folder counts as empty.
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

/// Every recipe by its name, with the sheet of the file that holds it.
using Cookbook = std::map<std::string, std::pair<Recipe, std::string>>;

Cookbook readCookbook(const std::string& folder) {
    Cookbook cookbook;
    for (const auto& file : filesBelow(folder, ".art")) {
        for (const Recipe& recipe : parseRecipes(sourceOf(file), file.string())) {
            // The sheet takes the file's stem, so "buttons.art" fills "ui/plist/buttons", as does
            // a file of that name in another subfolder. try_emplace leaves an existing entry
            // alone, so the error can name both places.
            const auto [entry, fresh] = cookbook.try_emplace(recipe.name, recipe, "ui/plist/" + file.stem().string());
            if (fresh) continue;
            throw std::runtime_error(
                fmt::format("{}: {} is already made at {}", recipe.place, recipe.name, entry->second.first.place));
        }
    }
    return cookbook;
}

/// Puts all the layers of the recipe that each layer "like <name> whole=1" names in its place.
void expandWholeLikenesses(Recipe& recipe, const Cookbook& cookbook) {
    std::vector<Layer> layers;
    for (Layer& layer : recipe.layers) {
        if (layer.kind() != "like" || !layer.flag("whole")) {
            layers.push_back(std::move(layer));
            continue;
        }
        const auto original = cookbook.find(layer.word(0));
        if (original == cookbook.end()) throw std::runtime_error("no recipe makes " + layer.word(0));
        const std::vector<Layer>& whole = original->second.first.layers;
        // The "like" layer stays and stands for the first layer, which it inherits later. If A has
        // layers x, y, z, then "like A whole=1" followed by t becomes "like A", y, z, t.
        layers.push_back(std::move(layer));
        layers.insert(layers.end(), whole.begin() + 1, whole.end());
    }
    recipe.layers = std::move(layers);
}

/// Turns each layer "like <name>" into the first layer of that recipe, and with whole=1 into all of its layers;
/// "model <id>" is short for "like model/<id>".
void resolveLikenesses(Recipe& recipe, const Cookbook& cookbook) {
    // Expansion comes first, because it replaces the layers that the loop below walks over and
    // leaves "like" layers for it to finish.
    expandWholeLikenesses(recipe, cookbook);
    for (Layer& layer : recipe.layers) {
        if (layer.kind() != "like" && layer.kind() != "model") continue;
        const std::string name = (layer.kind() == "model" ? "model/" : "") + layer.word(0);
        const auto original = cookbook.find(name);
        if (original == cookbook.end()) throw std::runtime_error("no recipe makes " + name);
        layer.inherit(original->second.first.layers.front());
        // The line is the job's input, so it must also hold the borrowed recipe's text; otherwise
        // a change there would not run this job again.
        recipe.line += original->second.first.line;
    }
}

/// Adds the fields that rows of effects and of models share. The id is the name's second step.
nlohmann::json completeRow(nlohmann::json row, const Recipe& recipe) {
    row["id"] = std::lround(parseNumber(split(recipe.name, '/').at(1)));
    row["ext"] = recipe.layers.front().text("ext");
    row["replaceId"] = recipe.layers.front().integer("replace", 0);
    return row;
}

Job textJob(const std::string& path, const std::string& text) {
    return {path + text, [path, text] { return Assets{{path, text}}; }};
}

/// The file's name starts with the map's resource id.
Job mapJob(const std::filesystem::path& file) {
    // atoi reads up to the first character that is no digit: "1001-town.map" gives 1001, and a
    // name without leading digits gives 0, which is refused.
    const int id = std::atoi(file.filename().c_str());
    if (id <= 0) throw std::runtime_error(file.string() + ": the name must start with the map's id");
    const std::string source = sourceOf(file);
    // Captured by value, since the job runs after this function has returned.
    return {std::to_string(id) + source, [=] { return makeMap(id, source, file.string()); }};
}

class Planner {
public:
    // Expects a resolved recipe, as its line becomes a job's input. A name without a slash is a
    // frame of its file's sheet; a model gives a row and its own jobs; an effect gives a row as
    // well as its file.
    void add(const Recipe& recipe, const std::string& sheet) {
        if (recipe.name.find('/') == std::string::npos) return _sheets[sheet].push_back(recipe);
        if (recipe.name.starts_with("model/")) {
            _modelRows.push_back(completeRow(modelRow(recipe), recipe));
            std::ranges::move(modelJobs(recipe), std::back_inserter(_jobs));
            return;
        }
        // effectRow reads options that makeEffect doesn't, such as "touch", and does so before the
        // job below copies the recipe.
        if (recipe.name.starts_with("effect/")) _effectRows.push_back(completeRow(effectRow(recipe), recipe));
        _jobs.push_back({recipe.line, [recipe] { return makeAssets(recipe); }});
    }

    /// Sheets take long, so they come before the single files.
    void appendJobsTo(std::vector<Job>& jobs) const {
        std::string index;
        for (const auto& [path, frames] : _sheets) {
            std::string input = path;
            index += fmt::format("sheet {}.plist\n", path);
            for (const Recipe& frame : frames) {
                // The input joins the lines of all frames, so a change to one of them makes the
                // whole sheet anew.
                input += '\n' + frame.line;
                index += frame.name + '\n';
            }
            // Path and frames are copied into the job, because the planner is gone by the time it
            // runs.
            jobs.push_back({input, [path = path, frames = frames] { return makeSheet(path, frames); }});
        }
        jobs.push_back(textJob("ui/UIResource.config", index));
        jobs.push_back(textJob(".rows/effect.json", _effectRows.dump(1)));
        jobs.push_back(textJob(".rows/frame.json", _modelRows.dump(1)));
        jobs.insert(jobs.end(), _jobs.begin(), _jobs.end());
    }

private:
    std::vector<Job> _jobs;
    std::map<std::string, std::vector<Recipe>> _sheets;
    nlohmann::json _effectRows = nlohmann::json::array();
    nlohmann::json _modelRows = nlohmann::json::array();
};

}  // namespace

std::vector<Job> planJobs(const std::string& contentFolder) {
    const Cookbook cookbook = readCookbook(contentFolder + "/art");
    Planner planner;
    for (const auto& [name, entry] : cookbook) {
        // A copy, so that the cookbook keeps each recipe as it was read for the others that borrow
        // from it.
        Recipe recipe = entry.first;
        blaming(recipe, [&, &sheet = entry.second] {
            resolveLikenesses(recipe, cookbook);
            planner.add(recipe, sheet);
        });
    }
    std::vector<Job> jobs;
    for (const auto& file : filesBelow(contentFolder + "/maps", ".map")) jobs.push_back(mapJob(file));
    planner.appendJobsTo(jobs);
    return jobs;
}

// Joins the files by folder, headers before sources, then by path, so unchanged files give the
// same number on each run.
std::uint64_t fingerprintOfSources(const std::vector<std::string>& folders) {
    std::string sources;
    for (const auto& folder : folders) {
        for (const char* extension : {".h", ".cpp"}) {
            for (const auto& file : filesBelow(folder, extension)) sources += sourceOf(file);
        }
    }
    return hashOf(sources);
}

}  // namespace art
