// The cost of a crowded fight, fed through the packets, and the memory that changes of map leave behind.
#include <algorithm>
#include <limits>

#include "Bench.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/Process.h"
#include "platform/base/Random.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Window.h"
#include "platform/engine/render/DrawList.h"
#include "support/InWorld.h"

namespace {

using bench::medianOf;
using bench::millisecondsOf;

constexpr int CROWD_PLAYERS = 200;

// Counts 1,048,576 bytes to the megabyte, so 3,145,728 bytes give 3.
double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

// Uses the test fixture without a test runner: the constructor calls SetUp itself, and the empty
// TestBody only makes the class concrete.
class BenchWorld : public InWorld {
public:
    BenchWorld() {
        // Comes before SetUp, so that the world starts on this map.
        startAt(FIELD, MEADOW);
        InWorld::SetUp();
    }

    /// Visits the three maps in turn, and draws each once its pictures have loaded.
    void travel(int changes) {
        const std::pair<int, engine::Vec2> STOPS[] = {{VILLAGE, {1400, 900}}, {LAIR, {460, 450}}, {FIELD, MEADOW}};
        for (int change = 0; change < changes; ++change) {
            // The counter outlives the call, so a second journey goes on where the first one
            // ended.
            const auto [mapId, point] = STOPS[_stop++ % std::size(STOPS)];
            changeMap(mapId, point);
            seeMonster("wolf", point + engine::Vec2(100, 0));
            see(playerRecord("other", point - engine::Vec2(100, 0)));
            advance(250ms);
            game().director().buildFrame();
            draw();
            clearSent();
        }
    }

    // Static, so that it can be handed over as plain work to be timed.
    static void draw() {
        game().director().rasterize();
        game().director().window()->finish();
    }

private:
    void TestBody() override {}

    std::size_t _stop = 0;
};

/// Each player has a pet, and there is a monster for every two. Everyone walks or strikes once a second.
class Crowd : public BenchWorld {
public:
    // Two hundred players make 500 members: 200 players, 200 pets and 100 monsters. The first
    // player already brings a monster, so strikes have a target.
    explicit Crowd(int players) {
        for (int index = 0; index < players; ++index) {
            addPlayerWithPet(index);
            if (index % 2 == 0) addMonster(index / 2);
        }
        const auto isDrawn = [](const Member& member) { return static_cast<bool>(object(member.id).getRo()); };
        // At one newcomer a frame, 500 members leave 200 of the 700 frames to spare.
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
            playFrame();
            // Pictures wait in memory until a frame is drawn.
            if (frame % WARM_UP_FRAMES_PER_DRAW == 0) draw();
        }
        // Members without a picture would make each figure look cheaper than a full crowd is.
        ensure(std::ranges::all_of(_members, isDrawn), "a part of the crowd is not drawn");
        screenshot(fmt::format("crowd-{}", players));
    }

    /// The packets, the updates and the building of the batches. Gives the draw calls.
    int playFrame() {
        // Spreads the acts evenly. Frame 0 takes members 0, 64 and so on to 448, frame 1 starts at
        // member 1, and after 64 frames everyone has acted once.
        for (std::size_t index = _frame++ % FRAMES_PER_ACT; index < _members.size(); index += FRAMES_PER_ACT) {
            _random.chance(0.5) ? walk(_members[index]) : strike(_members[index]);
        }
        step();
        return countOf(game().director().buildFrame().batches);
    }

    /// A figure of each of several seconds' frames.
    std::vector<double> sample(const std::function<double()>& measureFrame) {
        // Two full cycles of acts, 128 frames, so that each member acts twice within a sample.
        std::vector<double> values(2 * FRAMES_PER_ACT);
        std::ranges::generate(values, measureFrame);
        return values;
    }

    /// The frames' logic in the quickest of several rounds, each begun with the rasteriser idle. By default the
    /// processor time of this thread, in which neither the rasteriser's threads nor other programs count.
    double logicMs(double (*timeOf)(const bench::Work&) = bench::threadMillisecondsOf) {
        double quickest = std::numeric_limits<double>::infinity();
        for (int round = 0; round < LOGIC_ROUNDS; ++round) {
            draw();
            const auto frameMs = [this, timeOf] { return timeOf([this] { playFrame(); }); };
            // The median passes over odd frames within a round, and the minimum over rounds that
            // were disturbed as a whole.
            quickest = std::min(quickest, medianOf(sample(frameMs)));
        }
        return quickest;
    }

private:
    enum class Kind { Player, Pet, Monster };
    struct Member {
        std::string id;
        Kind kind;
    };

    static constexpr std::size_t FRAMES_PER_ACT = 64;
    static constexpr int LOGIC_ROUNDS = 5;
    /// Newcomers are drawn at one a frame.
    static constexpr int WARM_UP_FRAMES = 700;
    static constexpr int WARM_UP_FRAMES_PER_DRAW = 16;
    // The ids listed twice have double weight in an even pick.
    static constexpr std::array PLAYER_SKILLS{1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14};
    static constexpr std::array PET_SKILLS{2001, 2002};
    static constexpr std::array MONSTER_SKILLS{1001, 1001, 1002, 1003};
    static constexpr std::array DRESSES{1001, 1101, 11000, 12000, 11001, 12001};

    engine::Vec2 anyPoint() { return MEADOW + engine::Vec2{_random.between(-580, 580), _random.between(-270, 270)}; }

    // The index picks the looks, so that the crowd mixes many pictures. Player 13 gets dress 1101,
    // weapon 1301, wing 10002 and ride 10001.
    void addPlayerWithPet(int index) {
        MapPlayerRecord other = playerRecord(fmt::format("p{}", index), anyPoint());
        other.name = fmt::format("侠客{}", index);
        other.sex = other.job = 1 + index % 2;
        other.dress = DRESSES[index % DRESSES.size()];
        other.weapon = 1300 + index % 6;
        other.wing = 10001 + index % 4;
        other.ride = 10001 + index % 13;
        other.isRide = 1;
        other.pet_id = fmt::format("pet{}", index);

        MapPetRecord pet = petRecord(other.pet_id, other.id, anyPoint());
        pet.pet_tid = 101 + index % 8;
        pet.dress = 4100 + 10 * (index % 8);
        pet.player_name = *other.name;
        // The player is announced before the pet that names him as its owner.
        receive(SC_MAP_SEEPLAYER{other});
        receive(SC_MAP_SEEPET{pet});
        _members.push_back({other.id, Kind::Player});
        _members.push_back({pet.id, Kind::Pet});
    }

    void addMonster(int index) {
        // The reference holds until the next monster is added, which is long enough here.
        const std::string& id = _monsterIds.emplace_back(fmt::format("m{}", index));
        receive(SC_MAP_SEEMONSTER{monsterRecord(id, anyPoint(), 2001 + index % 8)});
        _members.push_back({id, Kind::Monster});
    }

    // The path is a single point, the goal itself.
    void walk(const Member& member) {
        const engine::Vec2 goal = anyPoint();
        const std::vector<MapPoint> path{{toInt(goal.x), toInt(goal.y)}};
        switch (member.kind) {
            case Kind::Player: return receive(SC_MAP_PLAYERMOVE{member.id, MoveType::Move, path});
            case Kind::Pet: return receive(SC_MAP_PETMOVE{member.id, MoveType::Move, path});
            case Kind::Monster: return receive(SC_MAP_MONSTERMOVE{{member.id, MoveType::Move, path}});
        }
    }

    // Monsters strike the program's own player, the others a random monster. The health sent is
    // not lowered by the damage, so the crowd does not thin out while it is measured.
    void strike(const Member& member) {
        const int damage = _random.between(50, 900);
        if (member.kind == Kind::Monster) {
            return seeSkill(member.id, _random.pick(MONSTER_SKILLS), {hitRecord(player.id, player.hp, damage)});
        }
        const int skillId = member.kind == Kind::Pet ? _random.pick(PET_SKILLS) : _random.pick(PLAYER_SKILLS);
        seeSkill(member.id, skillId, {hitRecord(_random.pick(_monsterIds), MONSTER_HP / 2, damage)});
    }

    // A fixed seed, so that each crowd of one size gets the same places and acts.
    Random _random{9};
    std::vector<Member> _members;
    std::vector<std::string> _monsterIds;
    std::size_t _frame = 0;
};

}  // namespace

BENCH_FIGURE(crowd_logic_ms, bench::atMost(3)) {
    return Crowd(CROWD_PLAYERS).logicMs();
}

BENCH_FIGURE(crowd_growth, bench::atMost(4.5)) {
    // What the player waits for, waits included.
    const double quarter = Crowd(CROWD_PLAYERS / 4).logicMs(millisecondsOf);
    // The quarter crowd is gone by now, so the two worlds do not exist together. It had 125
    // members against 500, so a cost in step with the number gives 4, and the target leaves a
    // little above that.
    return Crowd(CROWD_PLAYERS).logicMs(millisecondsOf) / quarter;
}

BENCH_FIGURE(crowd_draw_calls, bench::atMost(100)) {
    Crowd crowd(CROWD_PLAYERS);
    // The worst frame, not the median, since a single overloaded frame can be seen.
    return std::ranges::max(crowd.sample([&] { return crowd.playFrame(); }));
}

BENCH_FIGURE(crowd_frame_over_floor, bench::atMost(1.3)) {
    Crowd crowd(CROWD_PLAYERS);
    return medianOf(crowd.sample([&] {
        const double whole = millisecondsOf([&] {
            crowd.playFrame();
            Crowd::draw();
        });
        // Draws the same frame again without logic as the floor. A whole of 13 ms over a draw of
        // 10 ms gives 1.3.
        return whole / millisecondsOf(Crowd::draw);
    }));
}

BENCH_FIGURE(crowd_peak_mb, bench::atMost(400)) {
    // Forgets the peak of the figures measured before.
    forgetPeakMemory();
    Crowd crowd(CROWD_PLAYERS);
    // The values are dropped; the sample runs only to bring memory to its peak.
    crowd.sample([&] {
        crowd.playFrame();
        return millisecondsOf(Crowd::draw);
    });
    return megabytes(getPeakMemory());
}

BENCH_FIGURE(map_change_memory_growth, bench::atMost(1.05)) {
    BenchWorld world;
    // Ten changes load all three maps before the first reading. Both readings fall in the village,
    // after changes 10 and 100, so they compare like with like; another count could end on a
    // different map.
    world.travel(10);
    const double early = megabytes(getUsedMemory());
    world.travel(90);
    return megabytes(getUsedMemory()) / early;
}
