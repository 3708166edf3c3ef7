// Painted backgrounds: a misty mountain landscape in several moods, and a patterned wall.
#include "art/paint/Painter.h"

namespace art {
namespace {

// Paints whole backgrounds from a few colours and seeded chance. A backdrop looks up its mood,
// then paints from far to near: sky, five ranges of peaks with a pagoda and pines, drifting lights
// and a dimming veil, each covering what lies behind it. One Dice is handed by reference through
// all these steps, so adding, dropping or reordering a roll changes everything painted after it.
// The wall uses no chance and repeats rows of arcs over a vignette.
struct Mood {
    Color zenith, horizon, land, light;
    bool starry = false;
};

// The colours are given by position: zenith, horizon, land, light. A mood that leaves out the last
// value has no stars.
const Names<Mood> MOODS{
    {"dawn", {rgb(0x3d7f92), rgb(0xf7e3b5), rgb(0x0f3238), rgb(0xfff3cf)}},
    {"day", {rgb(0x5aa5d6), rgb(0xe2f3e6), rgb(0x1d5442), rgb(0xfffbe6)}},
    {"dusk", {rgb(0x35305e), rgb(0xf3a56e), rgb(0x1f1730), rgb(0xffdca0)}},
    {"night", {rgb(0x0a1428), rgb(0x356b7c), rgb(0x06101a), rgb(0xe6f3ee), true}},
    {"jade", {rgb(0x0d1c24), rgb(0x3c7a6c), rgb(0x08141a), rgb(0xdfeccb), true}},
    {"fire", {rgb(0x2a0f16), rgb(0xe2703a), rgb(0x190a0e), rgb(0xffd27a)}},
    {"ice", {rgb(0x2d5590), rgb(0xdff2fb), rgb(0x27486e), rgb(0xffffff)}},
    {"storm", {rgb(0x15122e), rgb(0x7a62b8), rgb(0x0e0b1e), rgb(0xe4dbff), true}},
    {"blossom", {rgb(0x8c6fb4), rgb(0xfde0dd), rgb(0x47284e), rgb(0xfff6ea)}},
    {"paper", {rgb(0xe6d5ae), rgb(0xf5ecd3), rgb(0x8f8a6c), rgb(0xe9b99a)}},
};

void drawPine(Canvas& canvas, Point foot, double height, Color color) {
    for (int tier = 0; tier < 5; ++tier) {
        // From the lowest tier to the top the half width falls from 0.27 to 0.09 of the height.
        // The tiers rise by 0.16 but are 0.3 high, so they overlap and no sky shows between them.
        const double half = height * (0.27 - tier * 0.045);
        const Point base = foot - Point{0, height * (0.08 + tier * 0.16)};
        canvas.move(base - Point{half, 0}).curve(base - Point{half * 0.2, height * 0.1}, base - Point{0, height * 0.3});
        canvas.curve(base + Point{half * 0.2, -height * 0.1}, base + Point{half, 0}).close();
    }
    canvas.fill(color)
        .move(foot + Point{0, height * 0.1})
        .line(foot - Point{0, height * 0.3})
        .stroke(color, height * 0.05);
}

/// A silhouette without lit windows, which would read as marks beside the texts that windows lay over it.
void drawPagoda(Canvas& canvas, Point foot, double height, Color color) {
    constexpr int STOREYS = 5;
    const double step = height / (STOREYS + 0.5);
    // A base that fades out downwards blends the foot into the slope below it.
    canvas.rect({foot.x - height * 0.19, foot.y - 1, height * 0.38, height * 0.4})
        .fill(Brush::linear(foot, foot + Point{0, height * 0.4}, {color, color.alpha(0)}));
    for (int i = 0; i < STOREYS; ++i) {
        const double half = height * (0.15 - i * 0.02);
        const Point top = foot - Point{0, step * (i + 1)};
        // The extra unit of height overlaps the storey below and hides the seam.
        canvas.rect({top.x - half, top.y, 2 * half, step + 1}).fill(color);
        canvas.move(top + Point{-half * 2, step * 0.05})
            .curve(top + Point{-half, step * 0.2}, top - Point{0, step * 0.5});
        canvas.curve(top + Point{half, step * 0.2}, top + Point{half * 2, step * 0.05});
        canvas.curve(top + Point{0, step * 0.75}, top + Point{-half * 2, step * 0.05}).fill(color);
    }
    canvas.move(foot - Point{0, height * 0.9}).line(foot - Point{0, height * 1.12}).stroke(color, height * 0.015);
}

void drawSky(Canvas& canvas, Box box, const Mood& mood, bool hasSun, Dice& dice) {
    canvas.rect(box).fill(
        Brush::vertical(box.part(0, 0, 1, 0.68), {mood.zenith, mood.zenith.mix(mood.horizon, 0.4), mood.horizon}));
    for (int i = 0; mood.starry && i < 140; ++i) {
        const Point at = dice.within(box.part(0, 0, 1, 0.5));
        canvas.circle(at, dice.roll(0.4, 1.3)).fill(mood.light.alpha(0.6));
    }
    // The place is rolled even without a sun, so switching the sun off leaves the clouds and
    // mountains where they were.
    const Point sun = box.at(dice.roll(0.62, 0.82), 0.27);
    if (hasSun)
        canvas.glow(sun, box.h * 0.5, mood.light.alpha(0.4)).circle(sun, box.h * 0.075).fill(mood.light.alpha(0.92));
    for (int i = 0; i < 14; ++i) {
        const Canvas::Scope scope(canvas);
        // The sideways stretch turns a round glow into a flat streak of cloud; the scope keeps it
        // from adding up over the loop.
        canvas.translate(dice.within(box.part(0, 0.08, 1, 0.42))).scale(dice.roll(5, 10), 1);
        canvas.glow({}, box.h * dice.roll(0.02, 0.045), mood.horizon.light(0.3).alpha(0.3));
    }
}

/// One range of peaks; `near` runs from 0 at the horizon to 1 in front.
void drawRange(Canvas& canvas, Box box, const Mood& mood, double near, bool pagoda, Dice& dice) {
    // The foot of a range sinks from 0.62 of the box height at the horizon to 1.04 in front, just
    // below the picture.
    const double base = box.y + box.h * (0.62 + near * 0.42);
    const double offset = dice.roll(0, 500);
    const auto ridge = [&](double x) {
        // Distance is measured in box heights, so a wider box shows more peaks rather than wider
        // ones. A box of 1280 by 720 spans about 10.7 noise units at the horizon and 4.4 in front,
        // where the hills are broader.
        const double u = (x - box.x) / box.h * (6 - near * 3.5) + offset;
        // Peaks are lowered to 0.45 in the middle and keep full height at both sides, which opens
        // a valley.
        const double valley = 0.45 + 1.1 * std::abs((x - box.x) / box.w - 0.5);
        const double peak =
            std::pow(noise(u, 0), 1.5) + 0.2 * noise(u * 3.1, 7) + 0.06 * noise(u * 9, 3) + 0.02 * noise(u * 27, 5);
        return Point{x, base - box.h * (0.42 - near * 0.14) * peak * valley};
    };
    const Color color = mood.horizon.mix(mood.zenith, 0.45).mix(mood.land, 0.08 + near * 0.92);
    // Mist is strongest at the horizon and gone at near = 1, where both colours are the same.
    const Color mist = color.mix(mood.horizon, 0.75 * (1 - near * near));
    canvas.move(box.at(0, 1));
    Point summit = ridge(box.x + box.w * 0.1);
    // Running up to 2 past the right edge lets the last step of the ridge reach it.
    for (double x = box.x; x < box.right() + 2; x += 2) {
        canvas.line(ridge(x));
        // The highest point between 8 and 30 percent of the width carries the pagoda; a smaller y
        // is higher.
        if (x > box.x + box.w * 0.08 && x < box.x + box.w * 0.3 && ridge(x).y < summit.y) summit = ridge(x);
    }
    canvas.line(box.at(1, 1))
        .fill(Brush::linear({0, base - box.h * 0.22}, {0, base + box.h * 0.03}, {color, color.mix(mist, 0.3), mist}));
    if (pagoda) drawPagoda(canvas, summit + Point{0, 4}, box.h * 0.17, color);
    // With five ranges, only the two nearest, at 0.75 and 1, grow pines.
    for (int i = 0; near > 0.6 && i < 26; ++i) {
        const Point foot = ridge(box.x + box.w * dice.roll());
        const Color shade = color.mix(mist, 0.5 * ramp(foot.y, base - box.h * 0.22, base + box.h * 0.03));
        drawPine(canvas, foot + Point{0, 4}, box.h * dice.roll(0.04, 0.1) * near * near, shade);
    }
}

void paintBackdrop(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    constexpr int RANGES = 5;
    const Mood& mood = named(MOODS, layer.word(0, "dawn"), "mood");
    Dice dice(layer.integer("seed", 1));
    canvas.rect(box, layer.number("radius", 0)).clip();
    drawSky(canvas, box, mood, layer.number("sun", 1) != 0, dice);
    // The pagoda stands on the middle range, so the two nearer ones can cover its foot.
    for (int i = 0; i < RANGES; ++i) drawRange(canvas, box, mood, i / (RANGES - 1.0), i == 2, dice);
    for (int i = 0; i < 24; ++i) {
        const Point at = dice.within(box.part(0, 0.45, 1, 0.55));
        canvas.glow(at, dice.roll(2, 6), mood.light.alpha(0.5));
    }
    canvas.rect(box).fill(INK.alpha(layer.number("dim", 0)));
}

/// Overlapping fish-scale waves in a vignette.
void paintWall(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    constexpr double STEP = 56;
    const Color color = parseColor(layer.word(0, "jade"));
    canvas.rect(box, layer.number("radius", 0)).clip();
    canvas.rect(box).fill(Brush::radial(box.at(0.5, 0.4), std::max(box.w, box.h) * 0.65,
                                        {color.dark(0.2), color.dark(0.55), color.dark(0.8)}));
    // Rows lie 28 apart and odd ones are shifted by 28, half a step, so each scale sits between
    // two of the row above. Both loops run almost a step past the box to fill its edges.
    for (int row = 0; row * STEP / 2 < box.h + STEP; ++row) {
        for (double x = row % 2 * STEP / 2; x < box.w + STEP; x += STEP) {
            const Point center{box.x + x, box.y + row * STEP / 2};
            for (const double radius : {STEP * 0.5, STEP * 0.34, STEP * 0.18}) {
                // Moving to the start of the arc first prevents a line from the end of the
                // previous one.
                canvas.move(center - Point{radius, 0}).arc(center, radius, PI, TURN);
            }
        }
        canvas.stroke(color.light(0.5).alpha(0.06), 1.2);
    }
}

}  // namespace

Names<Kind> sceneryKinds() {
    return {{"backdrop", {paintBackdrop, {1280, 720}}},
            {"worldmap", {paintWorldMap, {960, 560}}},
            {"wall", {paintWall, {512, 288}}}};
}

}  // namespace art
