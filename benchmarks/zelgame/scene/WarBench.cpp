// The cost of a territory war's frame: sixty players in two camps, a dozen of them in tanks, fighting among towers
// that carry their damage effects, with the war panel, the warning overlay and the radar's war marks; against the
// war map with the player alone.
#include <algorithm>

#include "Bench.h"
#include "SceneFrames.h"
#include "core/ui/UI.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/engine/render/DrawList.h"
#include "protocol/AreaWarProtocol.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"

namespace {

// Feeds server packets to a client on the war map and times the frames that follow. The
// constructor sends the towers, the war's state and the fighters, then plays frames until the
// newcomers are settled; after that playFrame makes a rotating share of the fighters walk or
// strike, steps the game and builds the batches. The first figure divides a busy frame's work by
// that of the same map without fighters, the second takes the logic's time alone.
constexpr int WAR_MAP = 9201;
constexpr int WAR_PLAYERS = 60;
constexpr int TANKS = 12;
constexpr engine::Vec2 FRONT{4200, 2700};
// The hundreds digit of the id is the camp: 202 / 100 gives 2 and 102 / 100 gives 1. strike()
// picks an index from 0 to 1, so a third tower needs a wider range there.
constexpr std::array TOWERS{std::pair{202, engine::Vec2{4800, 2300}}, std::pair{102, engine::Vec2{3700, 3100}}};
constexpr int TOWER_TID = 930022;
constexpr int OWN_TOWER_TID = 930012;
/// Below 40 % a tower carries all three damage effects.
constexpr std::int64_t TOWER_LIFE = 1000, TOWER_HP = 350;

class WarFrame : public SceneFrames {
public:
    explicit WarFrame(int players) {
        startAt(WAR_MAP, FRONT);
        InWorld::SetUp();
        SC_ENTER_TERRITORY_WAR entry{.camp = AreaWarConst::One, .destroy_k = 90};
        for (const auto& [id, point] : TOWERS) {
            MapMonsterRecord tower = monsterRecord(std::to_string(id), point, id == 202 ? TOWER_TID : OWN_TOWER_TID);
            tower.camp = id / 100;
            tower.hp = TOWER_HP;
            tower.max_hp = TOWER_LIFE;
            receive(SC_MAP_SEEMONSTER{tower});
            entry.build_list.push_back(
                {.id = id, .mon_id = tower.id, .camp = tower.camp, .hp = TOWER_HP, .hp_max = TOWER_LIFE});
        }
        receive(entry);
        // As the HUD's trace slot shows it on the war map.
        if (!game().ui().isOpened("AreaWarTraceView")) game().ui().open("AreaWarTraceView");
        for (int index = 0; index < players; ++index) addFighter(index);
        // 400 frames give every fighter at least twelve acts, and drawing on every 16th makes 25
        // drawings.
        warmUp(WARM_UP_FRAMES, WARM_UP_FRAMES_PER_DRAW);
        ensure(game().ui().isOpened("AreaWarTraceView") && game().ui().isOpened("AreaWarTipsView"),
               "the war's panel and overlay do not show");
        screenshot(fmt::format("war-{}", players));
    }

private:
    static constexpr int WARM_UP_FRAMES = 400;
    static constexpr int WARM_UP_FRAMES_PER_DRAW = 16;
    static constexpr std::array PLAYER_SKILLS{1, 2, 3, 4, 5, 6, 7};

    void playFrame() override {
        // Fighters a whole round apart share a frame: of sixty, frame 0 moves 0 and 32, frame 27
        // moves 27 and 59, frame 28 only 28. Without fighters the loop does nothing.
        for (std::size_t index = _frame++ % FRAMES_PER_ACT; index < _fighters.size(); index += FRAMES_PER_ACT) {
            _random.chance(0.5) ? walk(_fighters[index]) : strike(_fighters[index]);
        }
        step();
        game().director().buildFrame();
    }

    engine::Vec2 anyPoint() { return FRONT + engine::Vec2{_random.between(-600, 600), _random.between(-300, 300)}; }

    void addFighter(int index) {
        MapPlayerRecord other = playerRecord(fmt::format("w{}", index), anyPoint());
        other.name = fmt::format("战士{}", index);
        other.sex = other.job = 1 + index % 2;
        other.camp = 1 + index % 2;
        // Tanks alternate camps as the players do, so the first twelve put six on either side.
        other.tank_type = index < TANKS ? 1 + index % 2 : 0;
        other.isRide = 1;
        other.ride = 10001;
        receive(SC_MAP_SEEPLAYER{other});
        _fighters.push_back(other.id);
    }

    void walk(const std::string& id) {
        const engine::Vec2 goal = anyPoint();
        receive(SC_MAP_PLAYERMOVE{id, MoveType::Move, {{toInt(goal.x), toInt(goal.y)}}});
    }

    void strike(const std::string& id) {
        const auto& [tower, point] = TOWERS[_random.between(0, 1)];
        // Every hit reports the same TOWER_HP, so the towers stay at 35 % however long the fight
        // runs.
        seeSkill(id, _random.pick(PLAYER_SKILLS), {hitRecord(std::to_string(tower), TOWER_HP, _random.between(1, 9))});
    }

    Random _random{43};
    std::vector<std::string> _fighters;
    std::size_t _frame = 0;
};

}  // namespace

BENCH_FIGURE(war_frame_over_empty, bench::atMost(2)) {
    return SceneFrames::busyOverAlone<WarFrame>(WAR_PLAYERS);
}

BENCH_FIGURE(war_logic_ms, bench::atMost(3)) {
    return WarFrame(WAR_PLAYERS).logicMs();
}
