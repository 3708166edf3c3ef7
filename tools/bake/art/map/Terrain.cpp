/*
 * Reads a map's text into a Terrain and implements the sampled fields that it is made of. The
 * first step has to be the heading, which sets the size and theme and gives the surface fields
 * their samples. Each later step widens a surface or adds regions, bridges, links or props. The
 * text counts y upwards, so points are flipped as they are read, and the ends of links are flipped
 * back.
 */
#include "art/map/Terrain.h"

#include "art/output/Formats.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

/// Distances beyond this are not told apart.
constexpr float FAR_AWAY = 200;

const Names<MapTheme> THEMES{
    {"meadow",
     {rgb(0x79a857),
      rgb(0x9dbd66),
      rgb(0x2f5a3c),
      rgb(0xcdb283),
      rgb(0xbdb7a2),
      rgb(0xdccb98),
      rgb(0x7cc8bc),
      rgb(0x2f7f9c),
      {"tree", "tree", "pine", "tree", "pine", "tree", "pine", "tree", "pine", "tree", "tree", "blossom"},
      "bush",
      true}},
    {"cavern",
     {rgb(0x5a4e5c),
      rgb(0x6e5e62),
      rgb(0x1c1724),
      rgb(0x85736c),
      rgb(0x4e3e44),
      rgb(0x3a2426),
      rgb(0xe85a20),
      rgb(0xffc850),
      {"crag", "crag", "crag", "crag", "crag", "crystal"},
      "rubble",
      false}},
};

const Names<MapDrawType> REGIONS{
    {"safe", MAP_DRAW_TYPE_SAFE},         {"hide", MAP_DRAW_TYPE_HIDE}, {"answer_a", MAP_DRAW_TYPE_ANSWER_A},
    {"answer_b", MAP_DRAW_TYPE_ANSWER_B}, {"sky", MAP_DRAW_TYPE_SKY},   {"high_sky", MAP_DRAW_TYPE_HIGH_SKY},
};

struct Surface {
    Field Terrain::* field;
    double ragged;
};

// Maps a step's word to the field it widens and to how far that edge wanders. A plaza has 0 and so
// keeps a clean edge.
const Names<Surface> SURFACES{
    {"land", {&Terrain::land, 55}},   {"road", {&Terrain::road, 16}}, {"plaza", {&Terrain::plaza, 0}},
    {"water", {&Terrain::water, 34}}, {"pool", {&Terrain::pool, 45}},
};

double distanceToSegment(Point p, Point a, Point b) {
    const Point along = b - a, from = p - a;
    // The share is where the nearest point lies along the segment, held between its ends. The
    // floor of 1.0 avoids dividing by zero when both ends coincide, which addBand relies on.
    const double share =
        clamp01((from.x * along.x + from.y * along.y) / std::max(1.0, along.x * along.x + along.y * along.y));
    const Point away = from - along * share;
    return std::sqrt(away.x * away.x + away.y * away.y);
}

std::vector<Point> pointsOf(const Layer& step, int mapHeight) {
    std::vector<Point> points;
    for (const auto& word : step.words()) {
        const Point point = parsePoint(word);
        points.push_back({point.x, mapHeight - point.y});
    }
    // Callers may count on at least one point; addBand reads the front of the line unchecked.
    if (points.empty()) throw std::runtime_error(step.kind() + " needs a point");
    return points;
}

void readHeading(Terrain& terrain, const Layer& step) {
    constexpr double LARGEST_SIDE = 16384;
    const auto size = step.numbers("size", {0, 0});
    // A missing size reads as 0x0 and so fails the smallest-side check too.
    if (step.kind() != "map" || std::min(size[0], size[1]) < MapGrid::BLOCK_SIZE ||
        std::max(size[0], size[1]) > LARGEST_SIDE) {
        throw std::runtime_error("a map starts with \"map <width>x<height> <theme>\"");
    }
    terrain.width = static_cast<int>(size[0]);
    terrain.height = static_cast<int>(size[1]);
    terrain.theme = &named(THEMES, step.word(0), "theme");
    for (const auto& [name, surface] : SURFACES) terrain.*surface.field = Field(terrain.width, terrain.height);
}

void readStep(Terrain& terrain, const Layer& step, const std::string& place) {
    const auto points = pointsOf(step, terrain.height);
    const auto& kind = step.kind();
    if (const auto surface = findIn(SURFACES, kind)) {
        (terrain.*surface->field).addBand(points, step.number("width", 120), surface->ragged);
    } else if (const auto region = findIn(REGIONS, kind)) {
        // Each region step gets a field of its own, so two steps of the same kind stay two
        // entries, whereas surface steps merge into one field.
        terrain.regions.emplace_back(*region, Field(terrain.width, terrain.height))
            .second.addBand(points, step.number("width", 400), 0);
    } else if (kind == "bridge") {
        const double length = step.number("length", 400), width = step.number("width", 160);
        for (const Point p : points) terrain.bridges.push_back({p.x - length / 2, p.y - width / 2, length, width});
    } else if (kind == "link") {
        if (points.size() != 2) throw std::runtime_error("a link has two ends");
        const auto whole = [](double value) { return static_cast<int>(value); };
        terrain.links.emplace_back(MapJumpLink{whole(points[0].x), terrain.height - whole(points[0].y),
                                               whole(points[1].x), terrain.height - whole(points[1].y)},
                                   place);
    } else {
        for (const Point p : points) terrain.props.push_back({&propNamed(kind), p});
    }
}

}  // namespace

Field::Field(int width, int height)
    : _columns(width / STEP + 2),
      _rows(height / STEP + 2),
      _values(static_cast<std::size_t>(_columns) * _rows, FAR_AWAY) {}

void Field::addBand(const std::vector<Point>& line, double width, double ragged) {
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const Point p{1.0 * column * STEP, 1.0 * row * STEP};
            // Starting from the first point as a segment of no length makes a single point a disc;
            // the loop then adds nothing.
            double distance = distanceToSegment(p, line.front(), line.front());
            for (std::size_t i = 1; i < line.size(); ++i)
                distance = std::min(distance, distanceToSegment(p, line[i - 1], line[i]));
            distance -= width / 2;
            float& value = _values[static_cast<std::size_t>(row) * _columns + column];
            // Skips the noise where even the deepest inward wander could not lower the value. This
            // holds while `wander` is at least -1, which needs noise of 0 or more. Taking the
            // minimum below joins the bands.
            if (distance - ragged >= value) continue;
            const double wander = 1.5 * noise(p.x / 190, p.y / 190) + 0.5 * noise(p.x / 45, p.y / 45) - 1;
            value = std::min(value, static_cast<float>(distance + ragged * wander));
        }
    }
}

void Field::fillWithNoise(double grain) {
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            // Stretching y by 1.5 makes the patches wider than they are high. This overwrites the
            // samples, so the field no longer holds distances.
            const double x = column * STEP / grain, y = row * STEP * 1.5 / grain;
            _values[static_cast<std::size_t>(row) * _columns + column] =
                static_cast<float>(0.6 * noise(x, y) + 0.25 * noise(x * 3.7, y * 3.7) + 0.15 * noise(x * 13, y * 13));
        }
    }
}

double Field::at(Point p) const {
    // Stopping just short of the last sample leaves a right and a lower neighbour to read: with 14
    // columns, x ends at 12.999 and blends 12 with 13. Points outside take the edge's values. The
    // field must have been given a size.
    const double x = std::clamp(p.x / STEP, 0.0, _columns - 1.001), y = std::clamp(p.y / STEP, 0.0, _rows - 1.001);
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const float* upper = &_values[static_cast<std::size_t>(row) * _columns + column];
    const float* lower = upper + _columns;
    const double top = upper[0] + (upper[1] - upper[0]) * (x - column);
    const double bottom = lower[0] + (lower[1] - lower[0]) * (x - column);
    return top + (bottom - top) * (y - row);
}

Terrain parseTerrain(std::string_view source, std::string_view fileName) {
    Terrain terrain;
    for (const Recipe& line : parseSteps(source, fileName)) {
        following(line, [&] {
            // The theme stays null until the heading is read, so it tells which of the two readers
            // gets the step.
            for (const Layer& step : line.layers)
                terrain.theme ? readStep(terrain, step, line.place) : readHeading(terrain, step);
        });
    }
    if (!terrain.theme) throw std::runtime_error(std::string(fileName) + ": the map is empty");
    return terrain;
}

}  // namespace art
