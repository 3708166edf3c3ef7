// A map as its text describes it. The grid and the pictures are both made from this, so they agree.
// Everything here is in picture coordinates, y down.
#pragma once

#include <string_view>
#include <vector>

#include "art/draw/Canvas.h"
#include "art/recipe/Recipe.h"
#include "zelgame/scene/model/map/MapGrid.h"

namespace art {

/// A smooth quantity over the map, sampled coarsely. For an area it is the distance to its edge, negative inside.
class Field {
public:
    static constexpr int STEP = 8;

    Field() = default;
    Field(int width, int height);

    /// Widens the area by a band along a line; `ragged` is how far its edge wanders.
    void addBand(const std::vector<Point>& line, double width, double ragged);
    void fillWithNoise(double grain);
    double at(Point p) const;
    bool contains(Point p) const { return at(p) < 0; }

private:
    int _columns = 0, _rows = 0;
    std::vector<float> _values;
};

struct MapTheme {
    Color ground, patches, wilds, road, paving, shore, shallows, depths;
    std::vector<std::string_view> border;  ///< the props that fill what is not land
    std::string_view lowBorder;
    bool flowers;
};

/// Something that stands on the ground. It is drawn with its foot at the origin.
struct PropKind {
    void (*draw)(Canvas&, Dice&);
    Box blocked;  ///< cannot be walked
    Box covered;  ///< who stands here is behind it
};

struct Prop {
    const PropKind* kind;
    Point foot;
};

struct Terrain {
    int width = 0, height = 0;
    const MapTheme* theme = nullptr;
    Field land, road, plaza, water, pool;
    std::vector<std::pair<MapDrawType, Field>> regions;
    std::vector<Box> bridges;
    std::vector<Prop> props;
    std::vector<std::pair<MapJumpLink, std::string>> links;  ///< in content coordinates, with file and line

    double wetness(Point p) const { return std::min(water.at(p), pool.at(p)); }
};

/// Throws with file and line.
Terrain parseTerrain(std::string_view source, std::string_view fileName);
/// Throws for a jump link with an end that cannot be walked.
MapGrid buildGrid(const Terrain& terrain, int mapId);
Canvas paintTerrain(const Terrain& terrain);

const PropKind& propNamed(std::string_view name);

}  // namespace art
