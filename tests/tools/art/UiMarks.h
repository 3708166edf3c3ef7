// What the checks of the game's marks share: the pictures that the art's recipes and the items' icons show, and the
// moneys of the sample by their marks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace uiMarks {

/// Calls `look` with every layer of the art that draws an emoji (alone, or on a plate), its recipe and its file, and
/// answers how many there were.
template <class Look>
int forEachEmojiLayer(Look look) {
    const std::filesystem::path art = std::filesystem::path(VELMIRA_CONTENT_DIR) / "art";
    int layers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(art)) {
        if (entry.path().extension() != ".art") continue;
        const std::string file = entry.path().filename().string();
        for (const art::Recipe& recipe : art::parseRecipes(readFile(entry.path().string()).value(), file)) {
            for (const art::Layer& layer : recipe.layers) {
                if (layer.kind() != "emoji" && layer.kind() != "icon" && layer.kind() != "badge") continue;
                ++layers;
                look(layer, recipe, file);
            }
        }
    }
    return layers;
}

/// Expects each drawn picture, painted alone in a square place, to stand whole inside it, centred, its longer side
/// filling at least `fill` of the place.
void expectWholeAndCentred(std::initializer_list<const char*> pictures, double fill);

/// What one layer shows: its picture, and whether it is broken as a fragment is.
std::string pictureOf(const art::Layer& layer);
/// The picture that a stack of layers shows: the first, or on a bare plate the one above it, with its kind where it
/// is no emoji's or drawn sign's.
std::string pictureOf(std::span<const art::Layer> layers);
/// The picture of a one-layer recipe.
std::string pictureOf(const std::map<std::string, art::Recipe>& recipes, const std::string& name);
/// The picture that an item's icon shows on its plate.
std::string iconPicture(const std::map<std::string, art::Recipe>& recipes, const nlohmann::json& item);
/// The picture that a showcase shows in its glow and sparkles.
std::string showcasePicture(const art::Recipe& recipe);
/// The rows of the item table by their ids.
std::map<int, nlohmann::json> itemsById();
/// The signs that a picture shows: its emoji and drawn pictures, and its lettering, in order.
std::set<std::string> signsOf(const art::Recipe& recipe);

/// The moneys of the sample by the picture that stands for them, and the marks of their bar and shops checked
/// against the picture of their bag item.
struct Moneys {
    std::map<std::string, std::string> byPicture;
    std::vector<std::pair<int, std::string>> barMarks;
};
/// The moneys that pay for things, which show on the badges of paying and buying.
std::set<std::string> payingMoneys();
/// The moneys that the items and the marks of the bar and the shops show.
Moneys moneysOf(const std::map<std::string, art::Recipe>& recipes, const std::map<int, nlohmann::json>& items);

/// Calls `look` with the place and the lightness, from 0 to 1, of each solid pixel of a picture.
template <class Look>
void forEachSolidPixel(const art::Canvas& picture, Look look) {
    constexpr std::uint32_t SOLID = 160;
    const auto pixels = picture.pixels();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t pixel = pixels[y * picture.width() + x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha < SOLID) continue;
            // The pixels are premultiplied: a channel over the alpha is the colour itself.
            const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / static_cast<double>(alpha); };
            look(x, y, 0.3 * channel(16) + 0.59 * channel(8) + 0.11 * channel(0));
        }
    }
}

/// A drawn sign painted alone in a square of a side.
art::Canvas paintedAt(const std::string& sign, int side);

}  // namespace uiMarks
