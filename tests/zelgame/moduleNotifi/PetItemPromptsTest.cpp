#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace {

class PetItemPrompts : public InGame {
protected:
    static constexpr int CARD = 11010102, SMALL_BOOK = 2050001, BIG_BOOK = 2070001;

    void SetUp() override {
        InGame::SetUp();
        receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 100});
        advance(500ms);
        MainPlayData::get().level = 60;
    }

    void gain(int id, int tid, int count = 1) {
        receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = id, .tid = tid, .count = count, .pos = id}}});
    }

    /// The first fights; the others are free.
    void own(int count, int level = 20) {
        SC_PET_LIST list;
        for (int i = 0; i < count; ++i) {
            const int state = i == 0 ? PetConst::PetState::Fight : PetConst::PetState::Free;
            list.pets.push_back({.id = std::to_string(i), .tid = 101, .level = level, .star = 1, .state = state});
        }
        receive(list);
    }

    static std::vector<int> offered() {
        std::vector<int> tids;
        for (const auto& entry : GetPropNotificationController::get().getQueue().entries)
            tids.push_back(entry.data->getTid());
        return tids;
    }
};

TEST_F(PetItemPrompts, ACardIsOfferedOnlyWhileAPetPlaceIsFree) {
    own(PetConst::PetFullNumber - 1);
    gain(1, CARD);
    EXPECT_EQ(offered(), std::vector{CARD});

    own(PetConst::PetFullNumber);
    gain(2, CARD, 2);
    EXPECT_TRUE(offered().empty());
    EXPECT_TRUE(sent<CS_USE_BY_ID>().empty());
}

TEST_F(PetItemPrompts, ABookIsOfferedForTheFightingPetOnlyWhenTheBooksMakeALevel) {
    own(2);
    const Heard<Event::MODULE_OPRATE_NOTIFICATION> lines;
    gain(1, SMALL_BOOK, 3);
    EXPECT_TRUE(offered().empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(lines.back().show);

    gain(2, BIG_BOOK, 3);
    EXPECT_EQ(offered(), std::vector{BIG_BOOK});
    EXPECT_EQ(GetPropNotificationController::get().getQueue().entries.front().index, 1);

    MainPlayData::get().level = 20;
    gain(3, SMALL_BOOK, 1);
    EXPECT_TRUE(offered().empty());
}

}  // namespace
