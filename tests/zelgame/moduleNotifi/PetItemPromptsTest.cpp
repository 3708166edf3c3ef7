/*
 * Checks which gained pet items end up in the queue of offers. Each test sets the pets with a
 * server list, then sends a bag update and reads the whole queue through offered().
 */
#include "WithGains.h"
#include "protocol/PetProtocol.h"
#include "support/Heard.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace {

class PetItemPrompts : public WithGains {
protected:
    static constexpr int CARD = 11010102, SMALL_BOOK = 2050001, BIG_BOOK = 2070001;

    /// The first fights; the others are free.
    void own(int count, int level = 20) {
        SC_PET_LIST list;
        for (int i = 0; i < count; ++i) {
            const int state = i == 0 ? PetConst::PetState::Fight : PetConst::PetState::Free;
            list.pets.push_back({.id = std::to_string(i), .tid = 101, .level = level, .star = 1, .state = state});
        }
        receive(list);
    }

    void gainMany(int id, int tid, std::int64_t count) { gain(id, tid, 1, 0, count); }
};

TEST_F(PetItemPrompts, ACardIsOfferedOnlyWhileAPetPlaceIsFree) {
    own(PetConst::PetFullNumber - 1);
    gain(1, CARD);
    EXPECT_EQ(offered(), std::vector{CARD});

    own(PetConst::PetFullNumber);
    // This gain must also clear the offer left by the first card: offered() lists the whole queue,
    // so a stale entry would fail the test.
    gainMany(2, CARD, 2);
    EXPECT_TRUE(offered().empty());
    EXPECT_TRUE(sent<CS_USE_BY_ID>().empty());
}

TEST_F(PetItemPrompts, ABookIsOfferedForTheFightingPetOnlyWhenTheBooksMakeALevel) {
    own(2);
    const Heard<Event::MODULE_OPRATE_NOTIFICATION> lines;
    gainMany(1, SMALL_BOOK, 3);
    EXPECT_TRUE(offered().empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(lines.back().show);

    gainMany(2, BIG_BOOK, 3);
    EXPECT_EQ(offered(), std::vector{BIG_BOOK});
    EXPECT_EQ(GetPropNotificationController::get().getQueue().entries.front().index, 1);

    MainPlayData::get().level = 20;
    // Player and fighting pet are now both at level 20, and this gain must empty the queue, the
    // big book's offer included.
    gainMany(3, SMALL_BOOK, 1);
    EXPECT_TRUE(offered().empty());
}

TEST_F(PetItemPrompts, NoBookIsOfferedForAPetAtOrAboveTheLastLevelOfTheTable) {
    constexpr int LAST_TABLE_LEVEL = 100;
    // At 300 the player stands above both pet levels tried, 100 and 200, so the player's own level
    // cannot be what holds the offer back.
    MainPlayData::get().level = LAST_TABLE_LEVEL * 3;
    for (const int level : {LAST_TABLE_LEVEL, LAST_TABLE_LEVEL * 2}) {
        own(1, level);
        gainMany(level, BIG_BOOK, 3);
        EXPECT_TRUE(offered().empty()) << "at level " << level;
    }
}

}  // namespace
