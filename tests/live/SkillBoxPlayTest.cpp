#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "params/pet_control.h"
#include "protocol/PetProtocol.h"
#include "schema/item_data.h"
#include "schema/skill.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSuccessView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/petSkillBox/view/PetSkillStoneShopView.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

/// A skill that an xinfa item of the sample teaches.
int anyXinfa() {
    constexpr int XINFA_ITEM = 28;
    for (const ItemDataRow& item : ConfigManager::getItemData()) {
        if (item.type == XINFA_ITEM && !item.effect_param.empty() && ConfigManager::getSkill(item.effect_param.front()))
            return item.effect_param.front();
    }
    return 0;
}

class SkillBoxPlay : public AgainstServer {
protected:
    static PetSkillBoxModel& model() { return PetSkillBoxController::getModel(); }
    static int depotSize() { return PetController::getModel().getDepotSize(); }
    template <class V>
    void waitFor() {
        advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<V>()); });
        advance(milliseconds(300));
    }
    /// Confirms the gain windows that an opening may bring.
    void confirmGains() {
        advance(milliseconds(400));
        for (int i = 0; i < 3; ++i) {
            if (game().ui().isOpened<PetSkillGainView>() || game().ui().isOpened<PetSkillPartGainView>()) {
                click("btnSure");
                advance(milliseconds(300));
            }
        }
    }
    void openFromTheImprovementList() {
        click("btnSwitch");
        advance(seconds(1));
        click("btnImprove");
        advance(milliseconds(500));
        for (int row = 0; row < 20; ++row) {
            const std::string path = "pageGridView/" + std::to_string(row);
            if (!isVisible(path)) break;
            if (textOf(path) != "心法宝箱") continue;
            click(path);
            break;
        }
        waitFor<PetSkillBoxView>();
    }
};

TEST_F(SkillBoxPlay, BoxesAreOpenedOneByOneAllTogetherByKeyAndBySuperOpenAndStonesAreBought) {
    gm("level 80");
    gm("stones 3000");
    gm("boxkey 1");
    advanceUntil([] { return model().getStoneCnt() >= 3000 && model().getKeyCnt() == 1; });
    openFromTheImprovementList();

    // One by one: the guided first openings, each with its gain window.
    for (int opening = 1; opening <= 6; ++opening) {
        const int before = depotSize();
        const std::int64_t stones = model().getStoneCnt();
        click("btnOpen");
        advanceUntil([stones] { return model().getStoneCnt() < stones; });
        confirmGains();
        advanceUntil([before] { return depotSize() >= before; });
    }
    EXPECT_FALSE(model().isGuiding());

    // The advance with the key.
    click("btnAdvance");
    advanceUntil([] { return model().getKeyCnt() == 0; });
    confirmGains();

    // All together, stopped by the player.
    click("btnOpenAll");
    advance(seconds(2));
    confirmGains();
    if (game().ui().getOpenedUI<PetSkillBoxView>()->isRunningAll()) click("btnOpenAll");
    confirmGains();
    EXPECT_FALSE(game().ui().getOpenedUI<PetSkillBoxView>()->isRunningAll());

    // The stone shop: the first buy is free.
    const std::int64_t stones = model().getStoneCnt();
    click("btnAddStone");
    waitFor<PetSkillStoneShopView>();
    ASSERT_EQ(model().getStoneShopDataList().size(), 3U);
    click("conItem1/btnGain");
    advanceUntil([stones] { return model().getStoneCnt() == stones + 100; });
    EXPECT_FALSE(model().checkStoneShopHasFreeCnt());
    click("btn_close");
    advance(milliseconds(300));

    // Super open, once its function opens.
    gm("level 86");
    gm("stones 1000");
    advanceUntil([] { return model().isSuperOpenRed(); });
    PetSkillBoxController::get().closePetSkillBoxView();
    PetSkillBoxController::get().openEnter();
    waitFor<PetSkillBoxView>();
    click("btnSetting");
    advance(milliseconds(300));
    click("cbGreen");
    click("btn_sure");
    advance(milliseconds(300));
    click("btnOpenSuper");
    advance(milliseconds(300));
    click("btn_sure");
    waitFor<PetSkillBoxSuccessView>();
    const auto& result = model().superOpenResult();
    EXPECT_GT(static_cast<int>(result.xinfa_list.size()) + result.add_xinfa_exp + result.add_xinfa_chip, 0);
}

// The server's stones ran short behind the window's back: it refuses the opening, and the window lets the player go on.
TEST_F(SkillBoxPlay, AnOpeningTheServerRefusesEndsTheRunAndTheBoxesOpenOnceTheStonesAreThere) {
    gm("level 80");
    gm("stones 3000");
    advanceUntil([] { return model().getStoneCnt() >= 3000; });
    PetSkillBoxController::get().openEnter();
    waitFor<PetSkillBoxView>();
    session().character->kept<SC_PET_XINFA_BOX_PANEL>().stone_count = 0;

    const int before = depotSize();
    click("btnOpenAll");
    advance(seconds(2));
    EXPECT_FALSE(game().ui().getOpenedUI<PetSkillBoxView>()->isRunningAll()) << "the refusal ended the run";
    EXPECT_EQ(textOf("btnOpenAll"), "一键开启");
    EXPECT_EQ(depotSize(), before);

    gm("stones 3000");
    advance(seconds(1));
    const std::int64_t stones = model().getStoneCnt();
    click("btnOpen");
    advanceUntil([stones] { return model().getStoneCnt() < stones; });
}

// The window offers the advance only once the guided openings are over and while the current box is below the fourth.
TEST_F(SkillBoxPlay, TheServerTakesAnAdvanceOnlyWhereTheWindowOffersIt) {
    constexpr int KEY = 2220001;
    struct Case {
        const char* account;
        int guideIndex;
        int currentBox;
        bool taken;
    };
    const Case cases[] = {
        {"adv1", 6, 1, true},
        {"adv2", 3, 1, false},  // guided
        {"adv3", 6, 4, false},
        {"adv4", 6, 5, false},
    };
    for (const Case& c : cases) {
        RawPlayer player(server, c.account);
        player.gm("level 80");
        player.gm("boxkey 1");
        auto& panel = player.character().kept<SC_PET_XINFA_BOX_PANEL>();
        panel.guide_index = c.guideIndex;
        panel.boxes = {{.index = c.currentBox, .state = 2}};
        player.forget();
        player.send(CS_PET_XINFA_BOX_OPEN{.open_type = 1});
        const auto opened = player.received<SC_PET_XINFA_BOX_OPEN>();
        EXPECT_EQ(opened.size(), c.taken ? 1U : 0U) << c.account;
        EXPECT_EQ(player.received<SC_SYS_ERROR>().size(), c.taken ? 0U : 1U) << c.account;
        EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), KEY), c.taken ? 0 : 1) << c.account;
        EXPECT_EQ(panel.guide_index, c.guideIndex) << c.account;
    }
}

// The depot keeps what it has room for and the rest becomes experience; a super open into a depot that the server
// finds full is refused, and the window may super open again once there is room.
TEST_F(SkillBoxPlay, ASuperOpenFillsTheDepotOnlyUpToItsRoom) {
    gm("level 86");
    gm("stones 10000");
    advanceUntil([] { return model().getStoneCnt() >= 10000; });
    const int room = ConfigManager::getSystemParam(param::XinfaDepotSize);
    auto& depot = dev::PetStore::depotOf(*session().character);
    const auto fillTo = [&](int count, int toldCount) {
        depot = {{.id = anyXinfa(), .level = 1, .num = count}};
        session().send(SC_PET_SKILL_WAREHOUSE{{{.id = anyXinfa(), .level = 1, .num = toldCount}}});
        advance(milliseconds(300));
    };
    const auto superOpen = [&] {
        click("btnOpenSuper");
        advance(milliseconds(300));
        click("btn_sure");
    };
    fillTo(room - 2, room - 2);
    PetSkillBoxController::get().openEnter();
    waitFor<PetSkillBoxView>();
    superOpen();
    waitFor<PetSkillBoxSuccessView>();
    EXPECT_EQ(dev::PetStore::depotSize(session()), room);
    int kept = 0;
    for (const SuperOpenEntry& entry : model().superOpenResult().xinfa_list) kept += std::stoi(entry.value);
    EXPECT_EQ(kept, 2);
    EXPECT_GT(model().superOpenResult().add_xinfa_exp, 0) << "the draws past the depot's room";
    EXPECT_EQ(textOf("labTips"), "心法仓库已满，多余的心法已转为心法经验");
    click("btnClose");
    advance(milliseconds(300));

    // Full on the server, not yet in the window: refused, stones kept, and the next super open goes through.
    fillTo(room, room - 5);
    const std::int64_t stones = model().getStoneCnt();
    superOpen();
    advance(seconds(1));
    EXPECT_FALSE(game().ui().isOpened<PetSkillBoxSuccessView>());
    EXPECT_EQ(session().character->kept<SC_PET_XINFA_BOX_PANEL>().stone_count, stones);
    fillTo(room - 5, room - 5);
    superOpen();
    waitFor<PetSkillBoxSuccessView>();
    EXPECT_EQ(dev::PetStore::depotSize(session()), room);
}

// The stone shop's free buy comes again with the next day, for a player who was away at midnight too.
TEST_F(SkillBoxPlay, TheFreeStoneBuyComesAgainForAPlayerAwayAtMidnight) {
    const auto freeBuys = [](RawPlayer& player) {
        player.forget();
        player.send(CS_PET_XINFA_STONE_SHOP_INFO{});
        const auto answers = player.received<SC_PET_XINFA_STONE_SHOP_INFO>();
        return answers.empty() || answers.back().offers.empty() ? -1 : answers.back().offers.front().free_times;
    };
    {
        RawPlayer away(server, "away1");
        away.gm("level 80");
        EXPECT_EQ(freeBuys(away), 1);
        away.send(CS_PET_XINFA_STONE_SHOP_BUY{.id = 1});
        EXPECT_EQ(freeBuys(away), 0);
    }
    gm("newday");
    advance(seconds(1));
    RawPlayer back(server, "away1", RawPlayer::Returning{});
    EXPECT_EQ(freeBuys(back), 1);
}

// An opening whose answer dies with the link is told at the resume by the panel that the server holds.
TEST_F(SkillBoxPlay, AnOpeningLostWithTheLinkIsToldAtTheResume) {
    gm("level 80");
    gm("stones 3000");
    advanceUntil([] { return model().getStoneCnt() >= 3000; });
    const std::int64_t before = model().getStoneCnt();
    dev::Session& gone = session();
    silenceConnection();
    server.receive(gone, ZV::encodeFrame(CS_PET_XINFA_BOX_OPEN::ID, ZV::encode(CS_PET_XINFA_BOX_OPEN{.open_type = 0})));
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(seconds(2));
    const std::int64_t held = session().character->kept<SC_PET_XINFA_BOX_PANEL>().stone_count;
    ASSERT_LT(held, before) << "the opening was paid";
    EXPECT_EQ(model().getStoneCnt(), held) << "the client still counts the stones that the lost opening spent";
}

}  // namespace
