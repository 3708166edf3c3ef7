// The world map: its regions with their levels and locks, and the journey to one of them.
#pragma once

#include <array>

#include "layout/Map.h"

class WorldMapPage {
public:
    struct Region {
        const layout::MapRegion& ui;
        int mapId = 0;
        /// Where the player's icon stands, from the region's corner.
        engine::Vec2 iconOffset{};
    };

    explicit WorldMapPage(const layout::Map& ui) : _ui(ui) {}

    std::array<Region, 12> getRegions() const;
    void refresh() const;
    /// Flies or walks to the map's entry. Answers whether the player sets out.
    static bool travelTo(int mapId);

private:
    void refreshRegion(const Region& region) const;
    void showUpAndDownAct(engine::Vec2 position) const;

    const layout::Map& _ui;
};
