// Items of one family (one piece at several grades, the attack and the defence of one element, two moneys of one mark)
// read apart at a cell's size by the thing they show, not by the plate under it, its corner letter or a corner sign.
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

/// The side of a reward's cell, the smallest at which items are shown side by side.
constexpr int CELL = 40;

/// One premultiplied pixel's channels, 0 to 255.
struct Rgba {
    double a = 0, r = 0, g = 0, b = 0;
};

Rgba channels(std::uint32_t pixel) {
    return {static_cast<double>(pixel >> 24), static_cast<double>(pixel >> 16 & 0xff),
            static_cast<double>(pixel >> 8 & 0xff), static_cast<double>(pixel & 0xff)};
}

double distance(const Rgba& one, const Rgba& other) {
    return std::abs(one.a - other.a) + std::abs(one.r - other.r) + std::abs(one.g - other.g) +
           std::abs(one.b - other.b);
}

/// A picture shrunk to a cell's side, each pixel the mean of those it covers.
std::vector<Rgba> shrunk(const art::Canvas& canvas) {
    std::vector<Rgba> cell(CELL * CELL);
    std::vector<int> counts(cell.size());
    const auto pixels = canvas.pixels();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const auto at = static_cast<std::size_t>(y * CELL / canvas.height() * CELL + x * CELL / canvas.width());
            const Rgba pixel = channels(pixels[static_cast<std::size_t>(y * canvas.width() + x)]);
            cell[at] = {cell[at].a + pixel.a, cell[at].r + pixel.r, cell[at].g + pixel.g, cell[at].b + pixel.b};
            ++counts[at];
        }
    }
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const double n = counts[i];
        cell[i] = {cell[i].a / n, cell[i].r / n, cell[i].g / n, cell[i].b / n};
    }
    return cell;
}

art::Recipe parsed(const std::string& line) {
    return art::parseRecipes(line, "family").at(0);
}

/// Whether a layer is a sign in a corner of its picture: small, and off the middle both ways.
bool cornerSign(const std::string& layer) {
    static const std::regex AT{R"(at=([0-9.]+),([0-9.]+))"};
    std::smatch at;
    if (!std::regex_search(layer, at, AT)) return false;
    constexpr double OFF_MIDDLE = 0.2;
    return std::abs(std::stod(at[1]) - 0.5) >= OFF_MIDDLE && std::abs(std::stod(at[2]) - 0.5) >= OFF_MIDDLE;
}

/// The plate that every picture is drawn on here, so that only the thing on it tells two apart.
constexpr const char* NEUTRAL_PLATE = "slate";

/// An item's picture at a cell's size, on the neutral plate, without the corner's letter and the signs in its corners;
/// and the bare plate under it.
struct Drawn {
    std::vector<Rgba> picture;
    std::vector<Rgba> plate;
};

Drawn drawnOnANeutralPlate(const art::Recipe& recipe) {
    std::string line = std::regex_replace(recipe.line, std::regex{R"( mark="[^"]*")"}, "");
    line = std::regex_replace(line, std::regex{R"(^(\S+\s+icon \S+) \S+)"}, std::string("$1 ") + NEUTRAL_PLATE);
    line = std::regex_replace(line, std::regex{R"(^(\S+\s+cell) \S+)"}, std::string("$1 ") + NEUTRAL_PLATE);
    std::string kept;
    std::size_t start = 0;
    for (std::size_t plus = line.find(" + "); start != std::string::npos; plus = line.find(" + ", start)) {
        const std::string layer = line.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (kept.empty() || !cornerSign(layer)) kept += (kept.empty() ? "" : " + ") + layer;
        start = plus == std::string::npos ? plus : plus + 3;
    }
    const art::Recipe whole = parsed(kept);
    const art::Layer& first = whole.layers.front();
    const art::Box box = art::pictureBox(whole);
    const bool plated = first.kind() == "icon" || first.kind() == "cell";
    const std::string bare = plated ? fmt::format("bare {} none {} {}x{}", first.kind(), NEUTRAL_PLATE, box.w, box.h)
                                    : fmt::format("bare blank {}x{}", box.w, box.h);
    return {shrunk(art::paintRecipe(whole, 0)), shrunk(art::paintRecipe(parsed(bare), 0))};
}

/// The share of the cell, of all that either thing covers, where the two differ: a pixel that shows the thing in one
/// and the plate in the other, or the two things in colours far apart.
double unlikeness(const Drawn& one, const Drawn& other) {
    constexpr double PLATE_SHOWS = 24, FAR_APART = 90;
    int covered = 0, unlike = 0;
    for (std::size_t i = 0; i < one.picture.size(); ++i) {
        if (distance(one.picture[i], one.plate[i]) < PLATE_SHOWS &&
            distance(other.picture[i], other.plate[i]) < PLATE_SHOWS)
            continue;
        ++covered;
        unlike += distance(one.picture[i], other.picture[i]) > FAR_APART;
    }
    return covered == 0 ? 0 : static_cast<double>(unlike) / covered;
}

struct Family {
    const char* name;
    std::vector<int> items;
};

// Each item of a family is drawn apart from every other of it, at a reward cell's size, by what it shows: a jade pearl
// and a pearl of flowing gold, not one pearl of the font on two plates; a gem of attack cut to a point and one of
// defence cut as a shield, not one gem with a sword or a shield in its corner; a stone hewn and then bound in gold as
// it rises, a scroll and its rollers richer at each grade.
TEST(ItemFamilies, NoTwoItemsOfAFamilyDrawTheSameThingAtACellsSize) {
    const std::vector<Family> families{
        {"the companions' pearls", {10010002, 10010004}},
        {"the companions' bells", {10020002, 10020004}},
        {"the companions' bangles", {10040002, 10040004}},
        {"the attack and defence gems", {35010001, 35020001}},
        {"the gems of ice", {35080001, 35090001}},
        {"the gems of fire", {35100001, 35110001}},
        {"the gems of thunder", {35120001, 35130001}},
        {"the gems of poison", {35140001, 35150001}},
        {"the strengthening stones and the meteoric iron", {2030001, 2030002, 2030003, 2030004, 2030005, 2280001}},
        {"the scrolls of 破军", {28010011, 28010012, 28010001}},
        {"the scrolls of 守心", {28010081, 28010084}},
        {"the mounts' advance pills", {2010001, 2010002, 2010003, 2010004}},
        {"the wings' advance pills", {2020001, 2020002, 2020003, 2020004}},
        {"the rebirth swords", {36100100, 36100101, 36100102, 36100103}},
        {"the rebirth chains", {36100200, 36100201, 36100202, 36100203}},
        {"the rebirth rings", {36100300, 36100301, 36100302, 36100303}},
        {"the rebirth crowns", {36100400, 36100401, 36100402, 36100403}},
        {"the rebirth robes", {36100500, 36100501, 36100502, 36100503}},
        {"the rebirth boots", {36100600, 36100601, 36100602, 36100603}},
        {"the gold and the bound gold", {10001, 10002}},
        {"the cards of gold and of bound gold", {1030002, 1030001}},
        {"the awakening's essence and marrow, and the gods' marrow", {2190003, 2190004, 2440002}},
        {"the osmanthus wine and the spirit dew", {2420001, 5050002}},
        {"the boss tokens of the four difficulties", {34010001, 34010002, 34010003, 34010004}},
        {"the mounts' rising pills", {1050001, 1050003}},
        {"the star dust and the dust of dreams", {2350001, 2400003}},
        {"the firework and the great fireworks", {32320001, 32320002}},
        {"the awakening's crown and the crown of power made of it", {12010003, 12010004}},
        {"the tower's two titles", {5070001, 5070002}},
        {"the potion of life and the revive potion", {5050001, 18010001}},
    };
    // One thing on two plates, with two letters or two corner signs, measures 0; a pearl of jade and one of flowing
    // gold, or a gem cut to a point and one cut as a shield, 0.6 to 0.85; a cauldron of bronze and one of silver, a
    // scroll mounted in green silk and one in blue, or a chain of bronze and one of black iron, 0.3 to 0.4. A cauldron
    // of bronze and one of red gold measured 0.07, and boots of dark leather and of black 0.12.
    constexpr double APART = 0.25;
    const auto recipes = artSample::allRecipes();
    for (const Family& family : families) {
        std::map<int, Drawn> drawn;
        for (const int item : family.items)
            drawn.emplace(item, drawnOnANeutralPlate(recipes.at(fmt::format("icons/items/{}.png", item))));
        for (auto one = drawn.begin(); one != drawn.end(); ++one) {
            for (auto other = std::next(one); other != drawn.end(); ++other) {
                EXPECT_GT(unlikeness(one->second, other->second), APART)
                    << family.name << ": " << one->first << " and " << other->first;
            }
        }
    }
}

}  // namespace
