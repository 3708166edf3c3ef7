// The armour and garments of the world, drawn where the emoji font has only those of another land and time: a helm
// with its red tassel, plated greaves, a long robe with crossed collar and sash, a lady's gown with its long skirt,
// plated war boots, bracers, the winged shoes that fly their wearer to a place, and the straight sword that the
// world's swordsmen carry.
#include <cmath>

#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color STEEL = rgb(0xa9b4be);
constexpr Color TASSEL = rgb(0xd23a2e);
constexpr Color LEATHER = rgb(0x5a3a2a);
constexpr Color ROBE = rgb(0xf1ede2);
constexpr Color ROBE_TRIM = rgb(0x2f8a72);
constexpr Color GOWN_SKIRT = rgb(0xe8607e);
constexpr Color GOWN_JACKET = rgb(0xfbe0e6);
constexpr Color GOWN_SASH = rgb(0xc8283a);
constexpr Color GOWN_SHAWL = rgb(0xf6f0ff);
constexpr Color RED_CLOUD = rgb(0xb8402f);
constexpr Color RED_CLOUD_TRIM = rgb(0xe8b84a);
/// The set of rebirth (轮回) is of the lotus: rose pink on pale pink.
constexpr Color REBIRTH_ROSE = rgb(0xe8608e);
constexpr Color REBIRTH_PETAL = rgb(0xf6dde6);
/// 紫霄 is forged of violet steel under silver, as its long sword.
constexpr Color VIOLET_STEEL = rgb(0xa08ae0);
constexpr Color VIOLET_TASSEL = rgb(0x7a2ab8);
/// The set of divine radiance (神曜) is of the sun: gold on white gold.
constexpr Color RADIANT_GOLD = rgb(0xf2b626);
constexpr Color RADIANT_WHITE = rgb(0xfbf0cc);

/// The colours of a lady's gown.
struct GownColours {
    Color skirt, jacket, sash, shawl;
};

void rivet(Canvas& c, Point at, double radius = 2.6) {
    c.circle(at, radius)
        .outlined(Brush::radial(at - Point{1, 1}, radius * 1.6, {BRASS.light(0.6), BRASS.dark(0.2)}), BRASS.dark(0.6),
                  0.5);
}

/// A domed helm with a brass brow band, flared cheek guards of lames, and a red tassel on its spike.
void helmOf(Canvas& c, Color plate, Color tassel) {
    c.scale(0.92, 0.92).translate({0, 7});
    // The dark inside of the helm shows between the cheek guards.
    c.move({-30, 8}).line({30, 8}).line({22, 40}).line({-22, 40}).close().fill(INK.light(0.12));
    for (const double side : {-1.0, 1.0}) {
        c.move({side * 14, 8}).line({side * 39, 8}).curve({side * 45, 24}, {side * 47, 42});
        c.curve({side * 34, 46}, {side * 20, 42}).curve({side * 18, 26}, {side * 14, 8}).close();
        lit(c, {side > 0 ? 14.0 : -47.0, 8, 33, 38}, plate.dark(0.1));
        for (const double y : {19.0, 30.0})
            c.move({side * (16 + (y - 8) * 0.12), y})
                .line({side * (41 + (y - 8) * 0.2), y})
                .stroke(plate.dark(0.6), 1.6);
    }
    c.move({-38, 8}).curve({-40, -36}, {0, -38}).curve({40, -36}, {38, 8}).close();
    lit(c, {-38, -38, 76, 46}, plate);
    c.move({0, -36}).line({0, 2}).stroke(plate.dark(0.45), 2.4);
    c.move({-30, -20}).curve({-22, -30}, {-10, -32}).stroke(WHITE.alpha(0.55), 3);
    c.rect({-41, -1, 82, 12}, 4);
    lit(c, {-41, -1, 82, 12}, BRASS);
    for (const double x : {-30.0, -17.0, 17.0, 30.0}) rivet(c, {x, 5}, 2.2);
    c.move({0, -7}).line({8, 5}).line({0, 16}).line({-8, 5}).close();
    lit(c, {-8, -7, 16, 23}, tassel.light(0.1), 1.6);
    c.move({-5, -37}).line({0, -44}).line({5, -37}).close();
    lit(c, {-5, -44, 10, 7}, BRASS, 1.6);
    // The tassel of dyed hair bursts from the spike's cup and falls to one side.
    c.move({-2, -44}).curve({-14, -52}, {-6, -60}).curve({6, -58}, {14, -50}).curve({26, -44}, {28, -28});
    c.curve({18, -38}, {10, -40}).curve({4, -42}, {-2, -44}).close();
    lit(c, {-14, -60, 42, 32}, tassel);
    for (const double bend : {0.0, 5.0, 10.0})
        c.move({0, -47})
            .curve({10 + bend, -52 + bend * 0.2}, {18 + bend * 0.7, -36 + bend * 0.3})
            .stroke(tassel.dark(0.4), 1.2);
    rivet(c, {0, -45}, 3.4);
}

void helm(Canvas& c) {
    helmOf(c, STEEL, TASSEL);
}

/// 神武: the helm gilt from brow to spike, its tassel crimson.
void divineHelm(Canvas& c) {
    helmOf(c, rgb(0xe2b650), rgb(0xb01e2a));
}

/// One greave: a knee cop over a shin plate of three lames, held by two leather straps.
void greave(Canvas& c, double lean, Color plate) {
    const Canvas::Scope scope(c);
    c.rotate(lean);
    c.move({-15, -28}).line({15, -28}).curve({16, 10}, {11, 44}).line({-11, 44}).curve({-16, 10}, {-15, -28}).close();
    lit(c, {-16, -28, 32, 72}, plate);
    for (const double y : {-4.0, 20.0})
        c.move({-14.5 + (y + 28) * 0.03, y}).line({14.5 - (y + 28) * 0.03, y}).stroke(plate.dark(0.55), 1.8);
    c.move({-5, -24}).curve({-7, 10}, {-4, 40}).stroke(WHITE.alpha(0.5), 2.6);
    for (const double y : {-14.0, 30.0}) {
        c.rect({-17, y - 3, 34, 7}, 2);
        lit(c, {-17, y - 3, 34, 7}, LEATHER, 1.4);
        rivet(c, {0, y + 0.5}, 2.4);
    }
    c.ellipse({0, -36}, 17, 13);
    lit(c, {-17, -49, 34, 26}, plate.light(0.1));
    c.ellipse({0, -36}, 11, 8).stroke(BRASS, 2.4);
    rivet(c, {0, -36}, 3);
    c.move({-15, 44}).line({15, 44}).line({12, 49}).line({-12, 49}).close();
    lit(c, {-15, 44, 30, 5}, BRASS, 1.4);
}

void greavesOf(Canvas& c, Color plate) {
    for (const auto& [x, lean] : {std::pair{-15.0, -0.12}, {15.0, 0.12}}) {
        const Canvas::Scope scope(c);
        greave(c.translate({x, 0}), lean, plate);
    }
}

void greaves(Canvas& c) {
    greavesOf(c, STEEL);
}

/// 踏浪: greaves of sea-blue steel, as of one who strides the waves.
void waveGreaves(Canvas& c) {
    greavesOf(c, rgb(0x5a9ad6));
}

/// A long robe with wide hanging sleeves, its collar crossed right over left, a sash at the waist and a hem to the
/// feet, of a cloth and a trim.
void robeOf(Canvas& c, Color cloth, Color trim) {
    c.move({-12, -46}).line({12, -46}).curve({34, -44}, {44, -30}).line({50, 14}).curve({44, 20}, {34, 18});
    c.line({30, 0}).curve({30, 22}, {36, 48}).curve({0, 52}, {-36, 48}).curve({-30, 22}, {-30, 0});
    c.line({-34, 18}).curve({-44, 20}, {-50, 14}).line({-44, -30}).curve({-34, -44}, {-12, -46}).close();
    lit(c, {-50, -46, 100, 98}, cloth);
    for (const double side : {-1.0, 1.0}) {
        c.move({side * 30, 0}).curve({side * 31, 8}, {side * 34, 17}).stroke(cloth.dark(0.4), 1.6);
        c.move({side * 49.5, 11}).curve({side * 44, 18}, {side * 34.5, 16}).stroke(trim, 5);
    }
    c.move({-36, 46}).curve({0, 50}, {36, 46}).stroke(trim, 5);
    // The inner lapel shows at the neck; the outer crosses over it down to the sash.
    c.move({-2, -46}).line({12, -46}).line({2, -30}).close().fill(INK.light(0.15));
    c.move({12, -46}).line({2, -30}).stroke(trim.dark(0.2), 6);
    c.move({-12, -46}).line({18, -12}).stroke(trim, 7);
    c.move({-12, -46}).line({18, -12}).stroke(trim.light(0.35), 2);
    c.move({-4, -6}).curve({-7, 20}, {-4, 47}).stroke(cloth.dark(0.3), 1.6);
    c.rect({-30, -13, 60, 11}, 3);
    lit(c, {-30, -13, 60, 11}, BRASS, 1.6);
    c.move({6, -3}).curve({10, 12}, {6, 26}).line({12, 26}).curve({15, 12}, {11, -3}).close();
    lit(c, {6, -3, 9, 29}, BRASS.dark(0.1), 1.4);
    rivet(c, {8.5, -7.5}, 3.2);
}

/// The robe of flowing clouds, white trimmed with jade, as its wearer's figure wears it.
void robe(Canvas& c) {
    robeOf(c, ROBE, ROBE_TRIM);
}

/// The robe of red clouds at dawn, crimson trimmed with gold, as its wearer's figure wears it.
void redCloudRobe(Canvas& c) {
    robeOf(c, RED_CLOUD, RED_CLOUD_TRIM);
}

/// 青云: a war robe of blue clouds, azure trimmed with white.
void blueCloudRobe(Canvas& c) {
    robeOf(c, rgb(0x6e9ee6), rgb(0xf2f6fc));
}

/// A robe of the Dao, of deep violet trimmed with gold.
void daoistRobe(Canvas& c) {
    robeOf(c, rgb(0x5a3a8c), rgb(0xe8b84a));
}

/// A robe of the night, of deep blue trimmed with silver.
void nightRobe(Canvas& c) {
    robeOf(c, rgb(0x2a3462), rgb(0xc8d2e2));
}

/// A lady's gown of the world: a short jacket with its collar crossed and wide sleeves hanging from the shoulders, a
/// sash tied high under the breast with its ribbons falling, a long pleated skirt flaring to the feet, and a light
/// shawl drawn across behind.
void gownOf(Canvas& c, const GownColours& colours) {
    c.move({-48, -6}).curve({-20, -30}, {20, -30}, {48, -6}).stroke(colours.shawl.dark(0.25), 6.5);
    c.move({-48, -6}).curve({-20, -30}, {20, -30}, {48, -6}).stroke(colours.shawl, 4.5);
    c.move({-14, -16}).line({14, -16}).curve({22, 10}, {40, 42}).curve({20, 52}, {-20, 52}, {-40, 42});
    c.curve({-22, 10}, {-14, -16}).close();
    lit(c, {-40, -16, 80, 68}, colours.skirt);
    for (const double x : {-22.0, -8.0, 8.0, 22.0})
        c.move({x * 0.35, -8}).curve({x * 0.7, 20}, {x, 46}).stroke(colours.skirt.dark(0.35), 1.4);
    c.move({-40, 42}).curve({-20, 52}, {20, 52}, {40, 42}).stroke(colours.sash.light(0.3), 3.4);
    for (const double side : {-1.0, 1.0}) {
        c.move({side * 8, -46}).curve({side * 20, -44}, {side * 24, -38});
        c.curve({side * 38, -20}, {side * 44, 0}).curve({side * 46, 14}, {side * 34, 16}, {side * 28, 6});
        c.curve({side * 22, -6}, {side * 16, -16}).line({side * 6, -16}).close();
        lit(c, {side > 0 ? 6.0 : -46.0, -46, 40, 62}, colours.jacket, 2);
        c.move({side * 44, 2}).curve({side * 42, 14}, {side * 32, 14}).stroke(colours.skirt, 4);
    }
    // The inner lapel shows at the neck; the outer crosses over it down to the sash.
    c.move({-7, -45}).line({7, -45}).line({1, -34}).close().fill(INK.light(0.15));
    c.move({7, -44}).line({0, -33}).stroke(colours.skirt.dark(0.15), 4);
    c.move({-7, -44}).line({9, -22}).stroke(colours.skirt, 5);
    c.rect({-16, -22, 32, 8}, 3);
    lit(c, {-16, -22, 32, 8}, colours.sash, 1.4);
    for (const double lean : {-4.0, 5.0}) {
        c.move({lean * 0.5, -15}).curve({lean * 2, 4}, {lean * 1.5, 20}).stroke(colours.sash.dark(0.3), 4.4);
        c.move({lean * 0.5, -15}).curve({lean * 2, 4}, {lean * 1.5, 20}).stroke(colours.sash, 2.8);
    }
    c.circle({0, -18}, 3.4);
    lit(c, around({0, -18}, 3.4), BRASS, 1);
}

/// A lady's gown, a pink skirt under a pale jacket.
void gown(Canvas& c) {
    gownOf(c, {GOWN_SKIRT, GOWN_JACKET, GOWN_SASH, GOWN_SHAWL});
}

/// The gown of flowing clouds, white with jade, as its wearer's figure wears it.
void flowingCloudGown(Canvas& c) {
    gownOf(c, {ROBE, ROBE.light(0.5), ROBE_TRIM, GOWN_SHAWL});
}

/// The gown of red clouds at dawn, crimson with gold, as its wearer's figure wears it.
void redCloudGown(Canvas& c) {
    gownOf(c, {RED_CLOUD, RED_CLOUD.light(0.55), RED_CLOUD_TRIM, GOWN_SHAWL});
}

/// One war boot seen from its side: a leather shaft behind a steel shin plate, a brass cuff and a toe cap.
void boot(Canvas& c, Color leather, Color plate) {
    c.move({-24, -40}).line({6, -40}).line({8, 14}).curve({24, 18}, {38, 24}).curve({46, 28}, {44, 38});
    c.line({42, 42}).line({-24, 42}).curve({-28, 0}, {-24, -40}).close();
    lit(c, {-28, -40, 74, 82}, leather);
    c.rect({-28, 38, 74, 8}, 3);
    lit(c, {-28, 38, 74, 8}, leather.dark(0.5), 1.4);
    c.move({-19, -30}).line({7, -30}).curve({11, 0}, {6, 22}).curve({-6, 28}, {-17, 22}).curve({-21, 0}, {-19, -30});
    lit(c.close(), {-21, -30, 32, 58}, plate);
    for (const double y : {-12.0, 5.0}) c.move({-19.5, y}).line({8.5, y}).stroke(plate.dark(0.55), 1.6);
    c.move({-11, -24}).curve({-13, 0}, {-9, 18}).stroke(WHITE.alpha(0.5), 2.4);
    c.move({26, 20}).curve({40, 20}, {45, 32}).curve({44, 40}, {36, 40}).curve({30, 30}, {26, 20}).close();
    lit(c, {26, 20, 20, 20}, plate.light(0.1), 1.4);
    c.rect({-27, -48, 37, 11}, 3);
    lit(c, {-27, -48, 37, 11}, BRASS, 1.6);
    for (const double x : {-18.0, -8.5, 1.0}) rivet(c, {x, -42.5}, 2);
    rivet(c, {-6, -4}, 2.6);
}

void warBootsOf(Canvas& c, Color leather, Color plate) {
    {
        const Canvas::Scope scope(c);
        boot(c.translate({-14, -6}).scale(0.84, 0.84), leather.dark(0.4), plate);
    }
    const Canvas::Scope scope(c);
    boot(c.translate({4, 4}).scale(0.92, 0.92), leather, plate);
}

void warBoots(Canvas& c) {
    warBootsOf(c, LEATHER, STEEL);
}

/// 追风: boots of green leather under jade plates, swift as the wind.
void windBoots(Canvas& c) {
    warBootsOf(c, rgb(0x2e6a50), rgb(0x62c8a8));
}

/// One bracer: a steel plate shaped to the forearm, wide at the elbow and narrow at the wrist, over a leather sleeve,
/// with brass edges and two straps.
void bracer(Canvas& c, double lean, Color plate) {
    const Canvas::Scope scope(c);
    c.rotate(lean);
    c.move({-17, -34}).line({17, -34}).curve({16, 6}, {11, 34}).line({-11, 34}).curve({-16, 6}, {-17, -34}).close();
    lit(c, {-17, -34, 34, 68}, LEATHER);
    c.move({-13, -30}).line({13, -30}).curve({12, 4}, {8, 28}).line({-8, 28}).curve({-12, 4}, {-13, -30}).close();
    lit(c, {-13, -30, 26, 58}, plate);
    c.move({-5, -26}).curve({-7, 0}, {-3, 22}).stroke(WHITE.alpha(0.5), 2.6);
    c.rect({-18, -38, 36, 8}, 3);
    lit(c, {-18, -38, 36, 8}, BRASS, 1.4);
    c.rect({-12, 31, 24, 7}, 3);
    lit(c, {-12, 31, 24, 7}, BRASS, 1.4);
    for (const double y : {-12.0, 12.0}) {
        const double half = 16 - (y + 34) * 0.08;
        c.rect({-half, y - 2.5, 2 * half, 6}, 2);
        lit(c, {-half, y - 2.5, 2 * half, 6}, LEATHER.dark(0.2), 1.2);
        rivet(c, {0, y + 0.5}, 2.4);
    }
}

/// A hair crown of the world, as a topknot wears it: three gilt lotus petals over a band, the middle one the tallest
/// and set with a jewel, and a long hairpin passing through the band with a bead at either end. It is the crown of
/// rebirth, told from the jewelled king's crown of awakening by its shape.
void hairCrownOf(Canvas& c, Color jewel, Color gilt = rgb(0xe8b84a)) {
    constexpr Color PIN = rgb(0xc99a48);
    c.translate({0, 4}).scale(1.22, 1.22);
    // The topknot that it holds shows dark inside the petals.
    c.circle({0, -6}, 17).fill(INK.light(0.15));
    for (const double side : {-1.0, 1.0}) {
        c.move({side * 4, 10}).curve({side * 6, -14}, {side * 20, -24}, {side * 32, -22});
        c.curve({side * 34, -8}, {side * 32, 2}, {side * 30, 10}).close();
        lit(c, {side > 0 ? 4.0 : -34.0, -24, 30, 34}, gilt.dark(0.08));
        c.move({side * 12, 6}).curve({side * 16, -8}, {side * 24, -16}).stroke(gilt.dark(0.45), 1.6);
    }
    c.move({-16, 10}).curve({-18, -20}, {-6, -38}, {0, -44}).curve({6, -38}, {18, -20}, {16, 10}).close();
    lit(c, {-18, -44, 36, 54}, gilt);
    c.move({0, -36}).line({0, 2}).stroke(gilt.dark(0.4), 1.6);
    c.move({-8, -20}).curve({-8, -28}, {-4, -34}).stroke(WHITE.alpha(0.55), 2.4);
    c.circle({0, -12}, 6.5);
    lit(c, around({0, -12}, 6.5), jewel, 1.6);
    c.circle({-2, -14}, 2).fill(WHITE.alpha(0.8));
    c.rect({-32, 8, 64, 14}, 5);
    lit(c, {-32, 8, 64, 14}, gilt.dark(0.12));
    for (const double x : {-20.0, 0.0, 20.0}) c.circle({x, 15}, 2.6).fill(jewel.light(0.1));
    // The pin runs through the band, a little aslant, its beads beyond either side.
    c.move({-40, 20}).line({40, 11}).stroke(PIN.dark(0.6), 5);
    c.move({-40, 20}).line({40, 11}).stroke(PIN, 2.8);
    for (const Point bead : {Point{-40, 20}, {40, 11}}) {
        c.circle(bead, 5.5);
        lit(c, around(bead, 5.5), jewel, 1.4);
    }
}

/// A pair of bracers laid across each other.
/// The hair crown set with a ruby.
void hairCrown(Canvas& c) {
    hairCrownOf(c, rgb(0xd23a3a));
}

/// The hair crown set with green jade.
void jadeHairCrown(Canvas& c) {
    hairCrownOf(c, rgb(0x3cc48a));
}

void bracersOf(Canvas& c, Color plate) {
    c.scale(1.07, 1.07);
    for (const auto& [x, lean] : {std::pair{-10.0, -0.55}, {10.0, 0.55}}) {
        const Canvas::Scope scope(c);
        bracer(c.translate({x, 0}), lean, plate);
    }
}

void bracers(Canvas& c) {
    bracersOf(c, STEEL);
}

/// 镇岳: bracers of dark bronze, heavy as the mountain they hold down.
void mountainBracers(Canvas& c) {
    bracersOf(c, rgb(0x9a7044));
}

/// One long feather of a wing, from its root along an angle, its tip bent back, in a dark contour that keeps it apart
/// from the next even on the smallest plate.
void feather(Canvas& c, Point root, double angle, double length, double width, Color color) {
    const Canvas::Scope scope(c);
    c.translate(root).rotate(angle);
    c.move({0, -width * 0.35})
        .curve({length * 0.35, -width * 0.75}, {length * 0.8, -width * 0.7}, {length, width * 0.1});
    c.curve({length * 0.8, width * 0.6}, {length * 0.35, width * 0.65}, {0, width * 0.35}).close();
    c.outlined(Brush::linear({0, -width}, {0, width}, {color.light(0.5), color, color.dark(0.22)}), INK.alpha(0.9),
               1.3);
    c.move({3, 0}).curve({length * 0.5, -width * 0.05}, {length * 0.9, width * 0.08}).stroke(BRASS.dark(0.15), 1.4);
}

/// A wing raised from the heel, its leading edge rising along a golden arm and its long feathers trailing back, the
/// highest the longest, as a bird's wing is spread.
void heelWing(Canvas& c, Point shoulder) {
    constexpr Color FEATHER = rgb(0xfbf7ec);
    constexpr double DEGREE = PI / 180;
    constexpr int COUNT = 5;
    const Point wrist = shoulder + Point{10, -46};
    const auto along = [&](double t) {
        return Point{shoulder.x + (wrist.x - shoulder.x) * t - 6 * std::sin(t * PI),
                     shoulder.y + (wrist.y - shoulder.y) * t};
    };
    for (int i = 0; i < COUNT; ++i) {
        const double t = 1.0 * i / (COUNT - 1);
        feather(c, along(t * 0.9), (-178 + 62 * t) * DEGREE, 28 + 24 * t, 14, FEATHER);
    }
    c.move(shoulder + Point{6, 4});
    for (int i = 0; i <= 8; ++i) c.line(along(i / 8.0) + Point{5, 0});
    for (int i = 8; i >= 0; --i) c.line(along(i / 8.0) + Point{-5 - 4 * std::sin(i / 8.0 * PI), 2});
    c.close().outlined(Brush::linear(wrist, shoulder, {BRASS.light(0.55), BRASS, BRASS.dark(0.25)}), INK.alpha(0.9),
                       1.3);
}

/// A cloth shoe of the road, black above a white sole of many layers, with a wing at its heel: the shoes that carry
/// their wearer far in a step.
void clothShoe(Canvas& c, Color cloth, bool winged) {
    // Without the wing above it, the shoe takes the middle of its picture.
    if (winged) {
        c.translate({2, 26}).scale(0.8, 0.8);
    } else {
        c.translate({-10, 4}).scale(1.1, 1.1);
    }
    // A low upper with a rounded, upturned toe.
    c.move({-30, 12}).curve({-32, -4}, {-20, -6}).curve({-6, 0}, {10, -8}).curve({30, -14}, {44, -8});
    c.curve({54, -10}, {52, 2}).curve({50, 10}, {46, 12}).close();
    lit(c, {-32, -14, 86, 26}, cloth);
    c.move({-22, -4}).curve({-8, 2}, {8, -6}).stroke(ROBE_TRIM, 3.6);
    c.move({18, -8}).curve({30, -10}, {42, -6}).stroke(cloth.light(0.35), 2);
    c.rect({-33, 10, 84, 12}, 5);
    lit(c, {-33, 10, 84, 12}, ROBE, 1.8);
    for (const double y : {14.0, 18.0}) c.move({-30, y}).line({48, y}).stroke(ROBE.dark(0.3), 1);
    if (winged) heelWing(c, {-20, -4});
}

void flyingShoe(Canvas& c) {
    clothShoe(c, rgb(0x2c2a34), true);
}

/// Cloth shoes of indigo, without the wing of the flying ones.
void indigoShoe(Canvas& c) {
    clothShoe(c, rgb(0x34428a), false);
}

}  // namespace

/// A straight sword laid across from its hilt at the lower left to its point at the upper right: a steel blade with
/// its ridge, a brass guard, a grip wrapped in dark cord and a ring pommel, its red tassel hanging from the ring.
/// What a straight sword is forged of: its blade, the guard and pommel, and the tassel at its hilt.
/// The guard between a sword's blade and its grip: the usual one curved towards the blade, a plain bar on a crude
/// sword, a wide crescent with its horns turned up along the blade on a refined one.
enum class SwordGuard { Curved, Bar, Crescent };

struct SwordLook {
    Color blade;
    Color fittings;
    Color tassel;
    Color grip = LEATHER;
    /// A crude blade has neither the polish that catches the light nor a tassel at its ring.
    bool finished = true;
    /// How far the point reaches from the guard, and half the blade's breadth: a crude blade is short and broad, a
    /// refined one long and slender.
    double reach = 70;
    double half = 6;
    SwordGuard guard = SwordGuard::Curved;
    /// How far the tassel falls below its knot: a refined sword's silk falls long.
    double fall = 12;
};

/// 粗制: a dull iron blade on a plain wooden grip, its guard of dark bronze, bare of any tassel.
constexpr SwordLook CRUDE_SWORD{.blade = rgb(0x85807a),
                                .fittings = rgb(0x8a6a40),
                                .tassel = TASSEL,
                                .grip = rgb(0x9a7048),
                                .finished = false,
                                .reach = 58,
                                .half = 8,
                                .guard = SwordGuard::Bar};
constexpr SwordLook PLAIN_SWORD{STEEL, BRASS, TASSEL};
/// 百炼: steel folded a hundred times, bright as frost, in silver fittings with a blue tassel.
constexpr SwordLook REFINED_SWORD{.blade = rgb(0xe2f0fa),
                                  .fittings = rgb(0xd8dce6),
                                  .tassel = rgb(0x2a72d8),
                                  .reach = 76,
                                  .half = 4.6,
                                  .guard = SwordGuard::Crescent,
                                  .fall = 24};
/// 紫霄: a blade of violet steel under silver, with a purple tassel, its violet deep enough to read in a small cell.
/// 神曜: a blade of white gold in gilt fittings, its crescent guard and golden silk of the sun.
constexpr SwordLook RADIANT_SWORD{.blade = RADIANT_WHITE,
                                  .fittings = RADIANT_GOLD,
                                  .tassel = rgb(0xe8901a),
                                  .reach = 76,
                                  .guard = SwordGuard::Crescent,
                                  .fall = 20};
/// 轮回: a blade of pale rose steel in fittings of the lotus's rose, with its rose tassel.
constexpr SwordLook LOTUS_SWORD{.blade = rgb(0xf4d2de), .fittings = REBIRTH_ROSE, .tassel = REBIRTH_ROSE.dark(0.2)};
constexpr SwordLook VIOLET_SWORD{rgb(0xa468f8), rgb(0xd8dce6), rgb(0x7a2ab8)};
/// 玄冥: a blade black as the deep, with a cold blue edge, in dark silver with a night-blue tassel.
constexpr SwordLook DARK_SWORD{rgb(0x30344e), rgb(0x8a94b8), rgb(0x2a3a8a)};
/// 流金: a blade of flowing gold, gilt fittings and an orange tassel.
constexpr SwordLook GOLDEN_SWORD{rgb(0xf2c44e), rgb(0xd98a1e), rgb(0xf07a1a)};
/// 赤霞: a blade red as the evening clouds, bright enough to read on the crimson plate of its quality, gilt fittings
/// and a crimson tassel.
constexpr SwordLook CRIMSON_SWORD{rgb(0xff7a5e), rgb(0xf0c050), rgb(0xb01e2a)};

void drawGuard(Canvas& c, const SwordLook& look) {
    switch (look.guard) {
        case SwordGuard::Bar:
            c.rect({-13, 11, 26, 7}, 1.5);
            lit(c, {-13, 11, 26, 7}, look.fittings, 1.6);
            return;
        case SwordGuard::Crescent:
            c.move({-24, -2}).curve({-16, 10}, {16, 10}, {24, -2}).line({20, 14}).curve({8, 19}, {-8, 19}, {-20, 14});
            lit(c.close(), {-24, -2, 48, 21}, look.fittings, 1.6);
            c.circle({0, 13}, 3.2).fill(look.tassel);
            return;
        case SwordGuard::Curved:
            c.move({-17, 12}).curve({-8, 9}, {8, 9}, {17, 12}).line({15, 19}).curve({6, 16}, {-6, 16}, {-15, 19});
            lit(c.close(), {-17, 9, 34, 10}, look.fittings, 1.6);
            return;
    }
}

void drawSword(Canvas& c, const SwordLook& look) {
    constexpr Point POMMEL{-27, 27};
    {
        const Canvas::Scope scope(c);
        c.translate({4, -4}).rotate(PI / 4);
        const double tip = 12 - look.reach, shoulder = tip + 10 * look.half / 6;
        c.move({0, tip}).line({look.half, shoulder}).line({look.half, 12}).line({-look.half, 12});
        c.line({-look.half, shoulder}).close();
        lit(c, {-look.half, tip, 2 * look.half, look.reach}, look.blade.light(0.1), 1.8);
        c.move({0, tip + 6}).line({0, 10}).stroke(look.blade.dark(0.35), 1.4);
        if (look.finished) {
            c.move({-look.half * 0.57, tip + 12}).line({-look.half * 0.57, 8}).stroke(WHITE.alpha(0.6), 1.6);
        } else {
            // Nicks along the edge of a blade that was never honed.
            for (const double y : {tip + 16, tip + 30}) {
                c.move({look.half, y}).line({look.half - 3, y + 2.5}).line({look.half, y + 5}).close();
                c.fill(INK.light(0.2));
            }
        }
        drawGuard(c, look);
        c.rect({-4.5, 18, 9, 20}, 2);
        lit(c, {-4.5, 18, 9, 20}, look.grip, 1.4);
        for (double y = 21; y < 37; y += 4) c.move({-4.5, y}).line({4.5, y + 2}).stroke(look.grip.dark(0.5), 1.2);
        c.circle({0, 43}, 6);
        lit(c, around({0, 43}, 6), look.fittings, 1.6);
        c.circle({0, 43}, 2.4).fill(INK.light(0.1));
    }
    if (!look.finished) return;
    // The tassel hangs as it falls, whichever way the sword lies.
    c.move(POMMEL + Point{-1, 5})
        .curve(POMMEL + Point{-3, 10}, POMMEL + Point{-2, 13})
        .stroke(look.tassel.dark(0.2), 2);
    const double end = 12 + look.fall, spread = 6 * look.fall / 12;
    c.move(POMMEL + Point{-2, 12}).line(POMMEL + Point{-2 - spread, end}).line(POMMEL + Point{-2 + spread, end});
    lit(c.close(), {POMMEL.x - 2 - spread, POMMEL.y + 12, 2 * spread, look.fall}, look.tassel, 1.4);
    c.circle(POMMEL + Point{-2, 12}, 2.6).fill(look.tassel.dark(0.25));
}

/// The straight sword in one of its forgings, as a picture of the garments' table.
template <const SwordLook& LOOK>
void jianOf(Canvas& c) {
    drawSword(c, LOOK);
}

/// The pieces of the companions' rebirth gear of a rank. A sword's fittings and a boot's plates are of the rank's
/// metal, or of its trim where the metal is as dark as the blade or the leather it would edge.
constexpr Color fittingsOf(const GearRank& rank) {
    constexpr double DARK = 1;
    return rank.metal.r + rank.metal.g + rank.metal.b < DARK ? rank.trim : rank.metal;
}

template <GearRank RANK>
void rankJian(Canvas& c) {
    drawSword(c, {RANK.blade, fittingsOf(RANK), RANK.jewel});
}

template <GearRank RANK>
void rankCrown(Canvas& c) {
    hairCrownOf(c, RANK.jewel, RANK.metal);
}

template <GearRank RANK>
void rankRobe(Canvas& c) {
    robeOf(c, RANK.cloth, RANK.trim);
}

template <GearRank RANK>
void rankBoots(Canvas& c) {
    warBootsOf(c, RANK.leather, fittingsOf(RANK));
}

bool drawGarment(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> GARMENTS{
        {"helm", helm},
        {"helm-divine", divineHelm},
        {"guan", hairCrown},
        {"guan-jade", jadeHairCrown},
        {"greaves", greaves},
        {"greaves-wave", waveGreaves},
        {"robe", robe},
        {"robe-bluecloud", blueCloudRobe},
        {"robe-daoist", daoistRobe},
        {"robe-night", nightRobe},
        {"warboots", warBoots},
        {"warboots-wind", windBoots},
        {"flyshoes", flyingShoe},
        {"shoes-indigo", indigoShoe},
        {"bracers", bracers},
        {"bracers-mountain", mountainBracers},
        {"gown", gown},
        {"jian", jianOf<PLAIN_SWORD>},
        {"jian-crude", jianOf<CRUDE_SWORD>},
        {"jian-refined", jianOf<REFINED_SWORD>},
        {"jian-violet", jianOf<VIOLET_SWORD>},
        {"jian-golden", jianOf<GOLDEN_SWORD>},
        {"jian-crimson", jianOf<CRIMSON_SWORD>},
        {"jian-dark", jianOf<DARK_SWORD>},
        {"jian-radiant", jianOf<RADIANT_SWORD>},
        {"jian-lotus", jianOf<LOTUS_SWORD>},
        // The sets of 紫霄, of rebirth and of divine radiance.
        {"helm-violet", [](Canvas& c) { helmOf(c, VIOLET_STEEL, VIOLET_TASSEL); }},
        {"greaves-violet", [](Canvas& c) { greavesOf(c, VIOLET_STEEL); }},
        {"robe-violet", [](Canvas& c) { robeOf(c, rgb(0xc4b0ee), rgb(0x6a3aa8)); }},
        {"warboots-violet", [](Canvas& c) { warBootsOf(c, LEATHER, VIOLET_STEEL); }},
        {"bracers-violet", [](Canvas& c) { bracersOf(c, VIOLET_STEEL); }},
        {"guan-lotus", [](Canvas& c) { hairCrownOf(c, REBIRTH_ROSE); }},
        {"guan-sun", [](Canvas& c) { hairCrownOf(c, RADIANT_GOLD); }},
        {"robe-lotus", [](Canvas& c) { robeOf(c, REBIRTH_PETAL, REBIRTH_ROSE); }},
        {"robe-sun", [](Canvas& c) { robeOf(c, RADIANT_WHITE, RADIANT_GOLD); }},
        {"warboots-lotus", [](Canvas& c) { warBootsOf(c, REBIRTH_ROSE.dark(0.45), REBIRTH_PETAL); }},
        {"warboots-sun", [](Canvas& c) { warBootsOf(c, RADIANT_GOLD.dark(0.5), RADIANT_WHITE); }},
        // The ranks of the companions' rebirth gear.
        {"jian-mortal", rankJian<MORTAL_RANK>},
        {"jian-spirit", rankJian<SPIRIT_RANK>},
        {"jian-mystic", rankJian<MYSTIC_RANK>},
        {"jian-immortal", rankJian<IMMORTAL_RANK>},
        {"guan-mortal", rankCrown<MORTAL_RANK>},
        {"guan-spirit", rankCrown<SPIRIT_RANK>},
        {"guan-mystic", rankCrown<MYSTIC_RANK>},
        {"guan-immortal", rankCrown<IMMORTAL_RANK>},
        {"robe-mortal", rankRobe<MORTAL_RANK>},
        {"robe-spirit", rankRobe<SPIRIT_RANK>},
        {"robe-mystic", rankRobe<MYSTIC_RANK>},
        {"robe-immortal", rankRobe<IMMORTAL_RANK>},
        {"warboots-mortal", rankBoots<MORTAL_RANK>},
        {"warboots-spirit", rankBoots<SPIRIT_RANK>},
        {"warboots-mystic", rankBoots<MYSTIC_RANK>},
        {"warboots-immortal", rankBoots<IMMORTAL_RANK>},
        {"robe-redcloud", redCloudRobe},
        {"gown-redcloud", redCloudGown},
        {"gown-flowingcloud", flowingCloudGown},
    };
    return drawFitted(GARMENTS, name, canvas, box);
}

}  // namespace art
