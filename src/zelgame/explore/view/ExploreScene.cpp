/*
 * Animates the expedition's small scene with widgets under two parents that it holds weakly. play
 * resets everything, scrolls two landscape copies, places the party and, on a trip, starts the
 * timer that sends monsters. Monsters and drops share travel, which moves a holder at the
 * landscape's speed and runs a callback at the end to remove it and report the arrival. The party
 * size stored by play sets how long that way takes, so play must come before drop.
 */
#include "zelgame/explore/view/ExploreScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "schema/pet_cfg.h"
#include "zelgame/petFight/model/vo/PFMonsterVo.h"
#include "zelgame/petFight/model/vo/PFPetVo.h"
#include "zelgame/petFight/view/PetObject.h"

namespace {

constexpr int MONSTER_ID = 10823;
constexpr float MONSTER_SCALE = 0.5;
constexpr int TRAIL_EFFECT = 70085;
constexpr int REACH_EFFECT = 70086;
constexpr float TRAIL_SCALE = 1.5;
constexpr engine::Vec2 TRAIL_OFFSET{0, 40};
constexpr double LINGER_SECONDS = 0.5;
constexpr std::array<const char*, 2> COPIES{"mapCopy1", "mapCopy2"};
// The copies stand 2529 - 843 = 1686 apart, exactly MapWidth, so the second continues where the
// first ends.
constexpr std::array<float, 2> COPY_X{843, 2529};
constexpr float COPY_Y = 146;

// clang-format off
const std::array<std::vector<float>, ExploreScene::MostShown> PARTY_X{{
    {310},
    {380, 200},
    {460, 310, 155},
    {495, 370, 245, 120},
    {530, 420, 310, 200, 90},
}};
// clang-format on

}  // namespace

/// A monster or a drop on its way, with the holder that carries it.
struct ExploreScene::Monster {
    // Weak because the widget belongs to the actors' tree and may go with it, while the figure is
    // owned here.
    Weak<zel::Widget> holder;
    std::unique_ptr<PetObject> figure;
};

ExploreScene::ExploreScene(Ptr<zel::Widget> map, Ptr<zel::Widget> actors, Callback<> onArrived)
    : _map(map), _actors(actors), _onArrived(std::move(onArrived)) {}

ExploreScene::~ExploreScene() {
    clear();
}

std::vector<float> ExploreScene::partyPositions(int size) {
    // Sizes outside the table are clamped: an empty party uses the row for one, and eight pets use
    // the row for five.
    return PARTY_X.at(static_cast<std::size_t>(std::clamp(size, 1, MostShown) - 1));
}

double ExploreScene::travelSeconds(int partySize) {
    // For one pet the front stands at 310, so the way is 900 - 60 - 310 = 530 at speed 168, about
    // 3.15 seconds. Five pets stand further forward, at 530, and it takes about 1.85.
    return (ComeX - ReachMargin - partyPositions(partySize).front()) / ScrollSpeed;
}

void ExploreScene::play(int picture, bool isFree, const std::vector<int>& party) {
    clear();
    // travel reads this for each monster and drop, so it is set before the timer can send one.
    _partySize = static_cast<int>(party.size());
    scrollLandscape(picture, isFree);
    placePets(isFree, party);
    if (!isFree) _monsterTimer = game().timer().setTimer(MonsterSeconds, {*this, [this] { sendMonster(); }});
}

void ExploreScene::scrollLandscape(int picture, bool isFree) {
    using namespace engine::action;
    const Ptr<zel::Widget> map = _map.get();
    map->setVisible(true);
    const std::string name = "jpg/adventure/explore_map" + std::to_string(picture) + ".jpg";
    for (std::size_t copy = 0; copy < COPIES.size(); ++copy) {
        const auto image = map->getOrCreateChild<zel::Picturebox>(COPIES.at(copy));
        image->setPictureName(name);
        // The copies are reused from one play to the next, so an old scroll is stopped before the
        // position is reset; otherwise two moves would add up.
        image->stopAllActions();
        image->setPosition(COPY_X.at(copy), COPY_Y);
        if (isFree) continue;
        // Each copy slides left by one MapWidth in 1686 / 168, about 10 seconds, then jumps back
        // in no time. The other copy is one width away, so the picture after the jump matches the
        // one before it.
        image->runAction(
            repeatForever(sequence({moveBy(MapWidth / ScrollSpeed, {-MapWidth, 0}), moveBy(0, {MapWidth, 0})})));
    }
}

void ExploreScene::placePets(bool isFree, const std::vector<int>& party) {
    if (party.empty()) return;
    const std::vector<float> xs = partyPositions(static_cast<int>(party.size()));
    // Both bounds are needed: a party above five has more pets than positions, and the size passed
    // on is clamped.
    for (std::size_t position = 0; position < xs.size() && position < party.size(); ++position) {
        const auto row = ConfigManager::getPetCfg(party.at(position));
        // A pet without a config row leaves its place empty; those behind it do not move up.
        if (!row) continue;
        auto vo = std::make_shared<PFPetVo>(row->id, row->dress);
        vo->setDir(isFree ? Directions::Down : Directions::Right);
        const auto holder = _actors->createChild<zel::Widget>("pet" + std::to_string(position + 1));
        holder->setPosition(xs.at(position), PetY);
        auto figure = std::make_unique<PetObject>(vo);
        figure->createRenderObject(holder);
        if (isFree) {
            figure->doIdle();
        } else {
            // The target is the figure's own position, so it plays its walk without leaving the
            // spot while the ground moves.
            figure->doFastMove(vo->getPosition(), {});
        }
        _pets.push_back(std::move(figure));
    }
}

void ExploreScene::sendMonster() {
    const auto holder = _actors->createChild<zel::Widget>("monster" + std::to_string(_monsters.size() + 1));
    holder->setPosition(ComeX, ComeY);
    holder->setScale(MONSTER_SCALE);
    auto vo = std::make_shared<PFMonsterVo>(PetFightConst::CampType::Defender);
    vo->setConfigId(MONSTER_ID);
    vo->setDir(Directions::Left);
    auto monster = std::make_unique<Monster>(Monster{.holder = holder, .figure = std::make_unique<PetObject>(vo)});
    monster->figure->createRenderObject(holder);
    monster->figure->doFastMove(vo->getPosition(), {});
    // Serves as an identity in the callback and is compared, not followed. The monster sits behind
    // a unique_ptr, so its address holds when the vector grows or shrinks.
    Monster* const moving = monster.get();
    _monsters.push_back(std::move(monster));
    travel(holder, {*this, [this, moving] {
                        std::erase_if(_monsters, [&](const auto& one) {
                            if (one.get() != moving) return false;
                            one->figure->destroy();
                            if (const auto gone = one->holder.get()) gone->destroy();
                            return true;
                        });
                        // Runs after the monster has left the list, so monsterCount no longer
                        // includes it when the owner refreshes.
                        _onArrived();
                    }});
}

void ExploreScene::drop(int effectId) {
    const std::string name = "drop" + std::to_string(effectId);
    // At most one drop per effect is on its way; a second one replaces the first and starts again
    // from ComeX.
    if (const auto earlier = _actors->getDirectChild(name)) earlier->destroy();
    const auto holder = _actors->createChild<zel::Widget>(name);
    holder->setPosition(ComeX, ComeY);
    UIUtil::addEffect(holder, effectId, {.scale = MONSTER_SCALE});
    travel(holder, {*this, [this, drop = Weak<zel::Widget>(holder)] {
                        if (const auto gone = drop.get()) gone->destroy();
                        _onArrived();
                    }});
}

void ExploreScene::travel(Ptr<zel::Widget> holder, Callback<> onEnd) {
    using namespace engine::action;
    const double seconds = travelSeconds(_partySize);
    UIUtil::addEffect(holder, TRAIL_EFFECT, {.offset = TRAIL_OFFSET, .scale = TRAIL_SCALE});
    // The holder is looked up again when the call runs, as it may have been destroyed along the
    // way.
    const auto reach = call({*this, [holder = Weak<zel::Widget>(holder)] {
                                 const auto carrier = holder.get();
                                 if (!carrier) return;
                                 UIUtil::removeEffect(carrier, TRAIL_EFFECT);
                                 UIUtil::addEffect(carrier, REACH_EFFECT,
                                                   {.offset = TRAIL_OFFSET, .once = true, .scale = TRAIL_SCALE});
                             }});
    // The holder goes on for half a second past the reach point so that the reach effect can be
    // seen. For one pet it is at 370 on reaching, 60 before the front, and ends 84 further on, at
    // 286.
    const double whole = seconds + LINGER_SECONDS;
    holder->runAction(
        spawn({sequence({delay(seconds), reach}),
               sequence({moveBy(whole, {-ScrollSpeed * static_cast<float>(whole), 0}), call(std::move(onEnd))})}));
}

void ExploreScene::stopMonsters() {
    // The timer goes first, so no new monster can join the list while it is being emptied.
    game().timer().killTimer(_monsterTimer);
    _monsterTimer = 0;
    for (const auto& monster : _monsters) {
        monster->figure->destroy();
        if (const auto holder = monster->holder.get()) holder->destroy();
    }
    _monsters.clear();
}

void ExploreScene::clear() {
    stopMonsters();
    for (const auto& pet : _pets) pet->destroy();
    _pets.clear();
    // Removes the pet holders and also the drops, which no list here keeps track of.
    if (const auto actors = _actors.get()) actors->destroyAllChildren();
    if (const auto map = _map.get()) {
        for (const char* copy : COPIES) {
            // The landscape stays on screen and merely stops; the next play takes the same copies
            // again.
            if (const auto image = map->getDirectChild(copy)) image->stopAllActions();
        }
    }
}
