// Four-legged beasts, which also serve as mounts, and slimes.
#include <algorithm>

#include "art/figure/Sculptors.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

constexpr Vec SKYWARD{0, 1, 0};

struct Species {
    double back;  ///< height of the spine's middle
    double girth;
    double length;  ///< from the middle to the shoulders
    double neck;
    double head;
    double snout;
    double ear;
    double tail;  ///< its thickness
    double horn = 0;
    bool mane = false, stripes = false, tusks = false, antlers = false;
    /// A ridge of spines from the neck to the tail's end, a long tail and whiskers: what makes a dragon no horse.
    bool spines = false;
    /// A ruff of mane round the whole face, as a lion's, and with `horn` a single horn on the brow.
    bool ruff = false;
    /// A dog's face: ears set wide and leaning out, a long muzzle narrowing to a dark nose at its tip, pale cheeks and
    /// a ruff of fur under them. Seen from the front the face is a wedge, not the round face of a horse.
    bool canid = false;
};

const Names<Species> SPECIES{
    {"horse", {54, 19, 25, 34, 13, 20, 11, 7, 0, true}},
    {"deer", {54, 17, 23, 33, 13, 14, 12, 4, 26, false, false, false, true}},
    {"dragon", {50, 20, 28, 30, 16, 22, 6, 9, 24, false, false, true, true, true}},
    // A cat's build: long and low, pointed ears, a short muzzle, and stripes from the spine down to the belly.
    {"tiger", {38, 19, 28, 14, 18, 6, 11, 3.5, 0, false, true}},
    {"wolf",
     {.back = 36, .girth = 15, .length = 19, .neck = 15, .head = 15, .snout = 14, .ear = 10, .tail = 8, .canid = true}},
    {"fox", {24, 12, 12, 16, 16, 9, 16, 13}},
    {"boar", {30, 21, 14, 3, 17, 12, 9, 2, 0, true, false, true}},
    {"bear", {38, 25, 17, 7, 18, 9, 7, 3}},
    {"lizard", {20, 13, 24, 9, 13, 15, 3, 9, 0, false, false, false, false, true}},
    // The new year's beast: a lion's build and ruff, tusks and one horn.
    {"nian", {40, 22, 22, 14, 21, 7, 5, 6, 13, false, false, true, false, false, true}},
};

struct Beast {
    Rig& rig;
    const Species& kind;
    Color coat, accent;
    Moment moment;

    bool running() const { return moment.action == Action::MOVE; }
};

void addBeastLegs(const Beast& b) {
    const Species& k = b.kind;
    for (const double end : {-1.0, 1.0}) {
        for (const double side : {-1.0, 1.0}) {
            const double phase = b.moment.t + (end > 0 ? 0 : 0.45) + side * 0.07;
            const double stride = b.running() ? wave(phase) * k.back * 0.42 : side * 2;
            const double lift = b.running() ? std::max(0.0, wave(phase + 0.25)) * k.back * 0.28 : 0;
            const Vec top{side * k.girth * 0.55, k.back - 5, end * k.length};
            const Vec foot{top.x, 4 + lift, top.z + stride};
            const Vec knee = between(top, foot, 0.55) + Vec{0, 0, end * (2 + lift * 0.6) - 1};
            b.rig.chain({{top, k.girth * 0.48}, {knee, k.girth * 0.26}, {foot, k.girth * 0.22}}, b.coat.dark(0.1),
                        -k.length * 0.6);
            b.rig.patch({{foot, k.girth * 0.25}, {foot + Vec{0, -1, 2}, k.girth * 0.25}}, b.accent.dark(0.15),
                        ALL_ROUND, true);
        }
    }
}

/// Stripes from the spine down the flanks, which show from the sides, and chevrons down the back, which show from
/// behind: seen from there the flanks' stripes would lie on top of each other as one dark field.
void addStripes(const Beast& b) {
    const Species& k = b.kind;
    const Color stripe = b.coat.dark(0.75);
    for (const double side : {-1.0, 1.0}) {
        for (double z = -k.length; z <= k.length; z += 9) {
            b.rig.patch({{{side * 3, k.back + k.girth * 0.9, z}, 2.6},
                         {{side * k.girth * 0.85, k.back + k.girth * 0.2, z - 2}, 1.8},
                         {{side * k.girth * 0.8, k.back - k.girth * 0.55, z - 1}, 0.4}},
                        stripe, {side, 0.3, 0});
        }
        // Seen from behind the spine's chevrons stand one above the other, far enough apart to read as bands.
        for (double z = -k.length + 2; z <= k.length; z += 16) {
            b.rig.patch({{{0, k.back + k.girth * 0.97, z}, 1.8},
                         {{side * k.girth * 0.62, k.back + k.girth * 0.72, z - 4}, 0.5}},
                        stripe, {0, 1, -0.6});
        }
    }
}

void addTrunk(const Beast& b, const Layer& layer) {
    const Species& k = b.kind;
    b.rig.solid({{{0, k.back, -k.length}, k.girth * 0.95}, {{0, k.back + 1, k.length}, k.girth}}, b.coat, 4);
    if (k.stripes) addStripes(b);
    for (double z = -k.length; k.spines && z <= k.length; z += 8) {
        const Vec base{0, k.back + k.girth * 0.8, z};
        b.rig.solid({{base, 3.4}, {base + Vec{0, 8, -3}, 0.5}}, b.accent, 3);
    }
    if (!layer.has("saddle")) return;
    const Color cloth = layer.color("saddle", "");
    for (const double side : {-1.0, 1.0}) {
        const double top = k.back + k.girth * 0.85, low = k.back - 3, out = side * k.girth * 0.8;
        for (const auto& [color, half] : {std::pair{GOLD, 13.0}, {cloth, 10.0}}) {
            const double hem = low + 13 - half;
            b.rig.patch({{{0, top, -half}, 2}, {{0, top, half}, 2}, {{out, hem, -half}, 2}, {{out, hem, half}, 2}},
                        color, {side, 0.3, 0}, true);
        }
    }
}

/// Long, thick at the root and waving in an S, with its spines and a tuft at the end.
void addDragonTail(const Beast& b, Vec root, double wag) {
    const Species& k = b.kind;
    // It curls round beside the body, where the wings leave it in sight.
    const Vec bend = root + Vec{wag * 0.6 + 8, -10, -14}, sweep = root + Vec{wag + 24, -k.back * 0.6, -22},
              tip = root + Vec{wag * 1.8 + 34, -k.back * 0.35, -4};
    b.rig.chain({{root, k.tail * 1.3}, {bend, k.tail}, {sweep, k.tail * 0.7}, {tip, 1.5}}, b.coat);
    for (const double along : {0.2, 0.45, 0.7}) {
        const Vec base = along < 0.5 ? between(root, sweep, along * 2) : between(sweep, tip, along * 2 - 1);
        b.rig.solid({{base + Vec{0, k.tail * 0.6, 0}, 2.6}, {base + Vec{0, k.tail * 0.6 + 6, -3}, 0.4}}, b.accent, 3);
    }
    b.rig.patch({{tip, 4.5}, {tip + Vec{0, 2, -6}, 1.5}}, b.accent, ALL_ROUND);
}

/// A cat's tail: long and thin, hanging low and curling up at its end, ringed in the stripes' dark. It swings out to
/// one side, so that from behind it shows as a hook beside the haunch and not as a dark knot between the legs.
void addCatTail(const Beast& b, Vec root, double wag) {
    const Species& k = b.kind;
    const double out = -k.girth * 1.2;
    const Vec droop = root + Vec{wag * 0.4 + out * 0.3, -k.back * 0.3, -14},
              sweep = root + Vec{wag + out * 0.8, -k.back * 0.35, -30},
              tip = root + Vec{wag * 1.6 + out * 1.3, k.back * 0.12, -40};
    // Drawn over the haunch it crosses when seen from behind.
    b.rig.chain({{root, k.tail}, {droop, k.tail * 0.9}, {sweep, k.tail * 0.85}, {tip, k.tail * 0.8}}, b.coat, 12);
    // Rings spaced well apart, so that they read as bands and not as one dark tuft.
    const Vec rings[] = {between(droop, sweep, 0.2), between(droop, sweep, 0.75), between(sweep, tip, 0.45), tip};
    for (const Vec& ring : rings) b.rig.patch({{ring, k.tail * 1.05}}, b.coat.dark(0.75), ALL_ROUND);
}

void addTail(const Beast& b) {
    const Species& k = b.kind;
    const double wag = wave(b.moment.t) * 5, lift = b.running() || k.tail > 10 ? 12 : -4;
    const Vec root{0, k.back + k.girth * 0.4, -k.length - k.girth * 0.8};
    if (k.spines) return addDragonTail(b, root, wag);
    if (k.stripes) return addCatTail(b, root, wag);
    const Vec middle = root + Vec{wag * 0.5, 3 + lift * 0.6, -13},
              tip = root + Vec{wag * 1.5, lift * 2.2 - 10, -16 - k.tail * 1.8};
    b.rig.chain({{root, 3}, {middle, k.tail}, {tip, 1}}, k.mane ? b.accent : b.coat);
    b.rig.patch({{between(middle, tip, 0.6), k.tail * 0.45}, {tip, 1}}, b.accent, ALL_ROUND);
}

/// Tufts that stand out round the face, behind it, and the horn on the brow.
void addRuff(const Beast& b, Vec head) {
    constexpr int TUFTS = 11;
    const Species& k = b.kind;
    for (int i = 0; i < TUFTS; ++i) {
        const double angle = i * TURN / TUFTS + wave(b.moment.t + i * 0.1) * 0.04;
        const Vec out{std::sin(angle), std::cos(angle), 0};
        b.rig.solid(
            {{head + out * (k.head * 0.8) - Vec{0, 0, 5}, 7}, {head + out * (k.head * 1.55) - Vec{0, 0, 8}, 1.5}},
            i % 2 ? b.accent : b.accent.dark(0.15), -2);
    }
    const Vec brow = head + Vec{0, k.head * 0.8, 3};
    b.rig.solid({{brow, 3.2}, {brow + Vec{0, k.horn, -3}, 0.6}}, GOLD.light(0.3), 8);
}

/// One side of a cat's face: whiskers fanning from the muzzle and a stripe over the cheek and the brow.
void addCatFace(const Beast& b, Vec head, Vec jaw, double side) {
    const Species& k = b.kind;
    for (const double rise : {-2.0, 1.5}) {
        b.rig.patch({{jaw + Vec{0, rise + 1, 1}, 0.6}, {jaw + Vec{side * 12, rise * 2.2, -1}, 0.35}}, WHITE.alpha(0.9),
                    {side, 0, 0.6});
    }
    const Color stripe = b.coat.dark(0.75);
    b.rig.patch({{head + Vec{side * k.head * 0.95, 0, 2}, 1.8}, {head + Vec{side * k.head * 0.55, -2, 6}, 0.4}}, stripe,
                {side, 0, 0.5});
    b.rig.patch({{head + Vec{side * 3, k.head * 0.85, 4}, 1.4}, {head + Vec{side * 1.5, k.head * 0.55, 9}, 0.4}},
                stripe, {0, 0.7, 0.7});
}

/// How far towards the light a muzzle in the coat's tone is drawn.
constexpr double LIGHTER_MUZZLE = 0.45;

/// A tone that a muzzle may have: light and nearly grey, such as cream, ivory or a pale grey.
bool paleTone(Color color) {
    const double most = std::max({color.r, color.g, color.b}), least = std::min({color.r, color.g, color.b});
    return most > 0.75 && most - least < 0.3;
}

/// A muzzle in the trim, or a lighter tone of the coat, with the nose in front of it.
void addMuzzle(const Beast& b, Vec head, Vec nose) {
    const Species& k = b.kind;
    b.rig.solid({{head, k.head}, {nose, k.head * 0.52}}, b.coat.light(0.08), 6);
    // A cat's muzzle is white whatever its trim. Other beasts take a pale trim as theirs; a strong one would make a
    // coloured ball of the nose, so their muzzle is then a lighter tone of the coat, rimmed to keep the face's shape.
    const bool coatToned = !k.mane && !k.stripes && !k.spines && !paleTone(b.accent);
    const Color muzzle = k.mane      ? b.coat.dark(0.2)
                         : k.stripes ? WHITE.mix(b.coat, 0.1)
                         : coatToned ? b.coat.light(LIGHTER_MUZZLE)
                                     : b.accent;
    b.rig.patch({{nose, k.head * 0.48}}, muzzle, {0, 0.4, 1}, coatToned);
    b.rig.patch({{nose + Vec{0, 2.5, k.head * 0.36}, k.head * 0.15}}, INK, {0, 0.3, 1});
}

/// A dog's muzzle and nose, the pale of its cheeks and the ruff that stands out under them.
void addCanidFace(const Beast& b, Vec head) {
    const Species& k = b.kind;
    const Vec tip = head + Vec{0, -k.head * 0.3, k.head * 0.5 + k.snout};
    const Color pale = b.coat.light(LIGHTER_MUZZLE);
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const Vec root = head + Vec{side * k.head * 0.7, -k.head * (0.1 + 0.25 * i), 1};
            b.rig.solid({{root, 4.5 - i * 0.6}, {root + Vec{side * (k.head * 0.6 - i * 1.5), -3 - i * 1.5, -1}, 1}},
                        i % 2 ? b.coat : b.coat.light(0.15), -2);
        }
    }
    b.rig.solid({{head, k.head * 0.9}, {between(head, tip, 0.55), k.head * 0.42}, {tip, k.head * 0.24}},
                b.coat.light(0.08), 6);
    b.rig.patch({{between(head, tip, 0.4) + Vec{0, -k.head * 0.25, 0}, k.head * 0.45}, {tip + Vec{0, -1.5, 0}, 2}},
                pale, {0, -0.5, 1});
    b.rig.patch({{tip + Vec{0, 0.8, 0.5}, k.head * 0.2}}, INK, {0, 0.3, 1});
}

void addBeastHead(const Beast& b, const Layer& layer) {
    const Species& k = b.kind;
    const Vec chest{0, k.back + 3, k.length + 2};
    const Vec head = chest + Vec{0, k.neck + wave(b.moment.t + 0.2), 12 + k.neck * (b.running() ? 0.35 : 0.15)};
    const Vec nose = head + Vec{0, -k.snout * 0.4 - 2, k.head * 0.45 + k.snout * 0.7};
    b.rig.setHead({head, k.head * 2.2});
    for (int i = 0; k.mane && i < 5; ++i) {
        const Vec root = between(head + Vec{0, k.head * 0.7, -4}, chest + Vec{0, k.girth * 0.6, -12}, i / 4.0);
        b.rig.solid({{root, 6}, {root + Vec{wave(b.moment.t + i * 0.2) * 2, 2, -14}, 1}}, b.accent, 4);
    }
    b.rig.solid({{chest, k.girth * 0.75}, {head, k.head * 0.72}}, b.coat, 3);
    if (k.ruff) addRuff(b, head);
    for (const double side : {-1.0, 1.0}) {
        const Vec ear = head + Vec{side * k.head * (k.canid ? 0.7 : 0.62), k.head * (k.canid ? 0.6 : 0.7), -2};
        const Vec lean{side * (k.canid ? 0.6 : 0.35), 1, -0.1};
        b.rig.solid({{ear, 3 + k.head * (k.canid ? 0.2 : 0.14)}, {ear + lean * k.ear, k.ear < 8 ? 4 : 0.6}},
                    b.coat.dark(0.12), 3);
        if (!k.antlers) continue;
        const Vec fork = ear + Vec{side * 2, k.horn * 0.5, -4};
        b.rig.chain({{ear - Vec{side * 3, 0, 0}, 2.4},
                     {fork, 2},
                     {fork + Vec{0, 8, 7}, 0.8},
                     {fork, 2},
                     {fork + Vec{side * 8, k.horn * 0.5, -8}, 0.8}},
                    GOLD.light(0.3), 4);
    }
    if (k.canid) {
        addCanidFace(b, head);
    } else {
        addMuzzle(b, head, nose);
    }
    addEyes(b.rig, {head + SKYWARD, k.head * 1.05}, 0.8, layer.color("eyes", "#e0a030"), suffers(b.moment));
    for (const double side : {-1.0, 1.0}) {
        const Vec jaw = nose + Vec{side * k.head * 0.45, -2, 0};
        if (k.tusks) b.rig.patch({{jaw, 2.2}, {jaw + Vec{side * 4, 9, 4}, 0.4}}, WHITE, {side, 0, 0.6}, true);
        if (k.stripes) addCatFace(b, head, jaw, side);
        if (!k.spines) continue;
        const double sway = wave(b.moment.t + side * 0.2) * 2;
        b.rig.chain({{jaw, 1.2}, {jaw + Vec{side * 9, -3 + sway, 2}, 0.9}, {jaw + Vec{side * 15, -9 + sway, -3}, 0.5}},
                    b.accent.light(0.2));
    }
    for (double along = 0; k.spines && along <= 1; along += 0.34) {
        const Vec base = between(head + Vec{0, k.head * 0.8, -2}, chest + Vec{0, k.girth * 0.7, -6}, along);
        b.rig.solid({{base, 3}, {base + Vec{0, 7, -4}, 0.5}}, b.accent, 3);
    }
}

}  // namespace

Rig::Stance creatureStance(Moment moment, double height) {
    const double t = moment.t;
    if (moment.action == Action::DEAD) return {.roll = 1.45 * t * t, .shift = {-height * 0.7 * t * t, 12 * t, 0}};
    if (moment.action == Action::HURT) return {.pitch = -0.18 * (1 - t), .shift = {0, 2, -10 * (1 - t)}};
    if (!moment.attacking()) return {};
    const double lunge = ramp(t, 0.3, 0.55) - ramp(t, 0.7, 1), rear = ramp(t, -0.1, 0.25) - ramp(t, 0.3, 0.55);
    const double rise = moment.action == Action::ATTACK_1 ? 0.2 : 0.55;
    return {.pitch = 0.14 * lunge - rise * rear, .shift = {0, 22 * rise * rear, 22 * lunge - 5 * rear}};
}

bool suffers(Moment moment) {
    return moment.action == Action::DEAD || moment.action == Action::HURT;
}

void sculptBeast(Rig& rig, const Layer& layer, Moment moment) {
    Species species = named(SPECIES, layer.word(0), "species");
    // A dragon that carries no rider crouches low on short legs, its long body near the ground.
    constexpr double CROUCH = 0.7;
    if (species.spines && !layer.has("saddle")) species.back *= CROUCH;
    const Beast beast{rig, species, parseColor(layer.word(1, "brown")), layer.color("trim", "cream"), moment};
    const Species& kind = beast.kind;
    rig.castShadow(kind.girth + 4, kind.length + kind.girth + 4);
    rig.stance = creatureStance(moment, kind.back);
    if (beast.running())
        rig.stance = {.pitch = 0.05 * wave(moment.t + 0.3), .shift = {0, 2.5 + 2.5 * wave(moment.t), 0}};
    addBeastLegs(beast);
    addTrunk(beast, layer);
    for (const double side : {-1.0, 1.0}) {
        const Vec root{side * kind.girth * 0.7, kind.back + 6, kind.length * 0.4};
        if (layer.has("wings")) addWing(rig, layer.color("wings", ""), root, side, 68, wave(moment.t));
    }
    // The end of a mount that points at the viewer covers its rider.
    rig.piece = rig.showsFace() ? Piece::BODY : Piece::FRONT;
    addTail(beast);
    rig.piece = rig.showsFace() ? Piece::FRONT : Piece::BODY;
    addBeastHead(beast, layer);
}

void sculptSlime(Rig& rig, const Layer& layer, Moment moment) {
    const Color color = parseColor(layer.word(0, "green"));
    const bool hopping = moment.action == Action::MOVE, dying = moment.action == Action::DEAD;
    const double squash = dying ? moment.t * 9 : wave(moment.t) * (hopping ? -3.5 : 1.5);
    rig.castShadow(25, 25);
    if (!dying) rig.stance = creatureStance(moment, 0);
    if (hopping) rig.stance.shift.y = 16 * std::sin(moment.t * PI);

    const Ball head{{0, 25 - squash * 1.6, 0}, 21 - squash};
    std::vector<Ball> jelly{head, {head.at + Vec{0, head.radius + 3, -3}, 2}};
    for (int i = 0; i < 8; ++i)
        jelly.push_back({Vec{0, 11 - squash * 0.5, 14 + squash * 1.5}.turned(i * TURN / 8), 11 - squash * 0.5});
    rig.setHead({head.at, 36});
    rig.solid(jelly, color);
    rig.patch({{head.at + SKYWARD * (head.radius * 0.68), 3.5}}, WHITE.alpha(0.55), ALL_ROUND);
    addEyes(rig, head, 0.5, layer.color("eyes", "#5a4632"), suffers(moment));
    rig.patch({{head.at + Vec{-2, -2, head.radius}, 1.2},
               {head.at + Vec{2, -2, head.radius}, moment.attacking() ? 3.5 : 1.2}},
              color.dark(0.7), {0, 0, 1});
    if (!layer.has("cap")) return;
    const Vec crown = head.at + Vec{0, head.radius, -2};
    std::vector<Ball> cap{{crown + SKYWARD * 6, 15}};
    for (int i = 0; i < 12; ++i) cap.push_back({crown + Vec{0, 0, 25}.turned(i * TURN / 12).pitched(-0.25), 4});
    rig.solid(cap, layer.color("cap", ""), 10);
    for (int i = 0; i < 5; ++i) rig.patch({{crown + Vec{0, 8, 15}.turned(i * TURN / 5), 3.6}}, PARCHMENT, ALL_ROUND);
}

}  // namespace art
