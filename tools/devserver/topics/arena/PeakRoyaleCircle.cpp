/*
 * Moves each area's poison circle through its radii around the map's entrance point. stepCircle
 * switches between waiting and shrinking and sets the next change, while outerRadius works out the
 * edge for any moment from the area's state and the clock. The poison and the news to clients both
 * read that one edge, so they agree.
 */
#include <algorithm>
#include <array>

#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakRoyale.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/PeakCompetitionProtocol.h"

namespace dev {
namespace {

/// The circle's radius at each step; it waits at one, then shrinks to the next.
constexpr std::array<double, 6> RADII{2600, 1800, 1200, 700, 350, 120};
// A wait and a shrink take 60 seconds together, so the last of the six radii is reached about 300
// seconds after the start.
constexpr double CIRCLE_WAIT = 40;
constexpr double CIRCLE_SHRINK = 20;
/// Of its most life, what the poison takes each second from who stands outside.
constexpr double POISON_SHARE = 0.08;

enum CircleState { WAITING = 0, SHRINKING = 1 };

}  // namespace

// Sets only the time; step 0 and the waiting state are a new area's defaults.
void PeakRoyale::startCircle(Area& area) {
    area.changeAt = _server.now() + CIRCLE_WAIT;
}

// Ends the present phase early: a waiting circle begins to shrink, and a shrinking one jumps to
// its next radius.
void PeakRoyale::changeCircleNow() {
    for (Area& area : _areas) {
        if (!area.hasEnded) stepCircle(area);
    }
}

void PeakRoyale::stepCircle(Area& area) {
    const double now = _server.now();
    const bool isLast = area.circleStep + 1 >= static_cast<int>(RADII.size());
    // At the last radius shrinking never begins, which keeps the lookup of the next radius in
    // outerRadius within the array.
    if (isLast) {
        area.changeAt = static_cast<double>(_endTime);
        return;
    }
    if (!area.isShrinking) {
        area.isShrinking = true;
        area.shrinkStartedAt = now;
        area.changeAt = now + CIRCLE_SHRINK;
    } else {
        area.isShrinking = false;
        ++area.circleStep;
        area.changeAt = now + CIRCLE_WAIT;
    }
    sendCircle(area);
    tellArea(area,
             SC_MELEE1V1_PROMOTION_INFO_UP{.key = CIRCLE_CHANGE, .value = static_cast<std::int64_t>(area.changeAt)});
}

double PeakRoyale::outerRadius(const Area& area) const {
    const double from = RADII.at(area.circleStep);
    if (!area.isShrinking) return from;
    const double to = RADII.at(area.circleStep + 1);
    // Five seconds into the first shrink the share is 0.25 and the radius 2600 - 800 * 0.25 =
    // 2400. The clamp holds it at the target if the step comes late.
    const double share = std::clamp((_server.now() - area.shrinkStartedAt) / CIRCLE_SHRINK, 0.0, 1.0);
    return from + (to - from) * share;
}

void PeakRoyale::sendCircle(const Area& area) const {
    const Vec2 center = _server.topic<World>().entranceOf(PeakCompetition::ROYALE_MAP);
    // The inner circle is the next one to come; at the last step it is the same as the outer.
    const int innerStep = std::min(area.circleStep + 1, static_cast<int>(RADII.size()) - 1);
    tellArea(area, SC_MELEE1V1_PROMOTION_DANGEROUS{
                       .inner_x = toInt(center.x),
                       .inner_y = toInt(center.y),
                       .inner_radius = toInt(RADII.at(innerStep)),
                       .outer_x = toInt(center.x),
                       .outer_y = toInt(center.y),
                       .outer_radius = toInt(outerRadius(area)),
                       .state = area.isShrinking ? SHRINKING : WAITING,
                   });
}

void PeakRoyale::woundOutside(Area& area) {
    const Vec2 center = _server.topic<World>().entranceOf(PeakCompetition::ROYALE_MAP);
    const double edge = outerRadius(area);
    for (const std::string& id : area.ids) {
        const auto entrant = entrantOf(id);
        const auto actor = entrant && !entrant->isOut ? actorOf(*entrant) : nullptr;
        if (!actor || !actor->isAlive() || actor->position.distance(center) <= edge) continue;
        // A most life of 3000 loses 240 a second; the floor of 1 makes the poison tell on very
        // small figures too.
        const auto damage = std::max<std::int64_t>(1, toInt<std::int64_t>(POISON_SHARE * actor->maxHp));
        // The victim stands as his own attacker, so no other entrant is named for the wound.
        _server.topic<Combat>().hurt(*actor, damage, *actor);
    }
}

}  // namespace dev
