/*
 * Measures the shown plates among the fight area's direct children and compares each pair once.
 */
#include "support/FighterPlates.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view PLATE_PREFIX = "title";

std::string describe(const engine::Rect& plate) {
    return fmt::format("({}, {}) {}x{}", plate.x, plate.y, plate.width, plate.height);
}

}  // namespace

std::vector<engine::Rect> fighterPlates(zel::Widget& fightArea) {
    std::vector<engine::Rect> plates;
    for (const Ptr<zel::Widget>& plate : fightArea.getWidgets()) {
        // Hidden plates are left out, so they can't count as overlapping.
        if (!plate->getName().starts_with(PLATE_PREFIX) || !plate->isVisible()) continue;
        const auto bar = plate->getDirectChild("hp");
        const auto name = plate->getDirectChild("labName");
        // A plate lacking either part is skipped. The frame is the smallest that holds both, so
        // any gap between name and bar belongs to it.
        if (bar && name) plates.push_back(bar->getDerivedRect().united(name->getDerivedRect()));
    }
    return plates;
}

std::string overlappingPlates(zel::Widget& fightArea) {
    const std::vector<engine::Rect> plates = fighterPlates(fightArea);
    for (std::size_t first = 0; first < plates.size(); ++first) {
        // Starting after the first avoids comparing a plate with itself.
        for (std::size_t second = first + 1; second < plates.size(); ++second) {
            if (plates.at(first).intersects(plates.at(second)))
                return describe(plates.at(first)) + " overlaps " + describe(plates.at(second));
        }
    }
    return {};
}
