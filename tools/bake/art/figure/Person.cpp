// Men and women in robes. All share one skeleton, so any hair, weapon or wing fits any body.
#include "art/figure/Sculptors.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

// Radius of the ball of hair that forms the skull. The face is a smaller ball set forward in it.
constexpr double HEAD_RADIUS = 19;
constexpr Vec AHEAD{0, 0, 1};

// Built once for each drawing and passed to all the parts below. sculptPerson fills it by
// position, and four neighbouring fields are Colors, so a changed order would swap colours without
// an error.
struct Person {
    Rig& rig;
    Pose pose;
    bool woman;
    Color robe, trim, hair, skin;

    /// A point of the upper body, which sinks with the crouch.
    Vec body(double x, double y, double z) const { return {x, y - pose.crouch, z}; }
    // Coordinates are relative to the middle of the head: with a crouch of 10, head(0, 0, 0) is
    // (0, 78, 1). Hats, hair and face use it and so sink together.
    Vec head(double x, double y, double z) const { return body(x, y + 88, z + 1); }
    /// A point of loose hair, `down` below where it is tied; the wind lifts it.
    Vec tress(Vec knot, double down) const {
        // For a `down` of 24, still air gives a drop of 24 and a trail of 3.4 behind; a wind of 1
        // gives 14.4 and 17.8. The offset is proportional to `down`, so points from one knot lie
        // on a straight line unless a style adds its own bend.
        return knot + Vec{pose.sway * down * 0.07, -down * (1 - 0.4 * pose.wind), -down * (0.14 + 0.6 * pose.wind)};
    }
};

void addLegs(const Person& p) {
    for (const Vec foot : {p.pose.leftFoot, p.pose.rightFoot}) {
        // The hip sinks with the crouch but the foot does not, which is what bends the leg. The
        // side follows the sign of foot.x, and 0 takes the hip at -5.
        const Vec hip = p.body(foot.x > 0 ? 5 : -5, 36, 0);
        // A lifted foot pushes the knee forward: by 2 at foot.y 4, by 8 at foot.y 14. At 4 the
        // shoe's heel and toe balls both touch height 0, so that is a foot flat on the ground.
        const Vec knee = between(hip, foot, 0.5) + Vec{foot.x * 0.15, 0, 2 + (foot.y - 4) * 0.6};
        p.rig.chain({{hip, 5.5}, {knee, 4.8}, {foot + Vec{0, 3, 0}, 3.8}},
                    p.woman ? p.trim.light(0.6) : p.robe.dark(0.55), -6);
        p.rig.solid({{foot + Vec{0, 5, 0}, 4}, {foot, 4}, {foot + Vec{0, -1, 5}, 3}},
                    p.woman ? p.robe.dark(0.2) : rgb(0x3a2c28), -3);
    }
}

void addRobe(const Person& p) {
    const double hem = p.woman ? 17 : 26, flare = p.woman ? 16 : 13;
    // A cone from the waist to a ring of ten balls. Only the waist goes through `body`, so a
    // crouch shortens the skirt and leaves the hem at its height.
    const auto skirt = [&](double height, double radius) {
        std::vector<Ball> balls{{p.body(0, 46, 0), 8.5}};
        for (int i = 0; i < 10; ++i) {
            const Vec rim = Vec{0, height, radius}.turned(i * TURN / 10);
            // Wind moves the whole rim back and lifts it most behind: at wind 1 and radius 16, the
            // back rises by 7 while the front drops by 1.
            balls.push_back({rim + Vec{p.pose.sway, p.pose.wind * (3 - rim.z * 0.25), -6 * p.pose.wind}, 2});
        }
        return balls;
    };
    p.rig.solid(skirt(hem, flare), p.trim, 4);
    // Ends 4.5 higher and is 1.5 narrower than the trim beneath it, which leaves a band of trim
    // showing at the hem.
    p.rig.patch(skirt(hem + 4.5, flare - 1.5), p.robe, ALL_ROUND, true);
    p.rig.patch({{p.body(0, 44, 9), 2}, {{0, hem + 4, flare - 5 * p.pose.wind}, 4}}, p.trim.light(0.45), AHEAD);

    const double shoulder = p.woman ? 4.5 : 6.5;
    p.rig.solid({{p.body(-shoulder, 62, 0), 7.5}, {p.body(shoulder, 62, 0), 7.5}, {p.body(0, 50, 0), 9}}, p.robe, 1);
    // The crossed collar. This edge passes x 0.2 at height 60, where the shorter edge below ends,
    // so that one seems to tuck under it.
    p.rig.patch({{p.body(5, 69, 6), 1.7}, {p.body(-3, 54, 8.5), 1.7}}, p.trim.light(0.5), AHEAD);
    p.rig.patch({{p.body(-5, 69, 6), 1.7}, {p.body(0, 60, 8), 1.7}}, p.trim.light(0.5), AHEAD);
    std::vector<Ball> sash;
    for (int i = 0; i < 8; ++i) sash.push_back({p.body(0, 45.5, 0) + Vec{0, 0, 7.6}.turned(i * TURN / 8), 1.8});
    p.rig.patch(sash, p.trim.dark(0.15), ALL_ROUND, true);
    p.rig.patch({{p.body(0, 47, 8.5), 2.6}}, JADE.light(0.35), AHEAD, true);
}

void addArms(const Person& p) {
    for (const auto& [side, hand] : {std::pair{-1.0, p.pose.leftHand}, {1.0, p.pose.rightHand}}) {
        const Vec shoulder = p.body(side * (p.woman ? 10 : 12), 63, 0);
        // Hands in the pose do not include the crouch, so it is applied here. The sleeve stops at
        // 0.76 of the way to the palm and leaves the hand bare.
        const Vec palm = p.body(hand.x, hand.y, hand.z), cuff = between(shoulder, palm, 0.76);
        p.rig.chain(
            {{shoulder, 4.5}, {between(shoulder, palm, 0.45) + Vec{side * 2, -1, -2}, 5}, {cuff, p.woman ? 6.2 : 5.2}},
            p.robe.light(0.12), 1);
        if (!p.woman) p.rig.patch({{shoulder + Vec{side, 1, 0}, 5.2}}, p.trim, ALL_ROUND, true);
        p.rig.solid({{palm, 3.7}}, p.skin, 5);
    }
}

/// Along the jaw from ear to ear with a short tuft at the chin, and a moustache that parts over the mouth: a single
/// wedge under the mouth reads as a snout or a mask.
void addBeard(const Person& p) {
    // Shared by both jaw strands and the tuft, so the three meet without a gap.
    const Ball chin{p.head(0, -15.5, 15), 5};
    for (const double side : {-1.0, 1.0}) {
        p.rig.patch({{p.head(side * 11, -7, 12), 2.6}, chin}, p.hair, AHEAD, true);
        p.rig.patch({{p.head(side * 1.2, -3.4, 18), 1.5}, {p.head(side * 6.5, -6.5, 16.5), 0.9}}, p.hair, AHEAD);
    }
    p.rig.patch({chin, {p.head(0, -24, 15), 1.8}}, p.hair, AHEAD, true);
}

// Works from the back forwards: skull, face, eyes, cheeks, mouth, beard, then the locks that hang
// over the face. It runs for swimmers too.
void addHead(const Person& p, const Layer& layer) {
    const Ball face{p.head(0, -2.5, 4.5), 15};
    const Color eyes = layer.color("eyes", "#7a5030");
    const bool bearded = layer.flag("beard");
    // Wider than the skull's 19, which leaves room around it for hair and hats in a portrait.
    p.rig.setHead({p.head(0, 0, 0), 31});
    p.rig.solid({{p.head(0, 0, 0), HEAD_RADIUS}}, p.hair, 4);
    p.rig.patch({{p.head(-5, 13, -3), 2}, {p.head(4, 14, -3), 1.6}}, p.hair.light(0.3), {0, 0.3, -1});
    // From the side, the whole face would show behind the lock at the temple.
    p.rig.patch({p.rig.showsSide() ? Ball{p.head(0, -4, 8), 12.5} : face}, p.skin, AHEAD, true);
    // Uses `face` even in side views, where the skin patch is smaller, so the eyes stay in the
    // same place on the head.
    addEyes(p.rig, face, 0.56, eyes, p.pose.eyesShut);
    for (const double side : {-1.0, 1.0}) {
        p.rig.patch({{p.head(side * 9, -6, 13), 2.4}}, rgb(0xf0707a).alpha(p.woman ? 0.45 : 0.18), {side, 0, 1});
    }
    p.rig.patch({{p.head(-1.3, -5.5, 17.5), 0.7}, {p.head(1.3, -5.5, 17.5), 0.7}}, rgb(0xa8483e), AHEAD);
    if (bearded) addBeard(p);
    // Angles beyond 1 either way make long locks at the temples, the rest a short fringe. The
    // middle pair, -0.28 and 0.2, is deliberately uneven in effect: the parting sits off centre.
    for (const double angle : {-1.42, 1.42, -0.72, 0.72, -0.28, 0.2}) {
        const bool temple = std::abs(angle) > 1;
        // Turned a tenth further than the root, so locks fan outwards. A woman's temple lock ends
        // at -15, below the mouth, a man's at -6.
        const Vec tip = Vec{0, temple ? (p.woman ? -15.0 : -6.0) : 7.5, temple ? 16.0 : 17.5}.turned(angle * 1.1);
        const Vec root = Vec{0, temple ? 7.0 : 13.5, temple ? 13.5 : 10.0}.turned(angle);
        p.rig.patch({{p.head(root.x, root.y, root.z), temple ? 6.0 : 5.6}, {p.head(tip.x, tip.y, tip.z), 0.8}},
                    p.hair.light(0.05), Vec{0, 0.2, 1}.turned(angle * 0.6));
    }
}

// These add to the skull and fringe from addHead, which is why "short" draws nothing.
const Names<void (*)(const Person&)> HAIRSTYLES{
    {"short", [](const Person&) {}},
    {"topknot",
     [](const Person& p) {
         p.rig.solid({{p.head(0, 22, -4), 6.5}}, p.hair);
         p.rig.patch({{p.head(-9, 21, -4), 1.1}, {p.head(9, 21, -4), 1.6}}, GOLD, ALL_ROUND, true);
         for (const double side : {-3.0, 3.0})
             p.rig.solid({{p.head(side, 16, -13), 1.2}, {p.tress(p.head(side * 2, 14, -18), 34), 2}}, p.trim);
     }},
    {"ponytail",
     [](const Person& p) {
         const Vec knot = p.head(0, 18, -17);
         p.rig.solid({{p.head(0, 18, -9), 4.5}}, p.trim, 2);
         // The 3 taken off behind bends the tail, which would otherwise hang straight from knot to
         // tip.
         p.rig.chain({{p.head(0, 22, -11), 4.5}, {knot, 7}, {p.tress(knot, 24) - AHEAD * 3, 7}, {p.tress(knot, 54), 1}},
                     p.hair);
     }},
    {"long",
     [](const Person& p) {
         const Vec nape = p.head(0, -2, -9);
         p.rig.chain({{nape, 13}, {p.tress(nape, 24), 12}, {p.tress(nape, 48), 3}}, p.hair.dark(0.08));
         p.rig.solid({{p.head(14, 14, 2), 4.6}}, p.trim.light(0.3), 14);
     }},
    {"buns",
     [](const Person& p) {
         for (const double side : {-1.0, 1.0}) {
             const Vec knot = p.head(side * 17, 9, -7);
             p.rig.chain({{knot, 3}, {p.tress(knot, 22) + Vec{side * 4, 0, 0}, 5}, {p.tress(knot, 46), 1}}, p.hair);
             p.rig.solid({{p.head(side * 15, 16, -4), 7.5}}, p.hair, 2);
             p.rig.patch({{p.head(side * 16, 12, 0), 3}}, p.trim.light(0.2), ALL_ROUND, true);
         }
     }},
};

const Names<void (*)(const Person&)> HATS{
    {"none", [](const Person&) {}},
    {"straw",
     [](const Person& p) {
         std::vector<Ball> cone{{p.head(0, 30, -2), 1}};
         for (int i = 0; i < 14; ++i)
             cone.push_back({p.head(0, 17, -2) + Vec{0, 0, 26}.turned(i * TURN / 14).pitched(-0.18), 1});
         p.rig.solid(cone, rgb(0xd2ae68), 8);
     }},
    {"crown",
     [](const Person& p) {
         // The middle spike is tallest, at 31 against 27, and comes last. Tips spread to twice the
         // width of their bases.
         for (const double x : {-8.0, 8.0, 0.0})
             p.rig.solid({{p.head(x * 0.7, 18, 3), 4}, {p.head(x * 1.4, 31 - std::abs(x) * 0.5, 3), 1}}, GOLD, 8);
     }},
    {"horns",
     [](const Person& p) {
         for (const double s : {-1.0, 1.0})
             p.rig.chain({{p.head(s * 12, 13, 4), 4.5}, {p.head(s * 22, 20, 5), 3.5}, {p.head(s * 21, 34, 7), 0.5}},
                         PARCHMENT, 5);
     }},
    // A fox maiden's ears are pink inside; a man's pointed ears, an imp's or a demon's, are his skin's darker tone.
    {"ears",
     [](const Person& p) {
         const Color inside = p.woman ? rgb(0xf3b0b6) : p.skin.dark(0.3);
         for (const double s : {-1.0, 1.0}) {
             p.rig.solid({{p.head(s * 10, 15, 1), 6}, {p.head(s * 16, 30, 1), 0.5}}, p.hair);
             p.rig.patch({{p.head(s * 12, 20, 3), 2.6}, {p.head(s * 15, 27, 2), 0.3}}, inside, AHEAD);
         }
     }},
};

}  // namespace

// Sets the stance, then adds body, head and hat, hair, weapon and wings, marking the pieces that
// can be baked as separate models.
void sculptPerson(Rig& rig, const Layer& layer, Moment moment) {
    const Person person{rig,
                        poseAt(moment),
                        layer.kind() == "woman",
                        parseColor(layer.word(0, "jade")),
                        layer.color("trim", "gold"),
                        layer.color("hair", "#33293a"),
                        layer.color("skin", "#fbd9b9")};
    const Pose& pose = person.pose;
    rig.castShadow(22, 22);
    rig.stance = pose.stance;
    if (moment.action == Action::DEAD) {
        // Lying towards the viewer or away, a figure would shrink to a heap.
        rig.stance.spin = 0.9 * rig.spinToProfile() * moment.t;
        rig.stance.shift = pose.stance.shift.turned(rig.stance.spin);
    }
    if (layer.flag("swim")) {
        // Only the shoulders show above the water.
        rig.castShadow(0, 0);
        // Replaces the whole stance. The shoulders, at 62, come down to about height 0 and bob
        // with the sway.
        rig.stance = {.shift = {0, -62 + 1.5 * pose.sway, 0}};
        std::vector<Ball> ripple;
        for (int i = 0; i < 16; ++i) ripple.push_back({Vec{0, 62, 26 + 3 * pose.sway}.turned(i * TURN / 16), 1});
        rig.solid({{{0, 64, 0}, 0}}, person.robe, -40);
        rig.patch(ripple, WHITE.alpha(0.4), ALL_ROUND);
        for (const double s : {-1.0, 1.0})
            rig.solid({{{s * 6, 65, 0}, 5.5}, {{s * 19, 63, 5 + 12 * pose.wind * s * pose.sway}, 3.5}}, person.robe);
    } else {
        // Left out for swimmers, who get only the simple shoulders and arms above.
        addLegs(person);
        addRobe(person);
        addArms(person);
    }
    addHead(person, layer);
    named(HATS, layer.text("hat", "none"), "hat")(person);

    // The skull, fringe and hat are already added, so they do not belong to the hair piece. The
    // piece must be set before each part, or the part would be baked into the wrong model.
    rig.piece = Piece::HAIR;
    named(HAIRSTYLES, layer.text("style", person.woman ? "long" : "topknot"), "hair style")(person);
    rig.piece = Piece::WEAPON;
    // The crouch comes off the hand just as in addArms, which keeps the weapon in the palm.
    addWeapon(rig, layer.text("weapon", "none"), layer.color("steel", "silver"),
              pose.rightHand - Vec{0, pose.crouch, 0}, pose.blade);
    // Wings must stay last, because a figure without them leaves here.
    if (!layer.has("wings")) return;
    for (const double side : {-1.0, 1.0}) {
        rig.piece = side < 0 ? Piece::LEFT_WING : Piece::RIGHT_WING;
        // Rooted behind the back and lowered with the crouch. The sway that moves hair and hem
        // also drives the beat.
        addWing(rig, layer.color("wings", ""), person.body(side * 4, 60, -12), side, 66, pose.sway);
    }
}

}  // namespace art
