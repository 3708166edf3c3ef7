/*
 * Fills the world with 200 mounted players, a pet for each and 100 monsters, then checks that
 * drawing them while they move and fight takes few batches. The figures and their moves come in as
 * server messages through receive, first from gather and then, frame by frame, from stir.
 */
#include <array>
#include <random>

#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/render/DrawList.h"
#include "support/InWorld.h"
#include "support/SampleCompanions.h"

namespace {

class Crowd : public InWorld {
protected:
    static constexpr int PLAYERS = 200;
    static constexpr std::array NAMES{"林清歌", "沈若溪", "宁远舟", "苏念瑶", "江景行", "顾长歌",
                                      "叶知秋", "白露凝", "陆听风", "温如玉", "萧临渊", "楚青衣"};
    static constexpr int MONSTERS = 100;

    Crowd() { startAt(FIELD, MEADOW); }

    int roll(int count) { return static_cast<int>(_dice() % static_cast<unsigned>(count)); }
    // Lands up to 550 left or right of MEADOW, and from 280 below to 219 above it.
    engine::Vec2 somewhere() { return MEADOW + engine::Vec2(roll(1100) - 550, roll(500) - 280); }
    std::vector<MapPoint> path() {
        const engine::Vec2 goal = somewhere();
        return {{static_cast<int>(goal.x), static_cast<int>(goal.y)}};
    }
    static std::string id(const char* kind, int number) { return kind + std::to_string(number); }

    void gather() {
        for (int number = 0; number < PLAYERS; ++number) {
            MapPlayerRecord other = playerRecord(id("player", number), somewhere());
            // nth counts from 1, and the remainder makes player 12 take the first name again.
            other.name = nth(NAMES, 1 + number % static_cast<int>(NAMES.size()));
            other.weapon = 1300 + roll(6);
            other.ride = 10001 + roll(6);
            other.wing = 10001 + roll(4);
            other.isRide = other.ride_status = 1;
            other.title_id = roll(5);
            MapPetRecord pet = petRecord(id("pet", number), other.id, somewhere());
            const auto& companion = SampleCompanions::companion(1 + roll(4));
            pet.dress = companion.dress;
            pet.pet_name = companion.name;
            pet.player_name = *other.name;
            receive(SC_MAP_SEEPLAYER{other});
            receive(SC_MAP_SEEPET{pet});
        }
        for (int number = 0; number < MONSTERS; ++number) {
            receive(SC_MAP_SEEMONSTER{monsterRecord(id("monster", number), somewhere(), 2001 + roll(4))});
        }
    }
    void stir() {
        receive(SC_MAP_PLAYERMOVE{id("player", roll(PLAYERS)), MoveType::Move, path()});
        receive(SC_MAP_PETMOVE{id("pet", roll(PLAYERS)), MoveType::Move, path()});
        receive(SC_MAP_MONSTERMOVE{{id("monster", roll(MONSTERS)), MoveType::Move, path()}});
        seeSkill(id("player", roll(PLAYERS)), 8 + roll(7), {hitRecord(id("monster", roll(MONSTERS)), 500)});
    }

private:
    // Seeded by default, so a build rolls the same crowd in each run.
    std::minstd_rand _dice;
};

TEST_F(Crowd, FiveHundredFightingFiguresTakeFewDrawCalls) {
    gather();
    // Figures get their render objects over time; stirring starts once the first player has one.
    advanceUntil([] { return static_cast<bool>(actor(id("player", 0)).getRo()); });
    for (int frame = 0; frame < 64; ++frame) {
        stir();
        step();
    }
    const engine::DrawList& drawn = game().director().buildFrame();
    // Guards the next check, which an empty frame would pass too. Together they demand more than
    // 40 quads a batch on average.
    EXPECT_GT(drawn.quads.size(), 4000);
    EXPECT_LE(drawn.batches.size(), 100);
    screenshot("Crowd");
}

}  // namespace
