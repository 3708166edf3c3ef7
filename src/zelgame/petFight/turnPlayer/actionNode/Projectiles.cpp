/*
 * Flies looping sprites over the fight area and keeps weak references to them, since each one
 * removes itself when its action sequence is over.
 */
#include "zelgame/petFight/turnPlayer/actionNode/Projectiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/action/Action.h"
#include "zelgame/petFight/turnPlayer/actionNode/FightAreaEffects.h"

namespace {

constexpr float QUARTER_TURN = 90;

float degreesOf(engine::Vec2 way) {
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void Projectiles::launch(Ptr<zel::Widget> area, int effectId, const Flight& flight) {
    const auto effect = FightAreaEffects::place(area, effectId, flight.from, {.loops = true, .name = flight.name});
    if (!effect) return;
    const engine::Vec2 way = flight.to - flight.from;
    // Straight up gives 0, right gives 90 and left gives -90. From feet at (100,100) to feet at
    // (400,100) the sprite lies level at 90, though its way, with heights of 70 and 60, is
    // (300,-10).
    effect->setRotation(QUARTER_TURN - degreesOf(flight.facing));
    if (flight.waitSeconds > 0) effect->setVisible(false);
    using namespace engine::action;
    effect->runAction(sequence({delay(flight.waitSeconds), show(), moveBy(flight.flightSeconds, way), removeSelf()}));
    // Sprites that have arrived leave empty references, which are dropped only here and in
    // clear(); inFlight() therefore counts the live ones.
    std::erase_if(_flying, [](const Weak<zel::SpriteWidget>& sprite) { return !sprite; });
    _flying.emplace_back(effect.get());
}

void Projectiles::clear() {
    for (const Weak<zel::SpriteWidget>& sprite : _flying) {
        if (const Ptr<zel::SpriteWidget> shown = sprite) shown->destroy();
    }
    _flying.clear();
}

int Projectiles::inFlight() const {
    return static_cast<int>(std::ranges::count_if(_flying, [](const Weak<zel::SpriteWidget>& s) { return !!s; }));
}
