// The fixture of scene tests: the player stands in the village, and the test puts others round it.
#pragma once

#include <string>
#include <vector>

#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "support/InGame.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/view/SceneView.h"

class InWorld : public InGame {
protected:
    static constexpr int VILLAGE = 101;
    static constexpr int FIELD = 102;
    static constexpr int LAIR = 103;
    /// In the field, with open ground all round it and outside the safe area.
    static constexpr engine::Vec2 MEADOW{1900, 1450};
    static constexpr int WOLF = 2003;
    static constexpr std::int64_t MONSTER_HP = 1000;

    void SetUp() override;
    /// As the server orders it, up to the moment at which the player stands in the new map.
    void changeMap(int mapId, engine::Vec2 point);

    static SceneView& world() { return *SceneView::instance(); }
    static MainPlayerSo& hero() { return *world().mainPlayerSo; }
    /// These two throw when there is none, living or dying.
    static BaseSo& object(const std::string& id) { return *world().getObject(id, true); }
    static ActorSo& actor(const std::string& id) { return *world().getActor(id, true); }

    // Records to change before they are seen.
    static MapMonsterRecord monsterRecord(const std::string& id, engine::Vec2 point, int tid = WOLF);
    static MapPlayerRecord playerRecord(const std::string& id, engine::Vec2 point);
    static MapPetRecord petRecord(const std::string& id, const std::string& masterId, engine::Vec2 point);
    static HitRecord hitRecord(const std::string& id, std::int64_t hpAfter, std::int64_t damage = 100);

    /// The server reports it. Two frames pass, in which it is drawn if it is in view.
    BaseSo& see(const MapMonsterRecord& monster);
    PlayerSo& see(const MapPlayerRecord& other);
    ActorSo& see(const MapPetRecord& pet);
    ActorSo& seeMonster(const std::string& id, engine::Vec2 point, int tid = WOLF);
    /// The server reports a cast from where the attacker stands, aimed at the first one hit. No time passes.
    void seeSkill(const std::string& attackerId, int skillId, const std::vector<HitRecord>& hits);

    /// Where a point of the map is in the window.
    static engine::Vec2 onScreen(engine::Vec2 point);
    /// Long enough after the last tap to count.
    void tapMap(engine::Vec2 point);
    /// Saves the screen as "World-<name>.png" when pictures are asked for.
    static void screenshot(const std::string& name);
    /// The window of that name opened without arguments on an empty screen, a frame after; none when it does not
    /// open. The errors of its opening are left to take.
    Ptr<BaseView> openAlone(const std::string& name);

private:
    void waitForEntry();
};
