// The pieces that windows are made of: panels, buttons, tabs, cells and bars.
#include "art/paint/Painter.h"

namespace art {
namespace {

// Paints the parts of a window, each from a Stage that carries the canvas, the layer's settings
// and the box to fill. A painter reads its colours, sizes and flags from the layer, then lays
// shapes from back to front, so the order of its calls decides what stays visible. Buttons and
// tabs share one enamel body, while panels, rims, cells and selections share the inward shading.
// The painters have no linkage outside this unit and are reached by name through the table at the
// end.
constexpr Color CONTOUR = rgb(0x070c11);

/// Darkens the inside of a box towards its edges.
void shadeInwards(Canvas& canvas, Box box, double radius, Color color, int depth) {
    // Rings one unit wide lie side by side, centred half a unit in, and fade with the square of
    // the strength. With depth 8 the alpha factor is 1 at the edge, 0.25 at i = 4 and 1/64 at i =
    // 7. A depth of 0 draws nothing and never reaches the division.
    for (int i = 0; i < depth; ++i) {
        const double strength = 1 - static_cast<double>(i) / depth;
        // The radius shrinks with the inset to keep the corners concentric, so depth should not
        // exceed the radius by more than one.
        canvas.rect(box.inset(i + 0.5), radius - i).stroke(color.alpha(strength * strength), 1);
    }
}

/// A key-fret scroll in each corner.
void drawCorners(Canvas& canvas, Box box, Color color, double size) {
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Canvas::Scope scope(canvas);
        const double unit = size / 24;
        // The scale is positive at corner 0 and negative at corner 1, which mirrors the drawing so
        // that growing coordinates lead into the box from all four corners. The fret is laid out
        // on a grid of 24, so a size of 12 gives half a unit per step.
        canvas.translate(box.at(corner.x, corner.y)).scale((1 - 2 * corner.x) * unit, (1 - 2 * corner.y) * unit);
        // The wide dark pass comes first and remains visible as an edge on both sides of the
        // narrow bright one.
        for (const auto& [brush, width] : {std::pair{color.dark(0.75).alpha(0.6), 3.6}, {color.light(0.2), 1.7}}) {
            // The path reads the same with x and y swapped, so it meets both sides of the corner
            // alike.
            canvas.move({24, 1}).line({7, 1}).line({7, 12}).line({12, 12}).line({12, 7}).line({1, 7}).line({1, 24});
            canvas.stroke(brush, width);
        }
        canvas.star({2, 2}, 3.4, 2.2, 4).fill(color.light(0.5));
    }
}

void paintPanel(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const double radius = layer.number("radius", 8);
    const double width = layer.number("width", 1.5);
    const Color trim = layer.color("trim", "gold/0.45");
    const Box face = box.inset(1);
    canvas.rect(face, radius).fill(Brush::vertical(box, layer.colors("fill", "#1f313d,#16232d")));
    shadeInwards(canvas, face, radius, layer.color("shade", "none"), layer.integer("depth", 8));
    // Only a trim of at least 2 gets a contour. It is 2 wider than the trim and shows 1 unit on
    // either side; the outer unit fills the gap that the inset of the face left. Its alpha follows
    // the trim's, so a trim at 0.5 has a contour at 0.4 and a faint trim keeps no hard edge.
    if (width >= 2)
        canvas.rect(face.inset(width / 2), radius - width / 2).stroke(CONTOUR.alpha(trim.a * 0.8), width + 2);
    canvas.rect(face.inset(width / 2), radius - width / 2).stroke(width >= 2 ? metal(box, trim) : Brush(trim), width);
    if (const double corners = layer.number("corners", 0); corners > 0) {
        // With frets of size 24 this line runs exactly under their outer strokes, which lie 1 unit
        // inside the box inset by width + 3.5. Change the two insets together.
        canvas.rect(face.inset(width + 4.5), 2).stroke(trim.alpha(0.28), 1);
        drawCorners(canvas, face.inset(width + 3.5), trim, corners);
    }
}

// The rim is painted as a full plate and the face laid over it, so the rim is what the inset of
// 2.5 leaves uncovered. The radii shrink along with the insets.
void drawEnamel(Canvas& canvas, Box box, double radius, Color color, Color rim, bool pressed) {
    canvas.rect(box, radius).outlined(metal(box, rim), CONTOUR.alpha(0.75), 1);
    const Box face = box.inset(2.5);
    // A raised face is lit from above; a pressed one is darkest at the top, as if shaded by its
    // rim, and returns before the gloss is added.
    const auto shades = pressed ? std::vector{color.dark(0.4), color.dark(0.22), color.dark(0.12)}
                                : std::vector{color.light(0.35), color.light(0.04), color.dark(0.2)};
    canvas.rect(face, radius - 2).outlined(Brush::vertical(face, shades), color.dark(0.6).alpha(0.7), 0.7);
    if (pressed) return;
    canvas.rect(face.inset(1), radius - 3).stroke(Brush::vertical(face, {WHITE.alpha(0.45), WHITE.alpha(0.03)}), 1);
    canvas.rect(face.inset(1).part(0, 0, 1, 0.46), radius - 3).fill(WHITE.alpha(0.09));
}

void paintButton(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(0, "gold"));
    const Color rim = layer.color("trim", "gold");
    const double radius = layer.number("radius", 10);
    // The body stops 3.5 above the bottom of the box to leave room for the shadow, which is the
    // same shape 3 lower. In a box 52 high the body ends at 48.5 and the shadow at 51.5.
    const Box body{box.x + 1.5, box.y + 1.5, box.w - 3, box.h - 5};
    canvas.rect({body.x, body.y + 3, body.w, body.h}, radius).fill(BLACK.alpha(0.3));
    drawEnamel(canvas, body, radius, color, rim, layer.flag("down"));
}

void paintTab(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    // The side that joins the page runs out of the picture: the bottom, or with `side` 1 the right, -1 the left.
    // A tab that stands free of its page, as in a column at the screen's edge, says `whole` and is rounded all round.
    constexpr double OVERHANG = 14;
    Box body = box.inset(1.5);
    const double side = layer.number("side", 0);
    if (!layer.flag("whole")) {
        (side != 0 ? body.w : body.h) += OVERHANG;
        // Moving the body left by the same amount puts the extra width beyond the left edge and
        // keeps the right edge where it was.
        if (side < 0) body.x -= OVERHANG;
    }
    const Canvas::Scope scope(canvas);
    canvas.rect(box).clip();
    drawEnamel(canvas, body, 11, parseColor(layer.word(0, "slate")), layer.color("trim", "gold"), false);
}

void paintRound(const Stage& stage) {
    const Color color = parseColor(stage.layer.word(0, "jade"));
    drawDisc(stage.canvas, stage.box, stage.layer.flag("down") ? color.dark(0.35) : color,
             stage.layer.color("trim", "gold"));
}

void paintRim(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(0, "gold"));
    const double radius = layer.number("radius", 8);
    const Box edge = box.inset(2.5);
    // The shading goes first because the two strokes below cover its outermost rings. The dark
    // stroke of 4.4 leaves 1 unit visible on each side of the 2.4 one, and at an inset of 2.5 it
    // still fits inside the box.
    shadeInwards(canvas, edge, radius, color.alpha(0.5), layer.integer("depth", 7));
    canvas.rect(edge, radius).stroke(CONTOUR.alpha(0.8), 4.4);
    canvas.rect(edge, radius).stroke(Brush::vertical(box, {color.light(0.5), color, color.dark(0.15)}), 2.4);
}

void paintCell(const Stage& stage) {
    const Color color = parseColor(stage.layer.word(0, "gold"));
    const auto shades = {color.mix(INK, 0.3), color.mix(INK, 0.62), color.mix(INK, 0.85)};
    // The inset and the default radius must match those in paintRim, which draws its frame on this
    // edge from the same layer.
    stage.canvas.rect(stage.box.inset(2.5), stage.layer.number("radius", 8))
        .fill(Brush::radial(stage.box.at(0.5, 0.55), stage.box.side() * 0.72, shades));
    paintRim(stage);
}

void paintSelection(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(0, "#ffe08a"));
    const double radius = layer.number("radius", 9);
    // Strokes of width 8, 6, 4 and 2 pile up into a glow. An opaque colour covers about 0.43 on
    // the line, where all four overlap, and 0.13 at the rim of the glow. The widest reaches 4
    // outwards, just to the edge of the box.
    for (int spread = 4; spread >= 1; --spread) canvas.rect(box.inset(4), radius).stroke(color.alpha(0.13), 2 * spread);
    shadeInwards(canvas, box.inset(4), radius, color.alpha(0.4), 9);
    canvas.rect(box.inset(4), radius).stroke(color.light(0.4), 2);
}

void paintBar(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(0, "green"));
    const Box body = box.inset(layer.number("margin", 2));
    const double radius = layer.number("radius", 6);
    canvas.rect(body, radius).fill(Brush::vertical(body, {color.light(0.45), color, color.dark(0.3)}));
    canvas.rect(body.inset(1).part(0, 0, 1, 0.4), radius).fill(WHITE.alpha(0.18));
}

/// A band with pointed ends, for titles.
void paintPlaque(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(0, "jade"));
    const Color trim = layer.color("trim", "gold");
    const auto outline = [&](Box b) -> Canvas& {
        // The pointed ends take 1.3 tips each, so a band must be wider than 1.3 times its height
        // for the straight edges to run forwards. A band 48 high has a tip of 24 and ends 31.2
        // long.
        const double tip = b.h * 0.5, middle = b.center().y;
        stage.canvas.move({b.x, middle})
            .curve({b.x + tip * 0.6, middle - tip * 0.2}, {b.x + tip * 0.3, b.y}, {b.x + tip * 1.3, b.y});
        stage.canvas.line({b.right() - tip * 1.3, b.y});
        stage.canvas.curve({b.right() - tip * 0.3, b.y}, {b.right() - tip * 0.6, middle - tip * 0.2},
                           {b.right(), middle});
        stage.canvas.curve({b.right() - tip * 0.6, middle + tip * 0.2}, {b.right() - tip * 0.3, b.bottom()},
                           {b.right() - tip * 1.3, b.bottom()});
        stage.canvas.line({b.x + tip * 1.3, b.bottom()});
        return stage.canvas.curve({b.x + tip * 0.3, b.bottom()}, {b.x + tip * 0.6, middle + tip * 0.2}, {b.x, middle})
            .close();
    };
    const Box body = box.inset(2);
    outline(body).outlined(metal(box, trim), CONTOUR.alpha(0.8), 1);
    // The inset is twice as large sideways as up and down, so that the metal border also shows
    // along the slanted ends.
    outline({body.x + 5, body.y + 2.5, body.w - 10, body.h - 5})
        .outlined(Brush::vertical(box, {color.light(0.12), color.dark(0.25), color.dark(0.55)}), trim.dark(0.7), 0.6);
    outline({body.x + 12, body.y + 6, body.w - 24, body.h - 12}).stroke(trim.alpha(0.25), 1);
    for (const double x : {box.x + box.h * 0.62, box.right() - box.h * 0.62}) {
        canvas.star({x, box.center().y}, box.h * 0.12, box.h * 0.05, 4).fill(trim.light(0.3));
    }
}

/// A band that fades out to both sides.
void paintRibbon(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const auto faded = [&](Color c) {
        // The brush spans the whole box for the band and its trim lines alike, so they fade out
        // together.
        return Brush::horizontal(stage.box, {c.alpha(0), c.alpha(0.9), c, c.alpha(0.9), c.alpha(0)});
    };
    canvas.rect(box).fill(faded(parseColor(layer.word(0, "jade"))));
    canvas.rect({box.x, box.y, box.w, 1})
        .rect({box.x, box.bottom() - 1, box.w, 1})
        .fill(faded(layer.color("trim", "gold")));
}

void paintFill(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    std::vector<Color> colors;
    // The names run from top to bottom, or from left to right with `across`: "gold,jade" starts in
    // gold and ends in jade.
    for (const auto& name : split(layer.word(0), ',')) colors.push_back(parseColor(name));
    canvas.rect(box, layer.number("radius", 0));
    canvas.fill(layer.flag("across") ? Brush::horizontal(box, colors) : Brush::vertical(box, colors));
}

/// A speech bubble with its tail at the bottom left, or at the bottom right with tail=right. `drop` is the room that
/// the tail takes below the body.
void paintBubble(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    constexpr double MARGIN = 2;
    const Color color = parseColor(layer.word(0, "parchment"));
    const double drop = layer.number("drop", 10);
    // In a box 72 high with a drop of 10 the body runs from 2 to 62 and the tail's tip lies at 70,
    // which keeps the margin below it too.
    const Box body{box.x + MARGIN, box.y + MARGIN, box.w - 2 * MARGIN, box.h - MARGIN - drop};
    const bool isOnRight = layer.text("tail", "left") == "right";
    // The tail's corners, from its corner of the body inwards.
    const double toward = isOnRight ? -1 : 1;
    const Point corner = body.at(isOnRight ? 1 : 0, 1);
    // The tail starts 12 from the corner, past the rounding of 10, and 2 above the body's lower
    // edge, so that it overlaps the body without a gap.
    canvas.rect(body, 10).polygon({corner + Point{12 * toward, -MARGIN}, corner + Point{25 * toward, -MARGIN},
                                   corner + Point{14 * toward, drop - MARGIN}});
    canvas.outlined(Brush::vertical(box, {color.light(0.15), color}), layer.color("trim", "brown"), 1.5);
}

}  // namespace

Names<Kind> panelKinds() {
    return {
        {"panel", {paintPanel, {96, 96}, 16}},
        {"button", {paintButton, {132, 52}, 16}},
        {"tab", {paintTab, {120, 48}, 16}},
        {"round", {paintRound, {56, 56}}},
        {"rim", {paintRim, {84, 84}, 14}},
        {"cell", {paintCell, {84, 84}, 14}},
        {"selection", {paintSelection, {84, 84}, 18}},
        {"bar", {paintBar, {64, 20}, 8}},
        {"plaque", {paintPlaque, {280, 52}}},
        {"ribbon", {paintRibbon, {280, 34}}},
        {"fill", {paintFill, {16, 16}, 8}},
        {"bubble", {paintBubble, {96, 72}, 28}},
        {"blank", {[](const Stage&) {}, {16, 16}}},
    };
}

}  // namespace art
