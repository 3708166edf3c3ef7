#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/StarPulseProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"
#include "texts/pet_star.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/star/PetStarDevView.h"
#include "zelgame/pet/view/star/PetStarPopups.h"
#include "zelgame/pet/view/star/PetStarView.h"

namespace {

class PetStarPlay : public AgainstServer {
protected:
    static int levelOf(int star) {
        const auto entry = PetModel::get().getPetStarVo().getStarInfoById(star);
        return entry ? entry->value : 0;
    }
};

TEST_F(PetStarPlay, TheFirstStarIsUnlockedRaisedInItsLevelUpViewAndBothOverviewsRead) {
    gm("level 80");
    gm("pet 101");
    gm("growthmaterial");
    PetController::get().openSubView(PetConst::ViewTab::PetStar);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarView>()); });
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });

    click("wtStar01/click");
    advanceUntil([] { return levelOf(1) == 1; });
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarUnlockView>()); });
    advance(std::chrono::seconds(1));
    click("btnClose");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarDevView>()); });

    click("btnLvUp");
    advanceUntil([] { return levelOf(1) == 2; });
    click("btnMore");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarAttrAddView>()); });
    game().ui().close<PetStarAttrAddView>();

    click("btnBack");
    advanceUntil([] { return !game().ui().findView<PetStarDevView>(); });
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });
    click("btnCheck");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarAttrView>()); });
    advanceUntil([] { return PetModel::get().getPetStarVo().getTotalPower() > 0; });
}

// The server names the star before and the level it must reach, as the star's own line does.
TEST_F(PetStarPlay, AStarWhoseStarBeforeIsTooLowIsRefusedWithBoth) {
    RawPlayer player(server, "stars");
    player.gm("level 80");
    player.gm("pet 101");
    player.gm("growthmaterial");
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 2});
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text_id, text::StarPredecessorLow);
    EXPECT_EQ(errors.back().args, (std::vector<std::string>{"天枢", "5"}));
}

// No shop sells the level-up material, so a level-up that asks to buy what it lacks buys nothing and is refused.
TEST_F(PetStarPlay, ALevelUpThatLacksItsMaterialIsRefusedEvenWithAutoBuy) {
    using namespace AttributeConsts;
    RawPlayer player(server, "stars");
    player.gm("item 2350002 1");
    player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1});
    dev::Players& players = server.topic<dev::Players>();
    players.set(player.session(), UPDATE_GOLD, 1000);
    players.set(player.session(), UPDATE_BIND_GOLD, 1000);
    player.forget();
    player.send(CS_UP_STAR_PULSE_LV{.star_id = 1, .auto_buy = 1});
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().text_id, text::ItemShortage);
    EXPECT_TRUE(player.received<SC_UPDATE_STAR_PULSE_DATA>().empty());
    EXPECT_EQ(players.get(player.session(), UPDATE_GOLD), 1000);
    EXPECT_EQ(players.get(player.session(), UPDATE_BIND_GOLD), 1000);
}

}  // namespace
