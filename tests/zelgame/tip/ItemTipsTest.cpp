/*
 * Checks the item tips, reward windows, gain popups and lists of ways to get an item, as
 * TipController opens them. A case builds an item from plain data or from a server record, asks
 * the controller to show it, lets time pass and reads the window's widgets by their path. Several
 * cases show a second item while the first window is still open, so the order of the calls is part
 * of what they test. Expected names and amounts are often taken from the game's own tables, so
 * that those cases follow a change of the data.
 */
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/GameScene.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "support/WidgetSearch.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/TipEvents.h"
#include "zelgame/tip/view/detail/TipDressView.h"
#include "zelgame/tip/view/detail/TipEquipView.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/detail/TipItemView.h"
#include "zelgame/tip/view/detail/TipLvUpViews.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/tip/view/rewards/TipPreviewViews.h"
#include "zelgame/tip/view/rewards/TipWeaponView.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

using namespace std::chrono_literals;

class ItemTips : public InGame {
protected:
    static constexpr int STONE = 2030001;

    static TipController& service() { return TipController::get(); }
    // The count is 3, not 1, so that a text which multiplies by the stack can be told from one
    // which speaks of a single piece.
    static Item sample(int tid, std::int64_t expTime = 0) {
        return PropsVo::createByData({.itemTid = tid, .cnt = 3, .expTime = expTime});
    }
    // The rolled attributes are the first three rows of the lucky table at their first value, so
    // two swords made here carry the same rolls and differ by their tid. The loop runs on past the
    // third row without adding more.
    static Item sword(int id, int tid) {
        ItemRecord record{.id = id, .tid = tid, .count = 1};
        for (const LuckyAttrRow& lucky : ConfigManager::getPlayerEquipLuckyAttrData()) {
            if (record.attr_list.size() < 3) record.attr_list.push_back({lucky.id, lucky.type, lucky.value.at(0)});
        }
        return PropsVo::fromServer(record);
    }
    static std::vector<RewardRecord> rewards(int count) {
        std::vector<RewardRecord> list;
        // The tids go round six swords, 26010001 to 26010006, so the seventh reward is the first
        // sword again. A count of 0 gives an empty list.
        for (int i = 0; i < count; ++i) list.push_back({.tid = 26010001 + i % 6, .num = 1});
        return list;
    }
};

TEST_F(ItemTips, EachKindOfItemGetsItsTipAndATouchOutsideClosesIt) {
    const std::pair<int, const char*> routes[]{{STONE, "TipItemView"},
                                               {1040003, "TipItemView"},
                                               {1040001, "TipLvUpPropView"},
                                               {1050001, "TipLvUpPropView"},
                                               {26010005, "TipEquipView"},
                                               {10010004, "TipEquipView"},
                                               {35010002, "TipEquipView"},
                                               {30010001, "TipDressView"},
                                               {2260001, "TipDressView"},
                                               // The heart is a material, whose row gives the plain tip with its ways
                                               // to get; its own tip is for the windows that show it as an award.
                                               {PetConst::PET_DAN_NEED_ITEM_ID, "TipItemView"}};
    for (const auto& [tid, tip] : routes) {
        SCOPED_TRACE(tid);
        service().showTipsByItemType(sample(tid));
        advance(300ms);
        EXPECT_TRUE(game().ui().isOpened(tip));
        if (isOpen<TipDressView>()) inspect<TipDressView>(std::to_string(tid));
        if (isOpen<TipHudView>()) inspect<TipHudView>(std::to_string(tid));
        // The orange sword rolled nothing: no heading stands over an empty part.
        if (tid == 26010005) {
            EXPECT_FALSE(showsText(lang(text::RandomAttributesTitle)));
        }
        // The touch lands at the left edge, beside the tip. Both the tip and the TipHudView around
        // it have to go, or the next round of the loop would start with the old frame still open.
        tap({20, 360});
        advance(100ms);
        EXPECT_FALSE(game().ui().isOpened(tip));
        EXPECT_FALSE(isOpen<TipHudView>());
    }
}

TEST_F(ItemTips, ATipShownAgainByTheClosingTouchStays) {
    service().showItemTips(sample(STONE));
    // The close and the new tip fall in the same frame, with no time passing between them. A close
    // that finishes later must not take the second tip with it; its text, 3 copper for a stack of
    // three, shows that it is still there.
    view<TipHudView>().doPropClose();
    service().showItemTips(sample(10012));
    advance(100ms);
    EXPECT_TRUE(showsText("可获得3铜钱"));
}

// A pill or a purse says what each one gives, as using it does, however many there are: its description is no sum
// that the stack's count would fill.
TEST_F(ItemTips, APillOrAPurseSaysWhatEachOneGives) {
    for (const int tid : {1040003, 1060005}) {
        SCOPED_TRACE(tid);
        service().showItemTips(sample(tid));
        advance(100ms);
        // The expected figure is the table's amount for one piece. The stack holds three, so a
        // description that summed it up would show three times as much and fail.
        const auto each = ConfigManager::getItemData(tid)->effect_param.at(0);
        EXPECT_THAT(textOf("labDescription"), testing::HasSubstr(fmt::format("获得{}", each)));
        view<TipHudView>().doPropClose();
    }
}

TEST_F(ItemTips, ATimeLimitIsADurationOrCountsDown) {
    // A time near the server's clock is a moment at which the item ends, so the label counts down
    // to it: 2 s at first, and expired once 3 s have gone by.
    service().showItemTips(sample(STONE, GameData::get().getServerTime() + 2));
    EXPECT_EQ(textOf("labTime"), "限时：0时0分2秒");
    advance(3s);
    EXPECT_EQ(textOf("labTime"), "已过期");
    // A small number is a span of seconds, not a moment. Exactly 86400 stays 24小时 and does not
    // turn into a day, while 90060 = 86400 + 3600 + 60 is split into a day, an hour and a minute.
    // The 2 s of waiting show that such a label does not run down.
    for (const auto& [seconds, shown] : {std::pair(86400, "24小时"), std::pair(90060, "1天1小时1分钟")}) {
        service().showItemTips(sample(STONE, seconds));
        advance(2s);
        EXPECT_EQ(textOf("labTime"), std::string("限时使用时间:") + shown);
    }
}

TEST_F(ItemTips, AComparisonMarksTheChangeAndAWornPieceCanBeTakenOff) {
    // Both swords get the same rolled attributes from sword(), so the change shown comes from the
    // pieces themselves.
    const Item worn = sword(1, 26010004);
    const Item better = sword(2, 26010006);
    service().showPlayerEquipCompair(worn, better);
    inspect<TipHudView>("comparison");
    EXPECT_EQ(textOf("labChange"), std::to_string(better->getFight() - worn->getFight()));
    service().closeAllTips();

    // The bag's data comes first, giving it 100 places before the worn piece is asked to come off.
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 100});
    service().showPlayerEquipTips(worn, true);
    inspect<TipHudView>("worn");
    click("btnRight");
    EXPECT_EQ(lastSent<CS_OFF_EQUIP>(), CS_OFF_EQUIP{1});
    EXPECT_FALSE(isOpen<TipEquipView>());
}

TEST_F(ItemTips, ARowOfRewardsIsAsWideAsItsCellsAndStandsCentred) {
    struct Case {
        int count;
        float width;
        float height;
    };
    // The centre is taken from a full row of four, 640 wide, and the narrower rows below have to
    // keep to it.
    service().showGetGiftResult(rewards(4));
    const float centre = widget<zel::Widget>("gridItems").getScreenCenter().x;
    // A cell takes 160 of the width: three make 480, four make 640, and beyond four the width
    // stays while the height goes from 183 to 248. It stops there: five rewards in two rows and
    // eleven in three get the same window, and the rest is scrolled to. The same window is
    // refilled from case to case, so it has to shrink as well as grow.
    for (const auto [count, width, height] :
         {Case{11, 640, 248}, Case{5, 640, 248}, Case{4, 640, 183}, Case{3, 480, 183}, Case{1, 160, 183}}) {
        service().showGetGiftResult(rewards(count));
        advance(100ms);
        auto& list = widget<zel::Widget>("gridItems");
        EXPECT_EQ(list.getWidth(), width) << count;
        EXPECT_EQ(list.getHeight(), height) << count;
        EXPECT_EQ(list.getScreenCenter().x, centre) << count;
    }
    // The cells come in over time, so the single one is measured after 2 s, when it has taken its
    // place.
    advance(2s);
    EXPECT_EQ(widget<zel::Widget>("gridItems/0").getScreenCenter().x, centre);
    inspect<GetItemView>("one");
}

TEST_F(ItemTips, RewardsComeBestFirstInTheSharedPassesAndAHugeListInTime) {
    // Four of the six swords, named apart; the colours are the rewards' own.
    const auto named = [](int tid) { return ConfigManager::getItemData(tid)->name; };
    service().showGetGiftResult({{.tid = 26010001, .num = 1, .color = 4},
                                 {.tid = 26010002, .num = 1, .color = 1},
                                 {.tid = 26010003, .num = 1, .color = 4},
                                 {.tid = 26010004, .num = 1, .color = 1}});
    advance(1s);
    std::vector<std::string> shown;
    for (int cell = 0; cell < 4; ++cell) shown.push_back(textOf(fmt::format("gridItems/{}/labName", cell)));
    // Colour 4 comes before colour 1, but equals do not simply keep the order they came in:
    // 26010001 stays ahead of 26010003, while 26010004 overtakes 26010002. A plain stable sort by
    // colour would put 26010002 third and fail here.
    EXPECT_THAT(shown, testing::ElementsAre(named(26010001), named(26010003), named(26010004), named(26010002)));

    // What no window ever gets from a sound server, and would have held the client for hours.
    std::vector<RewardRecord> flood = rewards(200'000);
    // The best reward is the very last of the 200,000, so cutting the list to a few before sorting
    // would lose it. Its index 199,999 leaves 1 over six, which makes it 26010002, a sword with
    // another name than the one the list starts with.
    flood.back().color = 5;
    // Warnings gathered so far are thrown away, so that the one counted at the end belongs to the
    // flood.
    takeWarnings();
    service().showGetGiftResult(flood);
    advance(1s);
    EXPECT_EQ(textOf("gridItems/0/labName"), named(flood.back().tid));
    EXPECT_EQ(takeWarnings().size(), 1U);
}

TEST_F(ItemTips, TheRewardListReportsItsClosingOnce) {
    int closings = 0;
    Owner caller;
    // The callback is registered on the first list alone. The shorter lists shown later reuse the
    // open window, and none of those refills may count as a closing.
    service().showDCSortGiftResult(rewards(11), "打开礼包获得")->registerCloseCallback({caller, [&closings] {
                                                                                            ++closings;
                                                                                        }});
    advance(2s);
    inspect<GetItemView>("many");
    EXPECT_EQ(widget<zel::Widget>("gridItems").getWidth(), 640);
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("gridItems")))
        << "scrolled to its last two rows, the first of them is cut at its top";
    service().showGetGiftResult(rewards(3));
    advance(1s);
    inspect<GetItemView>("few");
    // The touch outside and the next list follow each other without a frame between them, and then
    // the window is closed outright. Over this whole sequence the caller must hear of one closing,
    // not one for each attempt.
    tap({20, 360});
    service().showGetGiftResult(rewards(1));
    close<GetItemView>();
    EXPECT_EQ(closings, 1);
}

TEST_F(ItemTips, ABountyRewardResumesTheTaskFromLevelSeventy) {
    Heard<Event::AutoDoBountyTask> resumed;
    const Item reward = sample(STONE);
    reward->source = BagDefine::SourceType::REWARD_TASK;
    // At 69 the window is still open after 3.2 s and no event is sent; at 70 the same reward
    // closes by itself after its 3 s and resumes the task. The window left over from 69 is the one
    // that 70 refills, so the countdown has to start on an open window too.
    for (const int level : {69, 70}) {
        MainPlayData::get().level = level;
        service().showPropsList({reward});
        advance(3200ms);
        EXPECT_EQ(isOpen<GetItemView>(), level == 69);
    }
    EXPECT_EQ(resumed.size(), 1U);
}

TEST_F(ItemTips, ABountyRewardThatComesWhileTheLastCountsCountsItsSecondsAfresh) {
    const Item reward = sample(STONE);
    reward->source = BagDefine::SourceType::REWARD_TASK;
    MainPlayData::get().level = 70;
    service().showPropsList({reward});
    EXPECT_EQ(textOf("labHint"), "3秒后自动继续");
    advance(2s);
    EXPECT_EQ(textOf("labHint"), "1秒后自动继续");
    // The second reward comes with 1 s left. Had the first countdown gone on beside the new one,
    // it would have closed the window a second from here, and the check that it is still open
    // after 2 s would fail.
    service().showPropsList({reward});
    EXPECT_EQ(textOf("labHint"), "3秒后自动继续");
    advance(2s);
    EXPECT_EQ(textOf("labHint"), "1秒后自动继续");
    EXPECT_TRUE(isOpen<GetItemView>());
    // This makes 3.2 s since the second reward and 5.2 s since the first: the window closes by the
    // later count.
    advance(1200ms);
    EXPECT_FALSE(isOpen<GetItemView>());
}

TEST_F(ItemTips, AWeaponLevelBeyondTheTableShowsTheTopTier) {
    service().showGetWeaponByLevel(18);
    inspect<TipWeaponView>();
    EXPECT_EQ(textOf("labTier"), "六\n阶");
    EXPECT_TRUE(isVisible("attr4"));
    // Level 0 is shown in the window that level 18 has just filled, so attr4 has to be hidden
    // again and not merely left out.
    service().showGetWeaponByLevel(0);
    EXPECT_FALSE(isVisible("attr4"));
}

// Apart from the dialog's level there is no expectation written out here: the windows are handed
// to inspect one at a time, each closed before the next opens so that none is judged with another
// on top of it.
TEST_F(ItemTips, PreviewsAndDialogsFitTheScreen) {
    // A field dungeon's award as its trace panel at the left previews it.
    const std::vector<RewardRecord> award{
        {.tid = 10012, .num = 5000}, {.tid = 2010001, .num = 2}, {.tid = STONE, .num = 3}, {.tid = 26010003, .num = 1}};
    service().showGiftPreview(award, {.point = {{150, 300}}, .helpTextId = 540001});
    inspect<TipGiftPreview>();
    close<TipGiftPreview>();
    // Opened at the screen's corner, with every reward taken, it still fits.
    service().showGiftPreview(rewards(6), {.point = {{1200, 650}}, .isGot = true, .helpTextId = 540001});
    inspect<TipGiftPreview>("at the corner");
    close<TipGiftPreview>();
    service().showBossTipView(540001);
    inspect<TipBossDetail>();
    close<TipBossDetail>();
    // The dialog without a pill comes when the player reaches its level: the HUD shows that level, as the server's
    // record of it alone would, without the level-up's own banners and notices.
    recordLevel(TipDialogUseLvUpPropView::ADVERTISED_LEVEL);
    service().showUseLvUpPropDialog({});
    EXPECT_EQ(textOf("labFrom"), textOf("playerlv_num")) << "the dialog starts from the level that the HUD shows";
    inspect<TipDialogUseLvUpPropView>();
    close<TipDialogUseLvUpPropView>();
    service().showGoldNoEnough();
    inspect<TipGoldNoEnoughView>();
}

TEST_F(ItemTips, GainPopupsOfAFamilyPushEachOtherUpAndEnd) {
    // The popup is looked up by name at every call, since a pointer kept from before would outlive
    // a popup that has ended.
    const auto popup = [](const char* name) { return game().scene().uiEffectLayer->getDirectChild(name); };
    service().fettersUpgradeTips(120, 340);
    // The medal's popup belongs to another family. It comes between the two fetters popups and
    // takes no number from them, which is why the later one is fettersBreakTips2 and not 3.
    service().petMedalUpStarLvTips({10, 20, 30}, 2);
    advance(500ms);
    service().fettersBreakTips(5, 6);
    advance(500ms);
    // The first popup is 1 s old and has been pushed to a height of 580 by the one that came 0.5 s
    // after it.
    EXPECT_NEAR(popup("fettersUpgradeTips1")->getPositionY(), 580, 0.5);
    advance(1400ms);
    // At 2.4 s the first popup has ended, while the second, 1.9 s old, is still shown: each lives
    // by its own clock, and the end of one does not clear its family.
    EXPECT_FALSE(popup("fettersUpgradeTips1"));
    EXPECT_TRUE(popup("fettersBreakTips2"));
}

TEST_F(ItemTips, AGainPopupAnchoredFarRightStaysOnTheScreen) {
    // The anchor's x of 5000 lies far beyond the layer's right edge, so the popup must be drawn
    // back in before it shows.
    service().showFightChangeByGodPetDev(5000, 600, 0);
    advance(600ms);
    const auto popup = game().scene().uiEffectLayer->getDirectChild("godPetActiveTips1");
    ASSERT_TRUE(popup);
    const auto& rows = popup->getDirectChild("content")->getWidgets();
    // With no rows the loops below would check nothing and pass, so an empty popup is stopped
    // here.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        for (const auto& part : row->getWidgets()) {
            const engine::Rect shown = part->getDerivedRect();
            EXPECT_LE(shown.x + shown.width, game().scene().uiEffectLayer->getWidth()) << part->getName();
        }
    }
}

TEST_F(ItemTips, TakingOffAPieceThatNoPetWearsSendsNothing) {
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 100});
    // The tip is told that the piece is worn, though no pet has it on. The button must find no
    // wearer, send no request to take it off, and still close the tip.
    service().showPetEquipTips(PropsVo::fromServer({.id = 7, .tid = 10010004, .count = 1}), true);
    click("btnRight");
    EXPECT_TRUE(sent<CS_GET_OFF_EQUIP>().empty());
    EXPECT_FALSE(isOpen<TipEquipView>());
}

TEST_F(ItemTips, ATalentShowsItsLevelAndTellsItsClosingHoweverItCloses) {
    Heard<Event::SkillTipClose> closings;
    service().showPetTalent(std::make_shared<PetSkillVo>(3103, 1));
    inspect<TipHudView>("talent");
    EXPECT_TRUE(textOf("labLevel").starts_with("1级"));

    // The merge window clears its selection on it, and a touch outside is how the player closes the tip.
    tap({20, 360});
    advance(100ms);
    EXPECT_FALSE(game().ui().isOpened("TipSkillView"));
    EXPECT_EQ(closings.size(), 1);
    service().showPetTalent(std::make_shared<PetSkillVo>(3103, 1));
    // The second closing comes from the controller and not from a touch, and is counted without
    // any time passing: the event has to be sent during the call itself.
    service().closeAllTips();
    EXPECT_EQ(closings.size(), 2);
}

// A list of ways longer than the tip has room for ends on its last whole way, with the rest a scroll away.
// Experience and copper, the prizes of every chapter and task, say where they are won rather than that they are won
// nowhere; copper names the ways that the currency bar names for it.
TEST_F(ItemTips, ExperienceAndCopperNameWhereTheyAreWonAndLeadThere) {
    // Reads the captions of the list's buttons from top to bottom, so the comparisons below check
    // the order of the ways as well as their names.
    const auto waysShown = [this] {
        std::vector<std::string> names;
        for (const auto& way : widget<zel::ListView>("listWays").getItems())
            names.push_back(WidgetSearch::textOf(*way->getChild("btnWay")));
        return names;
    };
    service().showTipsByItemType(PropsVo::createByData({.itemTid = 10012, .cnt = 5000}));
    advance(100ms);
    inspect<TipItemView>("copper");
    std::vector<std::string> barWays;
    for (const CurrencyWay& way : TopCurrencyConst::GetWay(TipDefine::GoldType::UnFullSilver))
        barWays.push_back(way.name);
    EXPECT_EQ(waysShown(), barWays);

    // The copper tip is still open when experience is shown, so the three ways expected below also
    // prove that copper's were cleared away.
    service().showTipsByItemType(PropsVo::createByData({.itemTid = 10006, .cnt = 5000}));
    advance(100ms);
    inspect<TipItemView>("experience");
    EXPECT_FALSE(isVisible("labNoWay"));
    EXPECT_EQ(waysShown(), (std::vector<std::string>{"经验副本", "日常任务", "野外挂机"}));
    // The first way leads to the experience dungeon: its window opens and the tip gets out of its
    // way.
    click("listWays/0/btnWay");
    step();
    EXPECT_TRUE(isOpen<DupView>());
    EXPECT_FALSE(isOpen<TipItemView>());
}

// The other currencies the world pays name where: gold is bought, and the rest are won where the currency bar says
// and wherever else the world pays them (the territory war a guild's contribution, the companions' own dungeon their
// experience).
TEST_F(ItemTips, EachCurrencyNamesTheWaysTheCurrencyBarGivesIt) {
    using TipDefine::GoldType;
    const auto waysShown = [this] {
        std::vector<std::string> names;
        for (const auto& way : widget<zel::ListView>("listWays").getItems())
            names.push_back(WidgetSearch::textOf(*way->getChild("btnWay")));
        return names;
    };
    namespace Currency = BagDefine::VirtualItem;
    // What a currency should name: the bar's ways for its kind, followed by any that the bar does
    // not list. The companions' experience has no kind on the bar, so its whole expectation lies
    // in besidesTheBar.
    struct Paid {
        int tid;
        std::optional<GoldType> kind;
        std::vector<std::string> besidesTheBar;
    };
    constexpr int PET_EXP = 10028;
    for (const auto& [tid, kind, besidesTheBar] :
         {Paid{Currency::BindGold, GoldType::UnFullBindGold, {}}, Paid{Currency::Fame, GoldType::Fame, {}},
          Paid{Currency::Honor, GoldType::Honor, {}}, Paid{Currency::GuildDonate, GoldType::GuildDonate, {"领地战"}},
          Paid{Currency::Essence, GoldType::Essence, {}}, Paid{PET_EXP, std::nullopt, {"美人闯关"}}}) {
        service().showTipsByItemType(PropsVo::createByData({.itemTid = tid, .cnt = 100}));
        advance(100ms);
        std::vector<std::string> ways;
        if (kind) {
            for (const CurrencyWay& way : TopCurrencyConst::GetWay(*kind)) ways.push_back(way.name);
        }
        // The extra ways go after the bar's, and the comparison is by order, so for the guild's
        // contribution 领地战 has to stand last.
        ways.insert(ways.end(), besidesTheBar.begin(), besidesTheBar.end());
        EXPECT_FALSE(isVisible("labNoWay")) << tid;
        EXPECT_EQ(waysShown(), ways) << tid;
        if (tid == Currency::GuildDonate) inspect<TipItemView>("guild contribution");
        service().closeAllTips();
    }
    // Gold stands apart from the loop because its one way is written out here, and because
    // clicking it must lead on to the charge window.
    service().showTipsByItemType(PropsVo::createByData({.itemTid = Currency::Gold, .cnt = 100}));
    advance(100ms);
    inspect<TipItemView>("gold");
    EXPECT_EQ(waysShown(), std::vector<std::string>{"充值"});
    click("listWays/0/btnWay");
    step();
    EXPECT_TRUE(game().ui().isOpened("ChargeView"));
}

TEST_F(ItemTips, ALongListOfWaysEndsOnAWholeWay) {
    const std::vector<std::string> names{"美人探险", "帮派挖宝", "元宝商城", "绑元商城", "野外挂机",
                                         "日常任务", "悬赏任务", "帮派任务", "竞技场"};
    std::vector<CurrencyWay> ways;
    for (const std::string& name : names) ways.push_back({.name = name});
    TipController::get().showHowToBeRich(TipDefine::GoldType::UnFullBindGold, std::move(ways), {640, 360});
    step();
    const engine::Rect list = widget("listWays").getDerivedRect();
    int whole = 0;
    for (const auto& row : widget<zel::ListView>("listWays").getItems()) {
        const engine::Rect frame = row->getDerivedRect();
        // Rows scrolled wholly out of sight are passed over. Of those in sight the lower edge is
        // checked, as y is the bottom of a rectangle, with 1 allowed for rounding.
        if (!frame.intersects(list)) continue;
        EXPECT_GE(frame.y, list.y - 1) << "a way is cut at the list's end";
        ++whole;
    }
    // Both bounds guard the case itself: no row in sight would mean that nothing was checked, and
    // all nine in sight would mean that the list was too short to be cut anywhere.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, std::ssize(names)) << "all the ways fit; none is cut";
    inspect<TipHowToBeRich>("many ways");
}
