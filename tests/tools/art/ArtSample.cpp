/*
 * Reads the recipe files and tables from disk on each call, keeping no cache, while the two
 * lookups work on a map that the caller holds.
 */
#include "ArtSample.h"

#include "platform/base/Files.h"

namespace artSample {

std::map<std::string, art::Recipe> allRecipes() {
    std::map<std::string, art::Recipe> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(CONTENT / "art")) {
        if (entry.path().extension() != ".art") continue;
        // A file that cannot be read throws at value(). Where two recipes share a name, emplace
        // keeps the one met first, and the folder's order is unspecified.
        for (art::Recipe& recipe :
             art::parseRecipes(readFile(entry.path().string()).value(), entry.path().filename().string()))
            recipes.emplace(recipe.name, std::move(recipe));
    }
    return recipes;
}

std::vector<nlohmann::json> rowsOf(const std::string& table) {
    std::vector<nlohmann::json> rows;
    for (const auto& folder : std::filesystem::directory_iterator(CONTENT / "tables")) {
        const auto file = folder.path() / table;
        if (!std::filesystem::exists(file)) continue;
        // The last argument lets the tables hold comments.
        for (auto& row : nlohmann::json::parse(readFile(file.string()).value(), nullptr, true, true))
            rows.push_back(std::move(row));
    }
    return rows;
}

// Model 7 is looked up as "model/7", and a missing one throws. The reference lives only as long as
// the caller's map.
const art::Layer& figureOf(const std::map<std::string, art::Recipe>& recipes, int model) {
    return recipes.at("model/" + std::to_string(model)).layers.front();
}

std::string modelDrawnBy(const std::map<std::string, art::Recipe>& recipes, const std::string& picture) {
    for (const art::Layer& layer : recipes.at(picture).layers)
        if (layer.kind() == "model") return layer.word(0);
    return "";
}

}  // namespace artSample
