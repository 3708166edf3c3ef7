#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetProtocol.h"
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

}  // namespace
