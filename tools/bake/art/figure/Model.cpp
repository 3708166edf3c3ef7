#include "art/figure/Model.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "art/figure/Sculptors.h"
#include "art/output/Formats.h"
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr int DRAWN_DIRECTIONS = 5;
/// The height above the feet around which every model is drawn: the rows' `offsetY`.
constexpr int MODEL_ORIGIN = 60;

/// What a model is for, which decides the actions that it has.
enum Role { PLAYER = 1, PET = 2, MONSTER = 4, MOUNT = 8, SWIMMER = 16 };
constexpr int FIGHTERS = PLAYER | PET | MONSTER;
constexpr int EVERYONE = FIGHTERS | MOUNT | SWIMMER;

struct Clip {
    Action action;
    int frames;
    double delay;
    bool loops;
    int roles;
};

const Names<Clip> CLIPS{
    {"stand", {Action::STAND, 6, 0.16, true, EVERYONE}},
    {"move", {Action::MOVE, 8, 0.07, true, EVERYONE}},
    {"stand_2", {Action::STAND_2, 4, 0.24, true, PLAYER}},
    {"move_2", {Action::MOVE_2, 8, 0.07, true, PLAYER}},
    {"ride_stand", {Action::RIDE_STAND, 4, 0.24, true, PLAYER}},
    {"ride_move", {Action::RIDE_MOVE, 8, 0.07, true, PLAYER}},
    {"jump_1", {Action::JUMP, 5, 0.12, false, PLAYER | PET}},
    {"hurt", {Action::HURT, 3, 0.09, false, FIGHTERS}},
    {"dead", {Action::DEAD, 5, 0.1, false, FIGHTERS}},
    {"attack_1", {Action::ATTACK_1, 6, 0.08, false, FIGHTERS}},
    {"attack_2", {Action::ATTACK_2, 6, 0.08, false, FIGHTERS}},
    {"attack_3", {Action::ATTACK_3, 6, 0.08, false, PLAYER | PET}},
    {"attack_4", {Action::ATTACK_4, 7, 0.08, false, PLAYER | PET}},
    {"attack_5", {Action::ATTACK_5, 6, 0.09, false, PLAYER | PET}},
    {"free_attack_1", {Action::FREE_ATTACK, 6, 0.06, true, PLAYER}},
    {"skill_start_1", {Action::SKILL_START_1, 4, 0.1, false, PLAYER | PET}},
    {"skill_start_2", {Action::SKILL_START_2, 4, 0.12, true, PLAYER | PET}},
    {"stand_attack_1", {Action::STAND_ATTACK_1, 6, 0.08, false, PLAYER}},
    {"stand_attack_2", {Action::STAND_ATTACK_2, 6, 0.08, false, PLAYER}},
    {"stand_attack_3", {Action::STAND_ATTACK_3, 6, 0.08, false, PLAYER}},
    {"stand_attack_4", {Action::STAND_ATTACK_4, 7, 0.08, false, PLAYER}},
};

/// A role, and the piece of the figure that its model shows.
const Names<std::pair<Role, Piece>> USES{
    {"body", {PLAYER, Piece::BODY}},
    {"hair", {PLAYER, Piece::HAIR}},
    {"weapon", {PLAYER, Piece::WEAPON}},
    {"left_wing", {PLAYER, Piece::LEFT_WING}},
    {"right_wing", {PLAYER, Piece::RIGHT_WING}},
    {"player", {PLAYER, Piece::ALL}},
    {"pet", {PET, Piece::ALL}},
    {"monster", {MONSTER, Piece::ALL}},
    {"mount", {MOUNT, Piece::ALL}},
    {"swimmer", {SWIMMER, Piece::ALL}},
};

/// A showcase wing is a little shorter than a worn one, so that a pair spread to either side of a middle part stays on
/// the narrow appearance stage, clear of the step plate at its side.
constexpr double SHOWCASE_WING_LENGTH = 52;

/// One weapon or a pair of wings without a bearer, for showcases.
void sculptGear(Rig& rig, const Layer& layer, Moment moment) {
    if (layer.kind() == "weapon") {
        const Vec direction{-0.6, 0.8, 0};
        addWeapon(rig, layer.word(0), parseColor(layer.word(1, "silver")),
                  Vec{0, 60 + 1.5 * wave(moment.t), 0} - direction * 21, direction);
        return rig.setHead({{0, 60, 0}, 36});
    }
    // A showcase that the window mirrors draws only the wing that spreads to the viewer's left from the middle (the
    // bearer's right, as a figure faces the viewer), and the mirror adds the other.
    // A middle part that stands between the halves is a smaller pair, raised into the open fork above their roots.
    const bool leftOnly = layer.flag("left");
    const double span = layer.number("span", SHOWCASE_WING_LENGTH);
    const double root = 50 + layer.number("lift", 0);
    for (const double side : {-1.0, 1.0}) {
        if (side < 0 && leftOnly) continue;
        addWing(rig, parseColor(layer.word(0)), {side * 3, root, 0}, side, span, wave(moment.t));
    }
    rig.setHead({{0, 70, 0}, 78});
}

const Names<void (*)(Rig&, const Layer&, Moment)> SCULPTORS{
    {"man", sculptPerson},
    {"woman", sculptPerson},
    {"beast", sculptBeast},
    {"slime", sculptSlime},
    {"serpent", sculptSerpent},
    {"cart", sculptCart},
    {"tower", sculptTower},
    {"standard", sculptStandard},
    {"weapon", sculptGear},
    {"wings", sculptGear},
    {"shadow", [](Rig& rig, const Layer&, Moment) { rig.castShadow(22, 22); }},
};

Rig sculpt(const Layer& layer, int facing, Moment moment) {
    Rig rig(facing);
    named(SCULPTORS, layer.kind(), "figure")(rig, layer, moment);
    return rig;
}

void paintFigure(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const bool gear = layer.kind() == "weapon" || layer.kind() == "wings";
    const Clip& clip = named(CLIPS, layer.text("action", "stand"), "action");
    const int facing = std::clamp(
        layer.integer("facing", layer.kind() == "beast" || layer.kind() == "serpent" || layer.kind() == "cart" ? 4 : 5),
        1, DRAWN_DIRECTIONS);
    const Rig rig = sculpt(layer, facing, {clip.action, time});
    if (layer.flag("portrait", gear)) {
        const Box head = sculpt(layer, facing, {}).headBox();
        // A portrait set in a ring is cut round, so that no horn or wing reaches past the ring at its corners.
        if (layer.flag("round")) {
            canvas.circle(box.center(), box.side() / 2).clip();
        } else if (!gear) {
            canvas.rect(box.inset(3), layer.number("radius", 6)).clip();
        }
        canvas.translate(box.center()).scale(box.side() / head.w, box.side() / head.w).translate(head.center() * -1);
    } else {
        constexpr double FULL_HEIGHT = 160;
        canvas.translate(box.at(0.5, 0.85)).scale(box.h / FULL_HEIGHT, box.h / FULL_HEIGHT);
    }
    rig.draw(canvas, Piece::ALL);
}

std::pair<Role, Piece> useOf(const Layer& layer) {
    return named(USES, layer.text("as", "monster"), "use");
}

/// Room for the widest swing or fall, with the feet at the origin.
Box stageOf(const Layer& layer) {
    const double zoom = layer.number("zoom", 1);
    return {std::floor(-125 * zoom), std::floor(-165 * zoom), std::ceil(250 * zoom), std::ceil(225 * zoom)};
}

Canvas drawFrame(const Layer& layer, int facing, Moment moment, Piece piece) {
    const Box stage = stageOf(layer);
    const double zoom = layer.number("zoom", 1);
    Canvas canvas(static_cast<int>(stage.w), static_cast<int>(stage.h));
    sculpt(layer, facing, moment).draw(canvas.translate({-stage.x, -stage.y}).scale(zoom, zoom), piece);
    return canvas;
}

std::string encodeClip(const Layer& layer, const Clip& clip, Piece piece) {
    const Box stage = stageOf(layer);
    const double steps = clip.loops ? clip.frames : clip.frames - 1;
    return encodeCsprite(DRAWN_DIRECTIONS * clip.frames, {-stage.x, -stage.y - MODEL_ORIGIN}, [&](int index) {
        const Moment moment{clip.action, index % clip.frames / steps, useOf(layer).first == PLAYER};
        return drawFrame(layer, index / clip.frames + 1, moment, piece);
    });
}

Assets makeClip(const Recipe& recipe, const Clip& clip) {
    const Layer& layer = recipe.layers.front();
    const auto [role, piece] = useOf(layer);
    const auto stem = fmt::format("{}/{}", recipe.name, split(recipe.name, '/').back());
    const int number = static_cast<int>(clip.action);
    Assets assets{{fmt::format("{}{:02}.csprite", stem, number), encodeClip(layer, clip, piece)}};
    if (role == MOUNT)
        assets.push_back({fmt::format("{}2{}.csprite", stem, number), encodeClip(layer, clip, Piece::FRONT)});
    return assets;
}

}  // namespace

Names<Kind> figureKinds() {
    Names<Kind> kinds;
    for (const auto& [name, sculptor] : SCULPTORS) kinds[name] = {paintFigure, {180, 160}};
    return kinds;
}

std::vector<Job> modelJobs(const Recipe& recipe) {
    std::vector<Job> jobs;
    for (const auto& [name, clip] : CLIPS) {
        if (!(clip.roles & useOf(recipe.layers.front()).first)) continue;
        jobs.push_back({recipe.line + std::string(name), [recipe, clip = clip] {
                            Assets assets;
                            following(recipe, [&] { assets = makeClip(recipe, clip); });
                            return assets;
                        }});
    }
    return jobs;
}

nlohmann::json modelRow(const Recipe& recipe) {
    const Layer& layer = recipe.layers.front();
    const auto [role, piece] = useOf(layer);
    nlohmann::json row;
    for (const auto& [name, clip] : CLIPS) {
        if (!(clip.roles & role)) continue;
        nlohmann::json action{{"name", name}, {"delay", clip.delay}};
        for (int d = 1; d <= DRAWN_DIRECTIONS; ++d)
            action[fmt::format("dir_{}", d)] = {(d - 1) * clip.frames + 1, d * clip.frames};
        row["frame"].push_back(action);
    }
    // Mounts and wings are placed at their own offset plus the body's.
    const bool addsToBody = role == MOUNT || piece == Piece::LEFT_WING || piece == Piece::RIGHT_WING;
    row["offsetY"] = addsToBody ? 0 : MODEL_ORIGIN;

    const Box ink = drawFrame(layer, 4, {}, Piece::ALL).inkBox();
    const int width = static_cast<int>(std::min(ink.w, ink.h) * 0.85);
    // A player's box is given by its left edge, any other by its middle.
    row["boundingbox"] = {{"x", role == PLAYER ? -width / 2 : 0},
                          {"width", width},
                          {"height", static_cast<int>(-stageOf(layer).y - ink.y)}};
    return row;
}

}  // namespace art
