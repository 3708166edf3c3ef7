// An old chart of the world: land around the points that the recipe lists, joined by a dotted way.
#include "art/map/Terrain.h"
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color CHART_INK = rgb(0x5a4426);

// `coast` is the distance to the shore, negative on land. The two contours are faint lines centred
// 7 and 15 out at sea, gone 1 away from there. The shoreline is full ink up to 0.4 either side and
// fades out at 1.4.
Color chartColorAt(double coast, double patch) {
    const Color paper = PARCHMENT.dark(0.1 * patch);
    const Color sea = paper.mix(rgb(0x5f9f9c), 0.35 + 0.3 * ramp(coast, 0, 45));
    const double contours = clamp01(1 - std::abs(coast - 7)) * 0.3 + clamp01(1 - std::abs(coast - 15)) * 0.15;
    const Color land = paper.mix(rgb(0x8fae68), ramp(-coast, 4, 30) * ramp(patch, 0.25, 0.7) * 0.8);
    return (coast < 0 ? land : sea.mix(CHART_INK, contours)).mix(CHART_INK, clamp01(1.4 - std::abs(coast)));
}

void drawPeak(Canvas& c, Point foot, double size) {
    const Point top = foot - Point{0, size * 1.3};
    c.polygon({foot - Point{size, 0}, top, foot + Point{size, 0}}).fill(PARCHMENT.dark(0.05));
    c.polygon({foot + Point{size * 0.15, 0}, top, foot + Point{size, 0}}).fill(CHART_INK.alpha(0.35));
    c.move(foot - Point{size, 0}).line(top).line(foot + Point{size, 0}).stroke(CHART_INK, 1.2);
}

}  // namespace

void paintWorldMap(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    Canvas chart(static_cast<int>(box.w), static_cast<int>(box.h));
    Field land(chart.width(), chart.height()), patches = land;
    std::vector<Point> regions;
    // These points are already in picture coordinates, so y is not flipped as it is for a map.
    for (const auto& word : layer.words()) regions.push_back(parsePoint(word));
    // One band per point gives separate round lands of radius 87.5 before the ragged edge; a
    // single call would join them into a strip.
    for (const Point region : regions) land.addBand({region}, 175, 30);
    patches.fillWithNoise(110);
    auto* pixel = chart.pixels().data();
    // The pixel pointer only moves forward, so the rows have to be the outer loop.
    for (double y = 0; y < chart.height(); ++y) {
        for (double x = 0; x < chart.width(); ++x) {
            *pixel++ = opaquePixel(chartColorAt(land.at({x, y}) + 60 * (patches.at({x, y}) - 0.5), patches.at({x, y})));
        }
    }
    Dice dice(2);
    // Going down the picture lets nearer peaks cover those behind, and the fixed seed repeats them
    // in each bake.
    for (double y = 0; y < box.h; y += 1.2) {
        const Point p{dice.roll(0, box.w), y};
        if (land.at(p) < -22 && land.at(p) > -52) drawPeak(chart, p, dice.roll(8, 15));
    }
    for (std::size_t i = 1; i < regions.size(); ++i) {
        // Running from 0.15 to below 0.9 keeps the dots clear of both ends. They gather in one
        // path, filled after the loop.
        for (double t = 0.15; t < 0.9; t += 0.07) chart.circle(regions[i - 1] + (regions[i] - regions[i - 1]) * t, 1.8);
    }
    chart.fill(rgb(0x9c2b2e).alpha(0.8));
    const Point rose = chart.box().at(0.93, 0.87);
    chart.circle(rose, 27)
        .stroke(CHART_INK, 1.2)
        .star(rose, 24, 6, 4, PI / 4)
        .fill(CHART_INK)
        .star(rose, 40, 9, 4)
        .outlined(PARCHMENT, CHART_INK, 1.2);
    chart.rect(chart.box().inset(2)).stroke(CHART_INK, 4).rect(chart.box().inset(9)).stroke(CHART_INK.alpha(0.6), 1);
    canvas.draw(chart, box.at(0, 0));
}

}  // namespace art
