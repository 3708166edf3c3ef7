#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "live/support/RequestsHeard.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/MountProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/mount_step.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceLvUpView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/tip/view/TipConsumeView.h"

namespace {

class Riding : public AgainstServer {
protected:
    Riding() : AgainstServer(Link::Sockets) {}

    /// Raises the mount from its first step to the second with one-key grow on its page, and leaves the rise's
    /// window standing.
    void growTheMountToItsSecondStep() {
        constexpr int MOUNT = 1;
        gm("item 2010001 80");
        advance(2s);
        CharacterController::get().openSubView(CharacterDefine::ViewIndex::Mount);
        advance(1s);
        click("oneKeyGrow");
        advanceUntil([] { return MountController::get().getConsumeStep(MOUNT) >= 2; });
        advance(1s);
    }
};

TEST_F(Riding, TheMountAdvancesByHandAndItsLooksAreKeptByTheServer) {
    constexpr int MOUNT = 1;
    gm("all");
    gm("mountstep 1 1");
    growTheMountToItsSecondStep();
    EXPECT_TRUE(isOpen<ConsumeLvUpView>());
    click("close");
    EXPECT_GT(MountController::get().getMountPower(MOUNT), 0);

    gm("actfigure 1 10014 0");
    advance(2s);
    click("close");
    ChangeAppearanceController::get().openEnter(MOUNT, 10014);
    advance(1s);
    click("btnTrans");
    advance(2s);
    EXPECT_EQ(MainPlayData::get().ride, 10014);
    EXPECT_EQ(MountController::get().getInfoByType(MOUNT)->figure, 10014);

    returnToLogin();
    logIn("first");
    advance(2s);
    EXPECT_GE(MountController::get().getConsumeStep(MOUNT), 2);
    EXPECT_EQ(MountController::get().getInfoByType(MOUNT)->figure, 10014);
}

// A step reached adds what it gives to the rider himself: his attack rises by the step's own rise, and his fight power
// with it, where the rise window said 战力 +958 and the HUD's fight power stayed where it was.
TEST_F(Riding, AStepsRiseAddsToTheRidersOwnAttackAndFightPower) {
    const auto attackAtStep = [](int step) {
        for (const MountStepAttr& attr : ConfigManager::getMainMount(step)->attr) {
            if (attr.type == AttributeConsts::UPDATE_ATTACK) return attr.value;
        }
        return std::int64_t{0};
    };
    gm("level 30");
    advance(2s);
    const std::int64_t attack = MainPlayData::get().attack, fight = MainPlayData::get().fight;
    growTheMountToItsSecondStep();
    EXPECT_TRUE(isOpen<ConsumeLvUpView>());
    EXPECT_EQ(MainPlayData::get().attack - attack, attackAtStep(2) - attackAtStep(1));
    EXPECT_GT(MainPlayData::get().fight, fight);
}

// The showcase's `all` keeps the look that a player has advanced to: another who comes onto the map sees him on it,
// where he saw him fall back to the first step's horse while his own screen still showed the one he had won.
TEST_F(Riding, TheGameMastersShowcaseKeepsTheMountThatWasAdvancedToAndOthersSeeIt) {
    constexpr int MOUNT = 1;
    constexpr int FIRST_STEPS_LOOK = 10001;
    gm("level 30");
    growTheMountToItsSecondStep();
    click("close");
    const int advancedLook = MainPlayData::get().ride;
    ASSERT_NE(advancedLook, FIRST_STEPS_LOOK);
    ASSERT_EQ(advancedLook, MountController::get().getInfoByType(MOUNT)->figure);

    gm("all");
    advance(2s);
    EXPECT_EQ(MainPlayData::get().ride, advancedLook);
    RawPlayer later(server, "later");
    later.send(CS_MAP_ENTER{});
    advance(1s);
    std::optional<int> seenRiding;
    for (const auto& list : later.received<SC_MAP_SEEPLAYERLIST>()) {
        for (const auto& player : list.list) {
            if (player.id == MainPlayData::get().playerId) seenRiding = player.ride;
        }
    }
    EXPECT_EQ(seenRiding, std::optional(advancedLook)) << "the horse that another player sees him on";
}

}  // namespace

namespace {

// The step material that an attempt lacks is bought at the shop's prices: the mount's bound gold first, at 15 a
// unit, and gold for the rest, at 20 (the gold goods that the windows reckon with); the wing's, which the shop does
// not sell, at 20 gold.
TEST_F(Riding, MissingStepMaterialIsBoughtAtTheShopsPricesBoundGoldFirst) {
    using namespace AttributeConsts;
    constexpr int MOUNT = 1;
    constexpr int WING = 2;
    struct Case {
        int kind;  // whose first step takes two units a try
        std::int64_t gold, bindGold;
        bool isPaid;
    };
    const Case cases[] = {
        {MOUNT, 0, 30, true}, {MOUNT, 20, 15, true}, {MOUNT, 19, 15, false},
        {WING, 40, 30, true}, {WING, 39, 30, false},
    };
    ASSERT_EQ(BagModel::get().getCntByItemTId(2010001) + BagModel::get().getCntByItemTId(2020001), 0);
    dev::Players& players = server.topic<dev::Players>();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {}: {} gold, {} bound gold", c.kind, c.gold, c.bindGold));
        gm(fmt::format("mountstep {} 1", c.kind));
        advance(1s);
        players.set(session(), UPDATE_GOLD, c.gold);
        players.set(session(), UPDATE_BIND_GOLD, c.bindGold);
        const int lucky = MountController::get().getInfoByType(c.kind)->lucky;
        sendNetMsg(CS_CONSUME_STEP{.type = c.kind, .auto_buy = 1});
        advance(1s);
        EXPECT_EQ(players.get(session(), UPDATE_GOLD), c.isPaid ? 0 : c.gold);
        EXPECT_EQ(players.get(session(), UPDATE_BIND_GOLD), c.isPaid && c.kind == MOUNT ? 0 : c.bindGold);
        EXPECT_EQ(MountController::get().getInfoByType(c.kind)->lucky > lucky, c.isPaid);
    }
}

// The mount's material is sold for gold in a chain of limited stages (one at 20, two at 30, two at 40, for good): a
// make-up that uses up a stage goes on through the next, and stops where the chain ends.
TEST_F(Riding, AMakeUpGoesAlongTheChainOfLimitedStagesAndStopsAtItsEnd) {
    using namespace AttributeConsts;
    constexpr int MOUNT = 1;  // whose first step takes two units a try
    constexpr std::int64_t GOLD = 1000;
    gm("all");
    advance(2s);
    dev::Players& players = server.topic<dev::Players>();
    players.set(session(), UPDATE_GOLD, GOLD);
    players.set(session(), UPDATE_BIND_GOLD, 0);
    const std::pair<std::int64_t, bool> tries[] = {{GOLD - 50, true}, {GOLD - 120, true}, {GOLD - 120, false}};
    for (const auto& [goldAfter, isPaid] : tries) {
        SCOPED_TRACE(fmt::format("{} gold after", goldAfter));
        gm("mountstep 1 1");
        advance(1s);
        const int lucky = MountController::get().getInfoByType(MOUNT)->lucky;
        sendNetMsg(CS_CONSUME_STEP{.type = MOUNT, .auto_buy = 1});
        advance(1s);
        EXPECT_EQ(players.get(session(), UPDATE_GOLD), goldAfter);
        EXPECT_EQ(MountController::get().getInfoByType(MOUNT)->lucky > lucky, isPaid);
    }
    const ShopModel& shop = ShopController::getModel();
    for (const int stage : {1004, 1005}) EXPECT_TRUE(shop.getGoodsByGoodsId(stage)->isSoldOut()) << stage;
    EXPECT_EQ(shop.getGoodsByGoodsId(1006)->getBuyedNum(), 1);

    // The page reckons the chain's end as the server does: it says why before asking, and stays free for the next.
    const auto& heard = RequestsHeard<CS_CONSUME_STEP>::listen(server);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Mount);
    advance(1s);
    click("selectAutoBuyNode");
    click("grow");
    advance(1s);
    EXPECT_TRUE(showsText(lang(text::NoPurchasesLeft)));
    EXPECT_EQ(heard.count(), 0) << "told before asking";
    EXPECT_EQ(players.get(session(), UPDATE_GOLD), GOLD - 120);
    gm("item 2010001 2");
    advance(1s);
    const int lucky = MountController::get().getInfoByType(MOUNT)->lucky;
    click("grow");
    advance(1s);
    EXPECT_GT(MountController::get().getInfoByType(MOUNT)->lucky, lucky) << "the next try went";
}

// The wing's step material is sold by no goods, so the page lets a try go and the server prices it (20 gold a unit,
// two a try): with gold for one try, one-key grow sends two, and the server's refusal of the second ends it.
TEST_F(Riding, TheServersRefusalEndsOneKeyGrowAndFreesThePage) {
    using namespace AttributeConsts;
    constexpr int WING = 2;
    gm("all");
    gm("mountstep 2 1");
    advance(2s);
    dev::Players& players = server.topic<dev::Players>();
    players.set(session(), UPDATE_GOLD, 40);
    players.set(session(), UPDATE_BIND_GOLD, 0);
    const auto& heard = RequestsHeard<CS_CONSUME_STEP>::listen(server);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Wing);
    advance(1s);
    ASSERT_EQ(BagModel::get().getCntByItemTId(MountController::get().getFitCurStepMateriaTid(WING).first), 0);
    click("selectAutoBuyNode");
    click("oneKeyGrow");
    advanceUntil([&] { return heard.count() == 2; });
    advance(0.5s);
    EXPECT_TRUE(showsText(lang(text::NotEnoughGold)));
    advance(2s);
    EXPECT_EQ(heard.count(), 2);
    EXPECT_EQ(players.get(session(), UPDATE_GOLD), 0);
    EXPECT_FALSE(isVisible("cancelGrow")) << "one-key grow has stopped";
    EXPECT_TRUE(isVisible("oneKeyGrow"));
    players.set(session(), UPDATE_GOLD, 40);
    advance(1s);
    const int lucky = MountController::get().getInfoByType(WING)->lucky;
    click("grow");
    advance(1s);
    EXPECT_GT(MountController::get().getInfoByType(WING)->lucky, lucky) << "the page is free for the next try";
}

// A permanent figure takes one of its items, and none once it is owned; what it does not take comes back bound as it
// was, so that a bound item never comes back free to sell.
TEST_F(Riding, APermanentFigureTakesOneItemAndHandsTheRestBackBound) {
    constexpr int FIGURE_ITEM = 30010002;  // 追云天马, a figure for good
    RawPlayer rider(server, "rider");
    dev::Bag& bag = server.topic<dev::Bag>();
    bag.give(rider.session(), {{.tid = FIGURE_ITEM, .num = 3, .bind = 1}}, 0);
    const auto stacks = [&] {
        std::vector<std::pair<std::int64_t, int>> held;  // count, bound
        for (const ItemRecord& item : dev::Bag::items(rider.character())) {
            if (item.tid == FIGURE_ITEM) held.emplace_back(item.count, item.is_bind);
        }
        return held;
    };
    const auto use = [&](std::int64_t count) {
        const auto& held = dev::Bag::items(rider.character());
        const auto stack = std::ranges::find(held, FIGURE_ITEM, &ItemRecord::tid);
        ASSERT_NE(stack, held.end());
        rider.send(CS_USE_BY_ID{.id = stack->id, .count = count});
    };
    use(3);
    EXPECT_EQ(stacks(), (std::vector<std::pair<std::int64_t, int>>{{2, 1}})) << "one taken, two back and bound";
    use(2);
    EXPECT_EQ(stacks(), (std::vector<std::pair<std::int64_t, int>>{{2, 1}})) << "an owned figure takes none";
}

// A pill goes only into the kind whose step names it, up to the step's cap: what no step takes, before the kind has
// its first step or past the cap, comes back.
TEST_F(Riding, PillsThatNoStepTakesComeBack) {
    constexpr int MOUNT_GROWTH = 2110001;
    constexpr int WING_GROWTH = 2130001;
    constexpr std::int64_t GIVEN = 10;
    struct Case {
        const char* what;
        int level;
        int mountStep;  // 0: as the level leaves it
        int pill;
        int eaten;
    };
    const Case cases[] = {
        {"the mount's before its function", 1, 0, MOUNT_GROWTH, 0},
        {"the wings' before their function", 20, 0, WING_GROWTH, 0},
        {"at a step that takes none", 20, 1, MOUNT_GROWTH, 0},
        {"beyond the step's cap of 8", 20, 4, MOUNT_GROWTH, 8},
    };
    dev::Bag& bag = server.topic<dev::Bag>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawPlayer rider(server, fmt::format("pill{}", &c - cases), RawPlayer::Unmade{});
        rider.makeCharacter();
        rider.gm(fmt::format("level {}", c.level));
        if (c.mountStep > 0) rider.gm(fmt::format("mountstep 1 {}", c.mountStep));
        bag.give(rider.session(), c.pill, GIVEN);
        rider.send(CS_USE_BY_TID{.tid = c.pill, .count = GIVEN});
        std::int64_t held = 0;
        for (const ItemRecord& item : dev::Bag::items(rider.character())) held += item.tid == c.pill ? item.count : 0;
        EXPECT_EQ(held, GIVEN - c.eaten);
        const auto eaten = rider.received<SC_CONSUME_INNER>();
        EXPECT_EQ(eaten.empty() ? 0 : eaten.back().innerNum, c.eaten);
    }
}

// Strengthening and choosing a figure are the appearance window's, which opens with its function: before it the
// server refuses both and takes nothing.
TEST_F(Riding, ActFigureRequestsWaitForTheAppearanceFunction) {
    constexpr int MOUNT = 1;
    constexpr int FIGURE = 10014;  // 追云天马, strengthened with one of its items from level 1
    constexpr int FIGURE_ITEM = 30010002;
    RawPlayer rider(server, "rider");
    rider.gm(fmt::format("actfigure {} {} 0", MOUNT, FIGURE));
    server.topic<dev::Bag>().give(rider.session(), FIGURE_ITEM, 1);
    rider.forget();
    const auto tryBoth = [&] {
        rider.send(CS_STEP_ACT_FIGURE{.type = MOUNT, .figure_id = FIGURE});
        rider.send(CS_CHOOSE_FIGURE{.type = MOUNT, .figure_id = FIGURE});
    };
    tryBoth();
    EXPECT_TRUE(rider.received<SC_UPDATE_ACT_FIGURE_INFO>().empty());
    EXPECT_TRUE(rider.received<SC_CONSUME_FIGURE>().empty());
    EXPECT_EQ(server.topic<dev::Bag>().count(rider.session(), FIGURE_ITEM), 1);

    rider.gm("level 46");
    rider.forget();
    tryBoth();
    const auto strengthened = rider.received<SC_UPDATE_ACT_FIGURE_INFO>();
    ASSERT_EQ(strengthened.size(), 1);
    EXPECT_EQ(strengthened.front().list.at(0).stren_lv, 2);
    ASSERT_EQ(rider.received<SC_CONSUME_FIGURE>().size(), 1);
    EXPECT_EQ(server.topic<dev::Bag>().count(rider.session(), FIGURE_ITEM), 0);
}

// A look whose time runs out is taken off: the mount and the weapon show the looks of their steps again.
TEST_F(Riding, ALookWhoseTimeRunsOutIsTakenOff) {
    constexpr int MOUNT = 1;
    constexpr int WEAPON = 3;
    constexpr int TIMED_MOUNT = 10015;  // 沧海应龙
    constexpr int TIMED_WEAPON = 1331;  // 桃花扇
    constexpr int SECOND_STEP_LOOK = 10002;
    constexpr int FIRST_WEAPON_LOOK = 1300;
    gm("all");
    gm("mountstep 1 2");
    advance(1s);
    close<ConsumeLvUpView>();
    for (const auto& [kind, figure] : {std::pair(MOUNT, TIMED_MOUNT), std::pair(WEAPON, TIMED_WEAPON)}) {
        gm(fmt::format("actfigure {} {} 60", kind, figure));
        advance(1s);
        close<ChangeAppearanceLvUpView>();
        ChangeAppearanceController::get().openEnter(kind, figure);
        advance(1s);
        click("btnTrans");
        advance(1s);
    }
    const auto worn = [] {
        return std::pair(MountController::get().getInfoByType(MOUNT)->figure, MainPlayData::get().weapon);
    };
    EXPECT_EQ(worn(), std::pair(TIMED_MOUNT, TIMED_WEAPON));
    advance(60s);
    EXPECT_EQ(worn(), std::pair(SECOND_STEP_LOOK, FIRST_WEAPON_LOOK));
}

// Each try's answer tells the gain of blessing that it brought, which floats up from the page's blessing.
TEST_F(Riding, ATryTellsTheBlessingItGained) {
    constexpr int MOUNT = 1;
    gm("all");
    gm("mountstep 1 1");
    gm("item 2010001 2");
    advance(2s);
    std::vector<int> gains;
    const Owner listening;
    EventBus::get().addEventListener<Event::RefreshMountBles>(
        &listening, [&](const Event::RefreshMountBles& gain) { gains.push_back(gain.lucky); });
    const int before = MountController::get().getInfoByType(MOUNT)->lucky;
    sendNetMsg(CS_CONSUME_STEP{.type = MOUNT, .auto_buy = 0});
    advance(1s);
    const int after = MountController::get().getInfoByType(MOUNT)->lucky;
    ASSERT_GT(after, before);
    EXPECT_EQ(gains, std::vector<int>{after - before});
}

// A blessing of the wings that lapses is told at the next login, and again when exactly half an hour of it is left.
TEST_F(Riding, ALapsingBlessingIsToldAtLoginAndAtHalfAnHourLeft) {
    constexpr int WING = 2;
    constexpr int CLEARING_STEP = 6;
    constexpr int SECONDS_LEFT = 1800 + 5;
    gm("all");
    gm(fmt::format("mountstep {} {}", WING, CLEARING_STEP));
    gm(fmt::format("bless {} 30 {}", WING, SECONDS_LEFT + 60));
    advance(1s);
    EXPECT_FALSE(isOpen<TipConsumeView>()) << "a blessing set while playing is no login's news";
    returnToLogin();
    logIn("first");
    advanceUntil([] { return game().ui().isOpened<TipConsumeView>(); });
    EXPECT_EQ(game().ui().findView<TipConsumeView>()->getShowType(), WING);
    click("btn_cancel");
    advance(1s);
    ASSERT_FALSE(isOpen<TipConsumeView>());
    advanceUntil([] { return game().ui().isOpened<TipConsumeView>(); });
    EXPECT_EQ(MountController::get().getInfoByType(WING)->getExpiretime() - GameData::get().getServerTime(), 1800);
}

TEST_F(Riding, AnOutgrownStepJumpItemBecomesStepMaterialAndAFittingOneRaisesTheStep) {
    constexpr int MOUNT = 1;
    constexpr int FIRST_PAY_ITEM = 1050003;  // raises the mount from step 3
    constexpr int FIRST_STONE = 2010001;
    gm("all");
    gm("mountstep 1 3");
    gm("item 1050003 2");
    advance(2s);
    const auto use = [this] {
        BagController::get().reqBagUseById(BagModel::get().getItemByTid(FIRST_PAY_ITEM)->getId(), 1);
        advance(1s);
    };
    use();
    EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 4);
    const std::int64_t stones = BagModel::get().getCntByItemTId(FIRST_STONE);
    use();
    EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 4);
    EXPECT_EQ(BagModel::get().getCntByItemTId(FIRST_STONE), stones + 10);
}

// Below its step the item does nothing: it comes back, and the player is told at which step it serves.
TEST_F(Riding, AStepJumpItemUsedBelowItsStepComesBackAndSaysWhereItServes) {
    constexpr int FIRST_PAY_ITEM = 1050003;  // raises the mount from step 3
    RawPlayer rider(server, "early");
    rider.gm("level 20");
    rider.gm("mountstep 1 2");
    server.topic<dev::Bag>().give(rider.session(), FIRST_PAY_ITEM, 1);
    rider.send(CS_USE_BY_TID{.tid = FIRST_PAY_ITEM, .count = 1});
    EXPECT_EQ(server.topic<dev::Bag>().count(rider.session(), FIRST_PAY_ITEM), 1);
    EXPECT_EQ(rider.lastRefusal(), text::JumpItemNeedsStep);
    EXPECT_EQ(rider.lastError().args, (std::vector<std::string>{"坐骑", "3"}));
}

}  // namespace

namespace {

// A cut in the middle of one-key grow ends it; the resume brings the blessing that the server holds, also what the
// last tries brought while their answers were lost, and the looks owned, and the page takes the next try.
TEST_F(Riding, ACutDuringOneKeyGrowEndsItAndTheResumeBringsWhatTheServerHolds) {
    constexpr int FIGURE = 10011;  // 凤凰天翼, a look for good
    constexpr int WING = 2;
    gm("all");
    gm("mountstep 2 1");
    gm("item 2020001 200");
    advance(2s);
    const auto& heard = RequestsHeard<CS_CONSUME_STEP>::listen(server);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Wing);
    advance(1s);
    click("oneKeyGrow");
    advanceUntil([&] { return heard.count() >= 2; });
    dev::Character& character = *session().character;
    const auto serverLucky = [&character] { return character.kept<SC_CONSUME_INFO>(WING).lucky; };
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    character.kept<SC_CONSUME_INFO>(WING).lucky += 3;  // as a try whose answer the cut took
    character.kept<SC_SEND_ACT_FIGURE_INFO>().list.push_back({WING, FIGURE, 1, 0});
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_EQ(MountController::get().getInfoByType(WING)->lucky, serverLucky());
    EXPECT_EQ(textOf("blesValue"), std::to_string(serverLucky()));
    EXPECT_FALSE(isVisible("cancelGrow")) << "one-key grow has stopped";
    EXPECT_TRUE(ChangeAppearanceController::getModel().getActFigureInfoByModelId(WING, FIGURE));

    const int tries = heard.count();
    click("grow");
    advanceUntil([&] { return heard.count() == tries + 1; });
    advance(1s);
    EXPECT_EQ(MountController::get().getInfoByType(WING)->lucky, serverLucky());
}

}  // namespace
