// The boxes of the peak competition's preparation hall: a set stands at each refresh, and each gives who gathers it
// one of the items that the box award shows.
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Draws.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakStages.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "schema/peak_competition.h"
#include "zelgame/bag/model/constData/GetWaySources.h"

namespace dev {
namespace {

constexpr double BOXES_EVERY = 60;
constexpr int HALL_BOX_TID = 930301;
constexpr int BOXES_A_REFRESH = 5;
/// How far from the hall's entrance the boxes stand, and how far apart, so that their names do not cover each other.
constexpr double HALL_BOX_SPREAD = 300;
constexpr float HALL_BOXES_APART = 130;
constexpr int PLACES_TRIED = 12;

}  // namespace

void PeakCompetition::refreshBoxes() {
    if (_stage == PeakStages::OVER || _server.now() < _nextBoxesAt) return;
    _nextBoxesAt = _server.now() + BOXES_EVERY;
    placeBoxes();
    World& world = _server.topic<World>();
    for (const auto& session : _server.players()) {
        if (world.copyOwnerOf(*session) == std::string(HALL_OWNER)) session->send(SC_MELEE1V1_BOX_REFRESH{});
    }
}

void PeakCompetition::placeBoxes() {
    World& world = _server.topic<World>();
    for (const Weak<Actor>& box : _boxes) {
        if (box) world.remove(*box);
    }
    _boxes.clear();
    const int copy = world.copyOf(PREPARE_MAP, HALL_OWNER);
    if (copy == 0) return;
    const Vec2 entrance = world.entranceOf(PREPARE_MAP);
    std::vector<Vec2> taken;
    const auto isApart = [&taken](Vec2 at) {
        return std::ranges::none_of(taken, [at](Vec2 other) { return other.distance(at) < HALL_BOXES_APART; });
    };
    for (int count = 0; count < BOXES_A_REFRESH; ++count) {
        Vec2 at = world.randomPointNear(PREPARE_MAP, entrance, HALL_BOX_SPREAD);
        for (int tried = 1; tried < PLACES_TRIED && !isApart(at); ++tried)
            at = world.randomPointNear(PREPARE_MAP, entrance, HALL_BOX_SPREAD);
        taken.push_back(at);
        _boxes.emplace_back(&_server.topic<Monsters>().spawnOn({PREPARE_MAP, copy}, HALL_BOX_TID, at));
    }
}

void PeakCompetition::onGathered(Session& session, Actor& thing) {
    if (std::ranges::none_of(_boxes, [&](const Weak<Actor>& box) { return box.get() == &thing; })) return;
    const auto row = ConfigManager::getPeakCompetitionBoxAward(1);
    if (!row || row->reward_show.empty()) return;
    const std::vector<int> evenly(row->reward_show.size(), 1);
    const auto drawn = drawByWeight(_server.random(), evenly);
    if (!drawn) return;
    _server.topic<Purse>().pay(session, {}, {nth(row->reward_show, *drawn)}, BagDefine::SourceType::COLLECT);
}

}  // namespace dev
