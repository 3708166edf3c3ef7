/*
 * Puts the player on a map and fills it with monsters, players and pets as the server would
 * announce them. The record builders make plain data that a test may change before handing it to
 * `see`, which delivers the packet, lets frames pass and returns the object on the field.
 * `seeSkill` builds on that, as it reads the positions of objects that are already there. Points
 * are in map space, and `onScreen` turns them into window space for touches and drags.
 */
#include "support/InWorld.h"

#include "common/Screenshots.h"
#include "core/GameConsts.h"
#include "core/ui/UI.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "schema/monster.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

void InWorld::SetUp() {
    InGame::SetUp();
    // The base fixture stops at the end of loading, and the hero may not be standing idle by then.
    // The sent packets are cleared again because more frames have run since.
    waitForEntry();
    clearSent();
}

void InWorld::waitForEntry() {
    advanceUntil([] {
        const auto view = SceneView::instance();
        // The view and the hero are tested before they are used, since neither need exist in the
        // first frames.
        return view && view->mainPlayerSo && view->mainPlayerSo->isIdleState() &&
               !view->sceneModel().getIsChangeMapLoading() && !game().ui().isOpened("LoadingView");
    });
}

void InWorld::changeMap(int mapId, engine::Vec2 point) {
    const Weak<MainPlayerSo> before = &hero();
    receive(SC_MAP_LEAVE{.map_id = mapId, .x = toInt(point.x), .y = toInt(point.y)});
    // The old hero has to go first: until then `waitForEntry` could be satisfied at once by the
    // map that is being left. The weak handle turns false when he is gone.
    advanceUntil([&] { return !before; });
    waitForEntry();
}

// The type comes from the monster table, so `tid` must have a row there.
MapMonsterRecord InWorld::monsterRecord(const std::string& id, engine::Vec2 point, int tid) {
    return {.id = id,
            .pos_x = toInt(point.x),
            .pos_y = toInt(point.y),
            .speed = 200,
            .hp = MONSTER_HP,
            .max_hp = MONSTER_HP,
            .tid = tid,
            .type = ConfigManager::getMonster(tid)->type,
            .dir = static_cast<int>(Directions::LeftDown),
            .is_attacked = 1};
}

MapPlayerRecord InWorld::playerRecord(const std::string& id, engine::Vec2 point) {
    return {.id = id,
            .pos_x = toInt(point.x),
            .pos_y = toInt(point.y),
            .speed = 300,
            .hp = 5000,
            .max_hp = 5000,
            .name = "苏晚晴",
            .sex = GameConsts::SEX_WOMAN,
            .job = 2,
            .level = 30,
            .dress = GameConsts::SEX_WOMAN_DEFAULT_DRESS,
            .weapon = 1301};
}

MapPetRecord InWorld::petRecord(const std::string& id, const std::string& masterId, engine::Vec2 point) {
    return {.id = id,
            .pos_x = toInt(point.x),
            .pos_y = toInt(point.y),
            .speed = 300,
            .hp = 2000,
            .max_hp = 2000,
            .pet_tid = 101,
            .pet_name = "青鸾",
            .player_id = masterId,
            .player_name = "苏晚晴",
            .level = 30,
            .color = 1,
            .dress = 4100};
}

// One normal hurt. `hpAfter` is what the target has left and is not worked out from `damage`, so a
// test that takes 200 from 1000 passes 800 and 200.
HitRecord InWorld::hitRecord(const std::string& id, std::int64_t hpAfter, std::int64_t damage) {
    return {.id = id, .hurts = {{BattleConsts::BATTLE_HURT_TYPE_NORMAL, damage}}, .hp = hpAfter};
}

BaseSo& InWorld::see(const MapMonsterRecord& monster) {
    receive(SC_MAP_SEEMONSTER{monster});
    // The packet is handled without time passing, so the frames are run here before the object is
    // looked up.
    step();
    step();
    return object(monster.id);
}

PlayerSo& InWorld::see(const MapPlayerRecord& other) {
    receive(SC_MAP_SEEPLAYER{other});
    step();
    step();
    return *world().getPlayer(other.id);
}

ActorSo& InWorld::see(const MapPetRecord& pet) {
    receive(SC_MAP_SEEPET{pet});
    step();
    step();
    return actor(pet.id);
}

// The record form of `see` returns the base type, so the monster is looked up again by its id as
// an actor.
ActorSo& InWorld::seeMonster(const std::string& id, engine::Vec2 point, int tid) {
    see(monsterRecord(id, point, tid));
    return actor(id);
}

// The first hit is taken as the skill's target, and its place as the point aimed at. Without hits
// the skill lands where the attacker stands and the target id is "0". The attacker and the first
// one hit must already be on the field.
void InWorld::seeSkill(const std::string& attackerId, int skillId, const std::vector<HitRecord>& hits) {
    const engine::Vec2 from = object(attackerId).getPosition();
    const engine::Vec2 to = hits.empty() ? from : object(hits.front().id).getPosition();
    receive(SC_BATTLE_SEESKILL{.attacker_id = attackerId,
                               .attacker_x = toInt(from.x),
                               .attacker_y = toInt(from.y),
                               .target_x = toInt(to.x),
                               .target_y = toInt(to.y),
                               .forward_x = toInt(from.x),
                               .forward_y = toInt(from.y),
                               .skill_id = skillId,
                               .target_id = hits.empty() ? "0" : hits.front().id,
                               .hits = hits});
}

// The result holds only while the root node stays where it is, so convert a point right before
// using it.
engine::Vec2 InWorld::onScreen(engine::Vec2 point) {
    return world().rootNode->convertToWorldSpace(point);
}

void InWorld::tapMap(engine::Vec2 point) {
    // The wait comes before the conversion, so that the point is placed by the map as it stands
    // when the tap falls.
    advance(200ms);
    tap(onScreen(point));
}

void InWorld::screenshot(const std::string& name) {
    const auto path = screenshotPath("World-" + name);
    // Without a path nothing is saved and the check passes; with one, a picture that cannot be
    // saved fails the test.
    EXPECT_TRUE(!path || game().director().saveFrame(*path));
}

Ptr<BaseView> InWorld::openAlone(const std::string& name) {
    UI& ui = game().ui();
    ui.clearAllUI();
    step();
    guarded([&] { ui.open(name); });
    step();
    // Looked up by name after the frame instead of taken from `open`, so it tells what is open by
    // then.
    return ui.getOpenedUI(name);
}
