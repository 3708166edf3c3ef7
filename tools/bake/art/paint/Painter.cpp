/*
 * Turns a recipe into a picture and holds the shading helpers that painters share. paintRecipe
 * sizes the canvas from the first layer, then paints the layers in order, later ones over earlier.
 * For a layer, paintLayer finds its box, sets position, motion and rotation on a scratch canvas,
 * lets the kind found by kindOf paint there, and lays the result on the picture. The scratch
 * canvas lets erasing, greying and silhouettes touch that layer alone.
 */
#include "art/paint/Painter.h"

namespace art {
namespace {

/// Moves the canvas, whose origin is the layer's centre, and answers the layer's opacity.
using Motion = double (*)(Canvas&, Box, double time);

const Names<Motion> MOTIONS{
    {"none", [](Canvas&, Box, double) { return 1.0; }},
    {"bob", [](Canvas& c, Box box, double t) { return c.translate({0, wave(t) * box.h * 0.04}), 1.0; }},
    {"spin", [](Canvas& c, Box, double t) { return c.rotate(t * TURN), 1.0; }},
    {"pulse", [](Canvas& c, Box, double t) { return c.scale(0.95 + wave(t) * 0.05, 0.95 + wave(t) * 0.05), 1.0; }},
    {"blink", [](Canvas&, Box, double t) { return 0.65 + 0.35 * wave(t); }},
    {"sway",
     [](Canvas& c, Box box, double t) {
         // The origin goes to the middle of the foot for the turn and back again, so the foot
         // stays put while the top swings.
         c.translate({0, box.h / 2}).rotate(wave(t) * 0.06).translate({0, -box.h / 2});
         return 1.0;
     }},
    {"pop",
     [](Canvas& c, Box, double t) {
         c.scale(0.3 + 0.7 * easeOut(t * 3), 0.3 + 0.7 * easeOut(t * 3));
         return 1 - ramp(t, 0.7, 1.05);
     }},
    {"rise",
     [](Canvas& c, Box box, double t) {
         // From 0.2 of the height below its place at t = 0, through it at 0.5, to 0.2 above at 1.
         c.translate({0, (0.2 - 0.4 * t) * box.h});
         return ramp(t, -0.1, 0.2) * (1 - ramp(t, 0.7, 1.05));
     }},
    {"fall",
     [](Canvas& c, Box box, double t) {
         // Starts a full height above its place and lands at t = 0.4, where t * 2.5 reaches 1; the
         // clamp then holds it there.
         c.translate({0, -box.h * (1 - clamp01(t * 2.5))});
         return 1 - ramp(t, 0.6, 1);
     }},
};

// Scale grows the box about its centre: in a 200 by 100 picture, at {0.25, 0.5}, size {40, 20} and
// scale 2 give an 80 by 40 box with its corner at (10, 30).
Box boxOf(const Layer& layer, Box whole) {
    const auto at = layer.numbers("at", {0.5, 0.5});
    const auto size = layer.numbers("size", {whole.w, whole.h});
    const double scale = layer.number("scale", 1);
    const Point extent{size[0] * scale, size[1] * scale};
    const Point corner = whole.at(at[0], at[1]) - extent * 0.5;
    return {corner.x, corner.y, extent.x, extent.y};
}

/// Breaks a layer's picture as a fragment is broken from the thing it makes: its lower right corner is gone along a
/// jagged edge, which catches the light over a dark line of the break.
void breakIntoShard(Canvas& own, Box box) {
    // Fractions of the box. Both ends lie at 1.1, outside it, so the break runs clean off the
    // right and lower sides.
    constexpr Point EDGE[] = {{1.1, 0.3},   {0.98, 0.3},  {0.84, 0.45}, {0.93, 0.58}, {0.72, 0.7},
                              {0.79, 0.86}, {0.57, 0.85}, {0.47, 0.98}, {0.47, 1.1}};
    constexpr Point BEYOND{1.1, 1.1};
    cairo_t* context = own.context();
    const auto addEdge = [&] {
        own.move(box.at(EDGE[0].x, EDGE[0].y));
        for (const Point corner : EDGE) own.line(box.at(corner.x, corner.y));
    };
    // DEST_OUT erases what the fill covers, whatever its colour.
    cairo_set_operator(context, CAIRO_OPERATOR_DEST_OUT);
    addEdge();
    own.line(box.at(BEYOND.x, BEYOND.y)).close().fill(BLACK);
    // ATOP paints only where the picture remains, so just the inner half of either stroke shows;
    // the wide dark one goes first to leave a rim beside the light one.
    cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
    addEdge();
    own.stroke(INK.alpha(0.75), box.side() * 0.08);
    addEdge();
    own.stroke(rgb(0xfff4d0), box.side() * 0.035);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

void paintLayer(Canvas& picture, const Layer& layer, double time, double angle) {
    const Box box = boxOf(layer, picture.box());
    Canvas own(picture.width(), picture.height());
    own.translate(picture.box().center()).rotate(angle).translate(box.center() - picture.box().center());
    const double moment = layer.number("time", time);
    // The motion also moves the canvas, so it must run here, with the origin at the layer's centre
    // and before the layer's own rotation and flip.
    const double opacity =
        layer.number("alpha", 1) * named(MOTIONS, layer.text("motion", "none"), "motion")(own, box, moment);
    // Moving the origin back lets the painter draw at the box's place in the picture.
    own.rotate(layer.number("rotate", 0) * PI / 180).scale(layer.flag("flip") ? -1 : 1, 1).translate(box.center() * -1);
    {
        // Undoes the painter's changes of state, so that the shard's edge falls in the same box.
        const Canvas::Scope scope(own);
        kindOf(layer).paint({own, layer, box, moment});
    }
    if (layer.flag("shard")) breakIntoShard(own, box);

    if (layer.flag("grey")) own.desaturate();
    // Halo and shadow go down before the layer to lie beneath it. The shadow's offset is in the
    // picture's axes, so it falls straight down however the layer is turned.
    if (layer.has("halo")) picture.draw(own.silhouette(layer.color("halo", "").alpha(1.6), 6), {}, opacity);
    if (layer.flag("shadow")) picture.draw(own.silhouette(BLACK.alpha(0.6), 2), {0, 2}, opacity);
    picture.draw(own, {}, opacity);
}

}  // namespace

const Kind& kindOf(const Layer& layer) {
    static const Names<Kind> KINDS = [] {
        Names<Kind> all;
        for (auto family : {panelKinds(), iconKinds(), sceneryKinds(), effectKinds(), figureKinds()}) all.merge(family);
        return all;
    }();
    return named(KINDS, layer.kind(), "kind");
}

// A size in the recipe wins over the kind's measure, and that over its fixed size. Needs at least
// one layer.
Box pictureBox(const Recipe& recipe) {
    const Layer& first = recipe.layers.front();
    const Kind& kind = kindOf(first);
    const Point natural = kind.measure ? kind.measure(first) : kind.size;
    const auto size = first.numbers("size", {std::ceil(natural.x), std::ceil(natural.y)});
    if (size[0] < 1 || size[1] < 1) throw std::runtime_error("the picture has no size");
    return {0, 0, size[0], size[1]};
}

Canvas paintRecipe(const Recipe& recipe, double time, double angle) {
    const Box box = pictureBox(recipe);
    // The cast drops fractions, 64.5 becoming 64; pictureBox has ruled out sizes below 1.
    Canvas picture(static_cast<int>(box.w), static_cast<int>(box.h));
    for (const Layer& layer : recipe.layers) paintLayer(picture, layer, time, angle);
    return picture;
}

Brush metal(Box box, Color color) {
    return Brush::vertical(box, {color.light(0.6), color, color.dark(0.3), color.light(0.1)});
}

bool drawFitted(const Names<SquarePicture>& pictures, std::string_view name, Canvas& canvas, Box box) {
    constexpr double SIDE = 100;
    const auto found = pictures.find(name);
    if (found == pictures.end()) return false;
    const double scale = box.side() / SIDE;
    const Canvas::Scope scope(canvas);
    canvas.translate(box.center()).scale(scale, scale);
    found->second(canvas);
    return true;
}

// The path must already be laid on the canvas; the box only places the gradient.
void lit(Canvas& canvas, Box box, Color color, double contour) {
    canvas.outlined(Brush::linear(box.at(0.15, 0), box.at(0.85, 1), {color.light(0.45), color, color.dark(0.32)}),
                    color.dark(0.72), contour / 2);
}

void drawDisc(Canvas& canvas, Box box, Color color, Color rim) {
    const Point center = box.center();
    const double radius = box.side() / 2 - 1.5;
    // The rim keeps at least 1.6 units on small discs: radius 15 would give only 1.275.
    const double band = std::max(1.6, radius * 0.085);
    canvas.circle(center, radius).outlined(metal(box, rim), INK.dark(0.5).alpha(0.8 * rim.a), 1);
    canvas.circle(center, radius - band - 0.5)
        .outlined(
            Brush::radial(box.at(0.5, 0.3), radius * 1.35, {color.light(0.25), color.dark(0.15), color.dark(0.65)}),
            rim.dark(0.7), 0.7);
    canvas.arc(center, radius - band - 2.2, -2.6, -0.55).stroke(WHITE.alpha(0.25 * color.a), 1.2);
}

}  // namespace art
