// The elixirs of the world, drawn where the emoji font has only a chemist's test tube or flask, or a cup of tea: the
// alchemist's gourd, a calabash stoppered with wood and tied with a red cord, with the golden pills it keeps spilt at
// its foot; pills of cinnabar, one or a heap of three, glowing in a porcelain dish; and the jade pill of growth with a
// young shoot; and the medicine bottle of life, a bottle of red glaze corked with wood.
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color CALABASH = rgb(0xdca04a);
constexpr Color STOPPER_WOOD = rgb(0x7a4a2a);
constexpr Color RED_CORD = rgb(0xc8302c);
constexpr Color PILL = rgb(0xf2c23c);
constexpr Color LEAF = rgb(0x4f9a3a);
constexpr Color CINNABAR = rgb(0xe0462a);
constexpr Color PORCELAIN = rgb(0xf3efe4);
constexpr Color GLAZE_BLUE = rgb(0x3a68b0);
constexpr Color SPROUT_JADE = rgb(0x3fb08a);
constexpr Color RED_GLAZE = rgb(0xc0322a);
constexpr Color CORD_GOLD = rgb(0xf0c64a);
constexpr Color PAPER = rgb(0xf2e6c4);

/// A round pill with its shine and a soft light about it.
void pill(Canvas& c, Point at, double radius, Color color = PILL) {
    c.glow(at, radius * 2.2, color.light(0.4).alpha(0.55));
    c.circle(at, radius);
    lit(c, around(at, radius), color, 1.4);
    c.circle(at - Point{radius * 0.35, radius * 0.35}, radius * 0.3).fill(WHITE.alpha(0.85));
}

/// A small leaf on the stem, pointing up and to the right.
void leaf(Canvas& c, Point root) {
    c.move(root).curve({root.x + 1, root.y - 6}, {root.x + 10, root.y - 7});
    c.curve({root.x + 9, root.y - 1}, root).close();
    lit(c, {root.x, root.y - 7, 10, 7}, LEAF, 1.2);
}

/// The gourd, leaning to the left as one hangs from a belt, two pills at its foot.
void gourd(Canvas& c) {
    c.translate({-9, 2}).scale(0.9, 0.9);
    {
        const Canvas::Scope scope(c);
        c.translate({-6, 1}).rotate(-0.2);
        c.move({0, -46}).curve({1, -50}, {4, -51}).stroke(STOPPER_WOOD.dark(0.2), 2.2);
        leaf(c, {3, -50});
        // The two bulbs in one outline, a slender neck over the small one and a narrow waist between.
        c.move({-5, -40}).curve({-5, -32}, {-14, -29}, {-14, -19}).curve({-14, -11}, {-8, -9}, {-8, -5});
        c.curve({-33, 2}, {-36, 42}, {0, 46}).curve({36, 42}, {33, 2}, {8, -5});
        c.curve({8, -9}, {14, -11}, {14, -19}).curve({14, -29}, {5, -32}, {5, -40}).close();
        lit(c, {-36, -40, 72, 86}, CALABASH, 2.4);
        for (const double x : {-12.0, 12.0})
            c.move({x * 0.4, 2}).curve({x * 1.6, 18}, {x * 0.6, 42}).stroke(CALABASH.dark(0.3), 1.1);
        c.move({-23, 10}).curve({-29, 22}, {-20, 35}).stroke(WHITE.alpha(0.5), 3.2);
        c.move({-9, -26}).curve({-11, -21}, {-9, -15}).stroke(WHITE.alpha(0.45), 2.2);
        // The wooden stopper in the neck.
        c.rect({-6, -47, 12, 9}, 3);
        lit(c, {-6, -47, 12, 9}, STOPPER_WOOD, 1.4);
        // A thin cord knotted at the waist, its two ends hanging.
        c.move({-8, -6}).curve({0, -3}, {8, -6}).stroke(RED_CORD, 2.2);
        c.circle({6, -5}, 2.6).fill(RED_CORD.dark(0.15));
        c.move({6, -4}).curve({9, 4}, {7, 12}).stroke(RED_CORD, 1.8);
        c.move({7, -4}).curve({13, 2}, {14, 9}).stroke(RED_CORD, 1.8);
    }
    pill(c, {31, 41}, 6.5);
    pill(c, {41, 31}, 5);
}

/// A shallow porcelain dish seen from a little above, a blue band under its rim; what lies in it is drawn after.
void dish(Canvas& c) {
    c.move({-44, 12}).curve({-40, 36}, {40, 36}, {44, 12}).close();
    lit(c, {-44, 12, 88, 24}, PORCELAIN.dark(0.08), 2);
    c.move({-40, 20}).curve({-30, 30}, {30, 30}, {40, 20}).stroke(GLAZE_BLUE, 2.2);
    c.rect({-16, 32, 32, 7}, 3);
    lit(c, {-16, 32, 32, 7}, PORCELAIN.dark(0.15), 1.6);
    c.ellipse({0, 12}, 44, 12);
    lit(c, {-44, 0, 88, 24}, PORCELAIN, 2);
    c.ellipse({0, 13}, 36, 8).fill(PORCELAIN.dark(0.12));
}

/// Two glints of the power in a pill, above it on either side.
void glints(Canvas& c, Point left, Point right) {
    c.star(left, 7, 1.8, 4).fill(WHITE.alpha(0.9));
    c.star(right, 5, 1.4, 4).fill(PILL.light(0.5));
}

/// One large pill in its dish.
void onePill(Canvas& c) {
    c.translate({0, -4});
    dish(c);
    pill(c, {0, -4}, 17, CINNABAR);
    glints(c, {-26, -24}, {24, -30});
}

/// A heap of three pills in a dish: two below, one resting on them.
void threePills(Canvas& c) {
    c.translate({0, -2});
    dish(c);
    pill(c, {-13, 2}, 13, CINNABAR);
    pill(c, {13, 2}, 13, CINNABAR);
    pill(c, {0, -17}, 13, CINNABAR);
    glints(c, {-28, -26}, {26, -34});
}

/// A pill of growth: a large jade pill with a young shoot of two leaves rising from its top.
void sproutingPill(Canvas& c) {
    constexpr Point CENTRE{0, 9};
    constexpr double RADIUS = 29;
    c.glow(CENTRE, RADIUS * 1.3, PILL.light(0.3).alpha(0.5));
    c.move({0, CENTRE.y - RADIUS + 2}).curve({-2, -26}, {1, -34}).stroke(LEAF.dark(0.35), 3.4);
    for (const double side : {-1.0, 1.0}) {
        const Point root{side * 0.5, -30};
        c.move(root).curve({side * 4, -46}, {side * 24, -44}).curve({side * 20, -30}, root).close();
        lit(c, {side > 0 ? 0.0 : -24.0, -46, 24, 16}, LEAF.light(side > 0 ? 0.1 : 0), 1.4);
        c.move(root).curve({side * 10, -38}, {side * 20, -43}).stroke(LEAF.dark(0.4), 1);
    }
    c.circle(CENTRE, RADIUS);
    lit(c, around(CENTRE, RADIUS), SPROUT_JADE, 2.2);
    c.arc(CENTRE, RADIUS - 7, -2.7, -1.7).stroke(WHITE.alpha(0.6), 4);
    c.circle(CENTRE - Point{11, 11}, 4).fill(WHITE.alpha(0.85));
    glints(c, {-34, -22}, {34, -14});
}

/// The medicine bottle of life: a pear-shaped bottle of red glaze on a foot ring, its slender neck corked with wood and
/// tied with a golden cord, a paper label on its belly marked with a drop of blood.
void vial(Canvas& c) {
    // The bottle: a flared lip, a slender neck and a pear-shaped belly in one outline.
    c.move({-11, -44}).line({11, -44}).curve({11, -41}, {7, -40}, {6, -38}).line({7, -16});
    c.curve({14, -6}, {32, 6}, {32, 24}).curve({32, 36}, {24, 44}, {15, 45});
    c.line({-15, 45}).curve({-24, 44}, {-32, 36}, {-32, 24}).curve({-32, 6}, {-14, -6}, {-7, -16});
    c.line({-6, -38}).curve({-7, -40}, {-11, -41}, {-11, -44}).close();
    lit(c, {-32, -44, 64, 89}, RED_GLAZE, 2.4);
    c.rect({-16, 43, 32, 6}, 2);
    lit(c, {-16, 43, 32, 6}, RED_GLAZE.dark(0.35), 1.4);
    c.move({-24, 14}).curve({-28, 24}, {-22, 36}).stroke(WHITE.alpha(0.5), 3.4);
    c.move({-3, -36}).line({-3, -20}).stroke(WHITE.alpha(0.4), 2);
    // The wooden cork in the lip.
    c.rect({-6, -52, 12, 10}, 2.5);
    lit(c, {-6, -52, 12, 10}, STOPPER_WOOD.light(0.2), 1.4);
    // The golden cord round the neck, its knot and its tassel.
    c.move({-7, -33}).curve({0, -31}, {7, -33}).stroke(CORD_GOLD.dark(0.45), 4.4);
    c.move({-7, -33}).curve({0, -31}, {7, -33}).stroke(CORD_GOLD, 2.6);
    c.circle({7, -32}, 2.8).fill(CORD_GOLD.dark(0.1));
    c.move({8, -31}).curve({13, -26}, {14, -18}).stroke(CORD_GOLD, 2);
    c.move({11, -20}).line({17, -20}).line({18, -10}).line({10, -10}).close();
    lit(c, {10, -20, 8, 10}, CORD_GOLD, 1);
    // The paper label, set on its corner, and the drop of blood on it.
    c.polygon({{0, 6}, {15, 21}, {0, 36}, {-15, 21}});
    lit(c, {-15, 6, 30, 30}, PAPER, 1.4);
    c.move({0, 12}).curve({5, 19}, {6, 22}, {6, 24}).curve({6, 28}, {3, 30}, {0, 30});
    c.curve({-3, 30}, {-6, 28}, {-6, 24}).curve({-6, 22}, {-5, 19}, {0, 12}).close();
    lit(c, {-6, 12, 12, 18}, RED_GLAZE.light(0.1), 1);
}

}  // namespace

bool drawElixir(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> ELIXIRS{
        {"gourd", gourd}, {"pill", onePill}, {"pills", threePills}, {"sprout", sproutingPill}, {"vial", vial}};
    return drawFitted(ELIXIRS, name, canvas, box);
}

}  // namespace art
