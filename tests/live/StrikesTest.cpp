// The blows and the gathering that a player asks for over the wire and the server refuses: blows of a skill that is not
// his (of the bar, a monster's, a pet's), still cooling, at what stands out of its reach or at more or the same ones
// more often than it strikes, a lunge off the map or beyond a walk's stretch, a pet's blows with a skill not its own or
// from a step or a stand beyond its leash, gathering from afar or broken off, blows at another player where the game
// lets nobody strike him, and the XP pets' waves without a call. Each refused request changes nothing, and the same
// request made as the game makes it goes through.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TeamProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/scene.h"
#include "schema/skill.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

using namespace std::chrono_literals;

namespace {

constexpr int STRIKE_VILLAGE = 101;
constexpr int STRIKE_FIELD = 102;
constexpr float FAR = 600;

/// What a player who speaks the wire by hand strikes, and whom his blows land on.
class Strikes : public AgainstServer {
protected:
    Strikes() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("map 102");
        advanceUntil([] { return isReadyOn(STRIKE_FIELD); });
        arrive(striker);
        goTo(STRIKE_FIELD);
    }
    /// Takes the striker to the map's entrance, where the player stands too.
    void goTo(int mapId) {
        striker.gm(fmt::format("map {}", mapId));
        advance(0.2s);
        arrive(striker);
    }
    dev::World& world() { return server.topic<dev::World>(); }
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    dev::Actor& self() { return *world().actorOf(striker.session()); }
    /// A monster of his map that no blow fells, and that stands where it is rather than chase him.
    dev::Actor& foe() {
        for (const auto actor : monstersOf(striker)) {
            actor->hp = actor->maxHp = TOUGH;
            actor->speed = 0;
            return *actor;
        }
        throw std::runtime_error("no monster on the field");
    }
    /// Whether his blow, made now, lands on the target: whom the server shows it hit.
    bool lands(int skillId, const dev::Actor& target) { return lands(striker, skillId, target); }
    bool lands(RawPlayer& by, int skillId, const dev::Actor& target) {
        by.forget();
        by.send(CS_BATTLE_SKILL{.skill_id = skillId, .target_ids = {target.id}});
        advance(0.1s);
        // Others on the field (the bots, the client's own player) may strike the target too.
        const std::string self = world().actorOf(by.session())->id;
        for (const SC_BATTLE_SEESKILL& seen : by.received<SC_BATTLE_SEESKILL>()) {
            if (seen.attacker_id != self) continue;
            if (std::ranges::any_of(seen.hits, [&](const HitRecord& hit) { return hit.id == target.id; })) return true;
        }
        return false;
    }

    /// The nearest walkable point outside every safe area.
    engine::Vec2 openGroundNear(int mapId, engine::Vec2 from) {
        constexpr float STRIDE = 40;
        for (float distance = STRIDE; distance < 3000; distance += STRIDE) {
            for (const engine::Vec2 way :
                 {engine::Vec2(1, 0), engine::Vec2(0, 1), engine::Vec2(-1, 0), engine::Vec2(0, -1)}) {
                const engine::Vec2 point = from + way * distance;
                if (world().isWalkable(mapId, point) && !world().isSafe(mapId, point)) return point;
            }
        }
        throw std::runtime_error("no open ground near the point");
    }

    static constexpr std::int64_t TOUGH = 1'000'000'000;
    RawPlayer striker{server, "second"};
};

TEST_F(Strikes, ASkillStrikesAgainOnlyOffItsCooldownAndOnlyWhatStandsWithinItsReach) {
    constexpr int NORMAL_ATTACK = 1;
    constexpr int SWEEP = 5;  // 5 s to cool
    dev::Actor& monster = foe();
    stepBeside(striker, monster);
    EXPECT_TRUE(lands(SWEEP, monster));
    EXPECT_FALSE(lands(SWEEP, monster)) << "still cooling";
    advance(2s);
    EXPECT_FALSE(lands(SWEEP, monster)) << "still cooling after 2 s";
    advance(3s);
    stepBeside(striker, monster);
    EXPECT_TRUE(lands(SWEEP, monster));

    stepTo(striker, self().position + engine::Vec2(FAR, 0));
    advance(0.1s);
    ASSERT_GT(self().position.distance(monster.position), FAR / 2) << "he did not step away";
    EXPECT_FALSE(lands(NORMAL_ATTACK, monster)) << "from afar";
}

TEST_F(Strikes, ALungeIsShownOnlyOnTheMapAndNoFurtherThanAWalksStretch) {
    constexpr int SLASH = 1;
    constexpr float LUNGE = 60;
    dev::Actor& monster = foe();
    stepBeside(striker, monster);
    const engine::Vec2 stand(self().point().x, self().point().y);
    const auto lungeShown = [&](engine::Vec2 forward) {
        striker.forget();
        striker.send(CS_BATTLE_SKILL{.skill_id = SLASH,
                                     .forward_x = toInt(forward.x),
                                     .forward_y = toInt(forward.y),
                                     .target_ids = {monster.id}});
        advance(0.5s);
        const auto seen = striker.received<SC_BATTLE_SEESKILL>();
        const auto own = std::ranges::find(seen, self().id, &SC_BATTLE_SEESKILL::attacker_id);
        if (own == seen.end()) throw std::runtime_error("the blow was not shown");
        return engine::Vec2(own->forward_x, own->forward_y);
    };
    const engine::Vec2 lunged = stand + engine::Vec2(LUNGE, 0);
    EXPECT_EQ(lungeShown(lunged), lunged);
    EXPECT_EQ(engine::Vec2(self().point().x, self().point().y), lunged) << "he stands where his blow took him";
    EXPECT_EQ(lungeShown(lunged + engine::Vec2(FAR * 3, 0)), lunged) << "no leap across the map";
    EXPECT_EQ(lungeShown({0, 0}), lunged) << "none named";
}

TEST_F(Strikes, ABlowLandsOnceOnEachOfNoMoreTargetsThanItsSkillTakes) {
    constexpr int SLASH = 1;
    const int most = ConfigManager::getSkill(SLASH)->num;
    std::vector<Ptr<dev::Actor>> foes;
    for (const auto actor : monstersOf(striker)) {
        if (actor->isAlive() && countOf(foes) <= most) foes.push_back(actor);
    }
    ASSERT_GT(countOf(foes), most) << "too few monsters on the field";
    stepBeside(striker, *foes.front());
    std::vector<std::string> named;
    for (const auto foe : foes) {
        foe->hp = foe->maxHp = TOUGH;
        foe->speed = 0;
        foe->position = self().position;
        named.insert(named.end(), 3, foe->id);
    }
    striker.forget();
    striker.send(CS_BATTLE_SKILL{.skill_id = SLASH, .target_ids = named});
    advance(0.1s);
    const std::string self = world().actorOf(striker.session())->id;
    std::vector<std::string> hit;
    for (const SC_BATTLE_SEESKILL& seen : striker.received<SC_BATTLE_SEESKILL>()) {
        if (seen.attacker_id != self) continue;
        for (const HitRecord& record : seen.hits) hit.push_back(record.id);
    }
    EXPECT_EQ(countOf(hit), most);
    std::ranges::sort(hit);
    EXPECT_EQ(std::ranges::adjacent_find(hit), hit.end()) << "one struck twice by one blow";
}

TEST_F(Strikes, ASkillOfTheBarLandsOnlyWhenItIsOfHisJobAndLearnt) {
    // The man's (the striker's) skills of the bar, and the woman's.
    constexpr int SLASH = 1;
    constexpr int SWORD_RAIN = 6;  // third place, learnt at level 3
    constexpr int FLOWING_CLOUD = 8;
    constexpr int FALLING_PETALS = 12;
    dev::Actor& monster = foe();
    stepBeside(striker, monster);
    EXPECT_FALSE(lands(FLOWING_CLOUD, monster)) << "the other job's basic attack";
    EXPECT_FALSE(lands(FALLING_PETALS, monster)) << "the other job's skill";
    EXPECT_TRUE(lands(SLASH, monster));

    RawPlayer novice(server, "novice", RawPlayer::Unmade{});
    novice.makeCharacter();
    novice.gm("map 102");
    advance(0.2s);
    arrive(novice);
    stepBeside(novice, monster);
    EXPECT_FALSE(lands(novice, SWORD_RAIN, monster)) << "not learnt at level 1";
    novice.gm("level 3");
    advance(0.1s);
    stepBeside(novice, monster);
    EXPECT_TRUE(lands(novice, SWORD_RAIN, monster));
}

TEST_F(Strikes, BesideHisBarOnlyTheRushAndHisBasicAttacksTwinOnFootLand) {
    struct Blow {
        const char* name;
        int skillId;
        bool lands;
    };
    const std::vector<Blow> blows{
        {"the rush", SkillConsts::RushSkillId, true},
        {"his basic attack on foot", 21, true},
        {"the other job's basic attack on foot", 28, false},
        {"a monster's bite", 1001, false},
        {"a pet's strike", 2001, false},
        {"the whirlwind, which nobody has learnt", 16, false},
        {"the whirlwind's turns", 17, false},
        {"a war cart's cannon, outside the war", 930111, false},
        {"the gathering, at a monster", StateConsts::GatherSkillID, false},
    };
    dev::Actor& monster = foe();
    for (const Blow& blow : blows) {
        stepBeside(striker, monster);
        EXPECT_EQ(lands(blow.skillId, monster), blow.lands) << blow.name;
    }
}

TEST_F(Strikes, APetStrikesOnlyWithItsOwnSkillFromBesideItsMasterAtWhatItReaches) {
    striker.gm("pets");
    striker.gm("petout 1");
    advance(1s);
    const auto pet = world().petOf(striker.session());
    ASSERT_TRUE(pet);
    const int ownSkill = ConfigManager::getPetCfg(pet->as<MapPetRecord>()->pet_tid)->normal_skill;
    dev::Actor& monster = foe();
    stepBeside(striker, monster);
    const auto strikes = [&](int skillId, engine::Vec2 stand) {
        striker.forget();
        striker.send(CS_PET_BATTLE_SKILL{
            .skill_id = skillId, .pet_x = toInt(stand.x), .pet_y = toInt(stand.y), .target_ids = {monster.id}});
        advance(1.5s);
        // Others on the field (the bots, the client's own player) may strike the monster too.
        for (const SC_BATTLE_SEESKILL& seen : striker.received<SC_BATTLE_SEESKILL>()) {
            if (seen.attacker_id != pet->id) continue;
            if (std::ranges::any_of(seen.hits, [&](const HitRecord& hit) { return hit.id == monster.id; })) return true;
        }
        return false;
    };
    EXPECT_FALSE(strikes(1, monster.position)) << "his master's basic attack";
    EXPECT_FALSE(strikes(1001, monster.position)) << "a monster's bite";

    // Far from its master and the monster alike, as no pet stands that follows him.
    const engine::Vec2 master = self().position;
    const engine::Vec2 faraway = openGroundNear(STRIKE_FIELD, master + engine::Vec2(3 * FAR, 0));
    ASSERT_GT(faraway.distance(master), 2 * FAR);
    monster.position = faraway;
    const engine::Vec2 petStood = pet->position;
    striker.send(CS_MAP_PETMOVESTEP{.x = toInt(faraway.x), .y = toInt(faraway.y)});
    EXPECT_FALSE(strikes(ownSkill, faraway)) << "from a step or a stand beyond its leash";
    EXPECT_EQ(pet->position, petStood) << "the pet was moved far from its master";

    monster.position = master;
    EXPECT_TRUE(strikes(ownSkill, master));
}

TEST_F(Strikes, AThingIsGatheredOnlyFromBesideIt) {
    const auto things = monstersOf(striker, true);
    ASSERT_FALSE(things.empty());
    const dev::Actor& ore = *things.front();
    const auto startsGathering = [&] {
        striker.forget();
        striker.send(CS_BATTLE_SKILL{.skill_id = StateConsts::GatherSkillID, .target_ids = {ore.id}});
        advance(0.1s);
        return !striker.received<SC_BATTLE_SING>().empty();
    };
    ASSERT_GT(self().position.distance(ore.position), FAR / 2) << "he stands beside it already";
    EXPECT_FALSE(startsGathering());
    stepBeside(striker, ore);
    EXPECT_TRUE(startsGathering());
}

// What he breaks off by a walk, a blow or a call of the XP pets before the bar is full stands, and he gets nothing
// for it: the server tells him that the gathering is over. The same gathering left alone takes the thing.
TEST_F(Strikes, AGatheringBrokenOffBeforeItsEndTakesNothing) {
    const auto things = monstersOf(striker, true);
    ASSERT_FALSE(things.empty());
    const dev::Actor& ore = *things.front();
    const std::string oreId = ore.id;
    stepBeside(striker, ore);
    const auto singSeconds = std::chrono::milliseconds(ConfigManager::getSkill(StateConsts::GatherSkillID)->sing_time);
    const auto gathers = [&](const auto& breakOff) {
        striker.send(CS_BATTLE_SKILL{.skill_id = StateConsts::GatherSkillID, .target_ids = {oreId}});
        advance(0.5s);
        striker.forget();
        breakOff();
        advance(singSeconds + 1s);
        return world().find(oreId) == nullptr;
    };
    const auto isToldItIsOver = [&] {
        const auto sings = striker.received<SC_BATTLE_SING>();
        return sings.size() == 1 && sings.front().end_time < server.wholeNow();
    };
    const MapPoint here = self().point();
    struct BreakOff {
        const char* name;
        std::function<void()> send;
    };
    for (const auto& [name, send] :
         {BreakOff{"a walk on the spot", [&] { striker.send(CS_MAP_PLAYERMOVE{.path_list = {here}}); }},
          BreakOff{"a blow", [&] { striker.send(CS_BATTLE_SKILL{.skill_id = 1, .target_ids = {foe().id}}); }},
          BreakOff{"a call of the XP pets",
                   [&] { striker.send(CS_XP_BATTLE{.skill_id = BattleConsts::SKILL_XP_ID}); }}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(gathers(send));
        EXPECT_TRUE(isToldItIsOver());
    }
    EXPECT_TRUE(gathers([] {}));
    EXPECT_TRUE(striker.received<SC_BATTLE_SING>().empty());
}

// Two who gather one thing at once: it goes to the one who began first, once, and the other gets nothing.
TEST_F(Strikes, OfTwoWhoGatherOneThingOnlyTheFirstTakesIt) {
    const auto things = monstersOf(striker, true);
    ASSERT_FALSE(things.empty());
    const dev::Actor& herb = *things.front();
    const std::string herbId = herb.id;
    RawPlayer second(server, "采药人");
    second.gm("map 102");
    advance(0.2s);
    arrive(second);
    stepBeside(striker, herb);
    stepBeside(second, herb);
    std::vector<std::string> takers;
    const Owner listening;
    server.topic<dev::Combat>().gathered.connect(
        {listening, [&](dev::Session& session, dev::Actor&) { takers.push_back(session.character->id()); }});
    striker.send(CS_BATTLE_SKILL{.skill_id = StateConsts::GatherSkillID, .target_ids = {herbId}});
    advance(0.3s);
    second.send(CS_BATTLE_SKILL{.skill_id = StateConsts::GatherSkillID, .target_ids = {herbId}});
    advance(std::chrono::milliseconds(ConfigManager::getSkill(StateConsts::GatherSkillID)->sing_time) + 1s);
    EXPECT_EQ(takers, std::vector<std::string>{striker.character().id()});
    EXPECT_FALSE(world().find(herbId));
}

TEST_F(Strikes, ABlowHurtsTheThingsThatItNamesApartFromItsTargetsButNothingElseNamedSo) {
    goTo(202);
    const auto standing = [&](int type) -> dev::Actor& {
        for (const auto actor : monstersOf(striker)) {
            if (actor->as<MapMonsterRecord>()->type == type) return *actor;
        }
        throw std::runtime_error("nothing of the kind by the road");
    };
    const auto hurts = [&](const dev::Actor& named) {
        striker.forget();
        striker.send(CS_BATTLE_SKILL{.skill_id = basicAttackOf(striker.session()), .thing_ids = {named.id}});
        advance(0.1s);
        const auto& seen = striker.received<SC_BATTLE_SEESKILL>();
        return !seen.empty() &&
               std::ranges::any_of(seen.back().hits, [&](const auto& hit) { return hit.id == named.id; });
    };
    dev::Actor& puppet = standing(BattleConsts::MONSTER_TYPE_CITY_THING);
    dev::Actor& swordsman = standing(BattleConsts::MONSTER_TYPE_ROBOT);
    puppet.hp = puppet.maxHp = swordsman.hp = swordsman.maxHp = TOUGH;
    EXPECT_FALSE(hurts(puppet)) << "from afar";
    stepBeside(striker, puppet);
    EXPECT_TRUE(hurts(puppet));
    advance(1s);
    stepBeside(striker, swordsman);
    EXPECT_FALSE(hurts(swordsman)) << "a monster named as a thing";
}

TEST_F(Strikes, AnotherPlayerIsStruckOnlyWhereTheGamesAttackRulesLetHim) {
    RawPlayer victim(server, "third");
    arrive(victim);
    const auto bothTo = [&](int mapId) {
        goTo(mapId);
        victim.gm(fmt::format("map {}", mapId));
        advance(0.2s);
        arrive(victim);
    };
    const auto strikeVictim = [&] {
        const dev::Actor& target = *world().actorOf(victim.session());
        stepBeside(striker, target);
        return lands(1, target);
    };
    bothTo(STRIKE_FIELD);
    // Out of the safe ground about the field's entrance.
    const engine::Vec2 open = openGroundNear(STRIKE_FIELD, self().position);
    stepTo(victim, open);
    advance(0.1s);
    EXPECT_FALSE(strikeVictim()) << "in peace mode";
    striker.send(CS_PLAYER_CHANGE_PKMODE{.pk_mode = GameConsts::PK_MODE_ALL});
    victim.gm("level 20");
    advance(0.2s);
    EXPECT_FALSE(strikeVictim()) << "at a victim below level 30";
    victim.gm("level 30");
    advance(0.2s);
    EXPECT_TRUE(strikeVictim());

    bothTo(STRIKE_VILLAGE);
    EXPECT_FALSE(strikeVictim()) << "in the village, where nobody strikes another";
}

// Force mode strikes everyone but one's own team and guild.
TEST_F(Strikes, InForceModeATeammateIsNotStruck) {
    RawPlayer victim(server, "fourth");
    victim.gm(fmt::format("map {}", STRIKE_FIELD));
    advance(0.2s);
    arrive(victim);
    const engine::Vec2 open = openGroundNear(STRIKE_FIELD, self().position);
    stepTo(victim, open);
    advance(0.1s);
    const auto strikeVictim = [&] {
        const dev::Actor& target = *world().actorOf(victim.session());
        stepBeside(striker, target);
        return lands(1, target);
    };
    striker.send(CS_PLAYER_CHANGE_PKMODE{.pk_mode = GameConsts::PK_MODE_FORECE});
    advance(0.2s);
    EXPECT_TRUE(strikeVictim()) << "a stranger";

    striker.send(CS_CREATE_TEAM{.min_lv = 1, .max_lv = 300});
    striker.send(CS_TEAM_INVITE{.player_id = victim.id()});
    victim.send(CS_TEAM_AGREE_INVITE{.inviter_id = striker.id()});
    advance(0.2s);
    ASSERT_TRUE(server.topic<dev::Teams>().teamOf(victim.id()));
    EXPECT_FALSE(strikeVictim()) << "a teammate";
    striker.send(CS_PLAYER_CHANGE_PKMODE{.pk_mode = GameConsts::PK_MODE_ALL});
    advance(0.2s);
    EXPECT_TRUE(strikeVictim()) << "a teammate in free mode";
}

// A wave lands one blow for each pet of his fit slots that it names, once, and none for a pet that is not fitted or
// not his.
TEST_F(Strikes, TheXpPetsStrikeOnlyInACallThatFullAngerBeganAndOnlyAsOftenAsItsMapAndTheirFittedPetsAllow) {
    striker.gm("level 30");
    for (const char* kind : {"pet 101", "pet 104", "pet 102"}) striker.gm(kind);
    striker.gm("petfit 2 1");
    striker.gm("petfit 3 2");
    const auto& pets = dev::PetStore::petsOf(striker.character());
    ASSERT_EQ(pets.size(), 3U);
    const std::string fighter = pets[0].id, first = pets[1].id, second = pets[2].id;
    dev::Actor& monster = foe();
    stepBeside(striker, monster);
    // How many of the pets' blows of a wave land.
    const auto blows = [&](const std::vector<std::string>& petIds) {
        striker.forget();
        std::vector<XpAttack> attacks;
        for (const std::string& petId : petIds) attacks.push_back({.pet_id = petId, .p_list = {monster.id}});
        striker.send(CS_XP_BATTLE{.skill_id = BattleConsts::SKILL_XP_ID, .list = attacks});
        advance(0.1s);
        // Others on the field (the bots, the client's own player) may strike too.
        return std::ranges::count(striker.received<SC_BATTLE_SEESKILL>(), self().id, &SC_BATTLE_SEESKILL::attacker_id);
    };
    const auto wave = [&] { return blows({first}) > 0; };
    const auto call = [&] {
        striker.send(CS_XP_BATTLE{.skill_id = BattleConsts::SKILL_XP_ID});
        advance(0.1s);
    };
    EXPECT_FALSE(wave()) << "a wave of no call";
    call();
    EXPECT_FALSE(wave()) << "a call without anger";
    striker.gm("anger");
    advance(0.1s);
    call();
    EXPECT_EQ(dev::baseData(striker.session()).anger, 0);
    const std::string strangers = "9999";
    EXPECT_EQ(blows({first, second, first, second, fighter, strangers, ""}), 2)
        << "the fitted pets once each, not one out of the slots nor another's";
    const int waves = ConfigManager::getScene(STRIKE_FIELD)->xp_count;
    for (int left = waves - 1; left > 0; --left) EXPECT_TRUE(wave()) << left << " waves left";
    EXPECT_FALSE(wave()) << "a wave beyond the map's " << waves;
    striker.send(CS_XP_BATTLE_END{});
    advance(0.1s);
    EXPECT_FALSE(wave()) << "after the call's end";
}

}  // namespace
