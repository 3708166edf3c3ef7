// The cost of a battle royale's frame: a hundred players and their pets fighting under a shrinking poison circle,
// with the trace, poison and warning panels open and the radar's position marks coming and going; against the same
// field with the player alone.
#include <algorithm>

#include "Bench.h"
#include "SceneFrames.h"
#include "core/ui/UI.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/engine/render/DrawList.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "zelgame/global/GameData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"

namespace {

constexpr int ROYALE_MAP = 9302;
constexpr int ROYALE_PLAYERS = 100;
constexpr engine::Vec2 CENTRE{2560, 1792};
/// The circle closes from the first ring towards the second, and starts again: every frame sees a shrink.
constexpr int OUTER_RADIUS = 2600, INNER_RADIUS = 1800, SHRINK_A_STEP = 10;
constexpr int CIRCLE_SHRINKING = 1;
constexpr std::size_t FRAMES_PER_CIRCLE = 8;
/// The server tells the radar where everyone is about twice a second.
constexpr std::size_t FRAMES_PER_POSITIONS = 30;
/// The warning of the closing circle stands for the whole measurement.
constexpr int WARNING_CIRCLE_CLOSES = 1;
// More than 27 hours, so that neither the warning nor the deadlines below run out during a
// measurement.
constexpr int WARNING_SECONDS = 100000;

// Supplies the fight's packets frame by frame through playFrame, while SceneFrames warms up and
// measures. It must also work without fighters, as the loops over them then do nothing.
class RoyaleFrame : public SceneFrames {
public:
    explicit RoyaleFrame(int players) {
        startAt(ROYALE_MAP, CENTRE);
        InWorld::SetUp();
        // Read after SetUp, because the deadlines below are counted from the running world's
        // server time.
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_MELEE1V1_PROMOTION_INFO{.area = 1,
                                           .total_count = players + 1,
                                           .current_count = players + 1,
                                           .target_count = 8,
                                           .life_left = 3,
                                           .life_total = 3,
                                           .circle_change_time = now + WARNING_SECONDS,
                                           .end_time = now + WARNING_SECONDS});
        PeakCompetitionController::get().openPeakCompetitionWarningView(
            {.warningType = WARNING_CIRCLE_CLOSES, .timeCount = 60, .viewExistTime = WARNING_SECONDS});
        for (int index = 0; index < players; ++index) addFighter(index);
        // Calls playFrame from within the constructor, which works because the members already
        // have their initial values and the override belongs to this very class. A hundred players
        // with pets are 200 newcomers, well within the 500 frames.
        warmUp(WARM_UP_FRAMES, WARM_UP_FRAMES_PER_DRAW);
        for (const char* panel :
             {"PeakCompetitionMultiCombatTraceView", "PeakCompetitionPoisonCircleView", "PeakCompetitionWarningView"}) {
            // A panel that failed to open would cost nothing, and the figure would flatter the
            // frame.
            ensure(game().ui().isOpened(panel), fmt::format("{} does not show", panel));
        }
        screenshot(fmt::format("royale-{}", players));
    }

private:
    // The point is the goal last sent, not where the walking figure stands at the moment.
    struct Fighter {
        std::string id;
        std::string petId;
        engine::Vec2 point;
    };

    /// Newcomers are drawn at one a frame.
    static constexpr int WARM_UP_FRAMES = 500;
    static constexpr int WARM_UP_FRAMES_PER_DRAW = 16;
    static constexpr std::array PLAYER_SKILLS{1, 2, 3, 4, 5, 6, 7};
    static constexpr std::array PET_SKILLS{2001, 2002};
    static constexpr std::array DRESSES{1001, 1101, 11000, 12000, 11001, 12001};
    static constexpr std::int64_t FIGHTER_HP = 5000;

    // Packets go in before the step, so that their cost falls into the same frame that is
    // measured.
    void playFrame() override {
        const std::size_t frame = _frame++;
        // Each frame takes another slice: those whose index leaves the same remainder as the frame
        // number. Everyone acts once in FRAMES_PER_ACT frames, and the load stays even.
        for (std::size_t index = frame % FRAMES_PER_ACT; index < _fighters.size(); index += FRAMES_PER_ACT) {
            _random.chance(0.5) ? walk(index) : strike(index);
        }
        if (frame % FRAMES_PER_CIRCLE == 0) shrinkCircle();
        // Circle and positions fall together on every 120th frame, starting with frame 0.
        if (frame % FRAMES_PER_POSITIONS == 0) tellPositions();
        step();
        game().director().buildFrame();
    }

    // A field of 1,200 by 600 around the centre, well inside even the inner ring, so the fight
    // stays within the circle.
    engine::Vec2 anyPoint() { return CENTRE + engine::Vec2{_random.between(-600, 600), _random.between(-300, 300)}; }

    // The index picks the looks and links the pair. Fighter 7 is r7 with dress 1101 and weapon
    // 1301, and his pet rp7 has the pet_tid 108.
    void addFighter(int index) {
        const engine::Vec2 point = anyPoint();
        MapPlayerRecord other = playerRecord(fmt::format("r{}", index), point);
        other.name = fmt::format("斗士{}", index);
        other.sex = other.job = 1 + index % 2;
        other.dress = DRESSES[static_cast<std::size_t>(index) % DRESSES.size()];
        other.weapon = 1300 + index % 6;
        other.pet_id = fmt::format("rp{}", index);
        MapPetRecord pet = petRecord(other.pet_id, other.id, anyPoint());
        pet.pet_tid = 101 + index % 8;
        pet.player_name = *other.name;
        receive(SC_MAP_SEEPLAYER{other});
        receive(SC_MAP_SEEPET{pet});
        // Keeps the player's point for the radar; the pet's is not needed again.
        _fighters.push_back({other.id, pet.id, point});
    }

    // Sends the pet to its owner's goal, and notes the goal for the next positions packet.
    void walk(std::size_t index) {
        Fighter& fighter = _fighters[index];
        fighter.point = anyPoint();
        const std::vector<MapPoint> path{{toInt(fighter.point.x), toInt(fighter.point.y)}};
        receive(SC_MAP_PLAYERMOVE{fighter.id, MoveType::Move, path});
        receive(SC_MAP_PETMOVE{fighter.petId, MoveType::Move, path});
    }

    // The target may be the striker himself. Player strikes player and pet strikes pet, with the
    // same damage. The health sent stays at 2,500 whatever the damage, so that nobody drops out of
    // the fight.
    void strike(std::size_t index) {
        const Fighter& target = _random.pick(_fighters);
        const int damage = _random.between(50, 900);
        seeSkill(_fighters[index].id, _random.pick(PLAYER_SKILLS), {hitRecord(target.id, FIGHTER_HP / 2, damage)});
        seeSkill(_fighters[index].petId, _random.pick(PET_SKILLS), {hitRecord(target.petId, FIGHTER_HP / 2, damage)});
    }

    void shrinkCircle() {
        // Starts again in place of reaching the inner ring: the radius goes from 2,590 down to
        // 1,810 and then back to 2,600. That is 80 packets, or 640 frames, a cycle.
        _outerRadius = _outerRadius - SHRINK_A_STEP <= INNER_RADIUS ? OUTER_RADIUS : _outerRadius - SHRINK_A_STEP;
        // Both rings share one centre, so the outer radius is all that changes between packets.
        receive(SC_MELEE1V1_PROMOTION_DANGEROUS{.inner_x = toInt(CENTRE.x),
                                                .inner_y = toInt(CENTRE.y),
                                                .inner_radius = INNER_RADIUS,
                                                .outer_x = toInt(CENTRE.x),
                                                .outer_y = toInt(CENTRE.y),
                                                .outer_radius = _outerRadius,
                                                .state = CIRCLE_SHRINKING});
    }

    // Sends the whole list each time, and an empty one when there are no fighters.
    void tellPositions() {
        SC_ALL_PLAYER_POS positions;
        for (const Fighter& fighter : _fighters) {
            positions.list.push_back(
                {.player_id = fighter.id, .pos_x = toInt(fighter.point.x), .pos_y = toInt(fighter.point.y)});
        }
        receive(positions);
    }

    // A fixed seed, so that places, walks and strikes repeat from run to run.
    Random _random{33};
    std::vector<Fighter> _fighters;
    std::size_t _frame = 0;
    int _outerRadius = OUTER_RADIUS;
};

}  // namespace

// A ratio to the same scene without fighters, which leaves out much of the machine's own speed.
BENCH_FIGURE(royale_frame_over_empty, bench::atMost(2)) {
    return SceneFrames::busyOverAlone<RoyaleFrame>(ROYALE_PLAYERS);
}

// Looks at the logic by itself, in milliseconds, so unlike the ratio above it does depend on the
// machine.
BENCH_FIGURE(royale_logic_ms, bench::atMost(3)) {
    return RoyaleFrame(ROYALE_PLAYERS).logicMs();
}
