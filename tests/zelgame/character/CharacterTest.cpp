/*
 * Drives the character window and the views around it: attributes, companions, skills, titles,
 * dresses, fame, renaming, change of sex and the treasure. A test feeds server messages, opens a
 * page or view, taps widgets by path and compares the texts shown and the requests sent. The
 * server's answers are fed in by hand as well, so a request has no effect until the test delivers
 * one. Several tests tap twice to show that a second request is held back, either until the answer
 * comes or because the means have run out.
 */
#include <fmt/format.h>

#include "core/GameConsts.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SkillProtocol.h"
#include "protocol/TrumpProtocol.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/changeSex/view/ChangeSexView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/FameRecord.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/character/view/DressStrenView.h"
#include "zelgame/character/view/EquipTearDownView.h"
#include "zelgame/character/view/FameViews.h"
#include "zelgame/character/view/PlayerRenameView.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/trump/view/TrumpView.h"

namespace Page = CharacterDefine::ViewIndex;

class CharacterWindow : public InGame {
protected:
    CharacterWindow() {
        player.gold = 1280;
        player.copper = 356'000;
        // A thirtieth-level fighter's lesser attributes, so that the attribute page reads as a player's own.
        player.hit = 320;
        player.evade = 180;
        player.critical = 150;
        player.tenacity = 120;
        player.deepen_damage = 300;
        player.reduce_damage = 200;
        player.fire_ack = 60;
        player.ice_def = 40;
    }

    // Fills one bag with exactly these items; an empty list empties it, which the change of sex
    // relies on to take the pill away. Kind 1 is what the player carries, kind 3 what is worn. Ids
    // are built from kind and position, so the first worn piece is 301 and cannot clash with the
    // carried 101 as long as a bag stays below 100 items.
    void hold(const std::vector<int>& tids, int kind = 1) {
        SC_BAG_DATA bag{.bag_kind = kind, .capacity = 100};
        for (int pos = 1; const int tid : tids) {
            bag.items.push_back({.id = kind * 100 + pos, .tid = tid, .count = 1, .pos = pos, .is_bind = 1});
            ++pos;
        }
        receive(bag);
    }

    void openPage(int tab) {
        CharacterController::get().openSubView(tab);
        advance(1s);
    }
};

TEST_F(CharacterWindow, EveryTabOpensAndABetterPieceIsWorn) {
    using namespace AttributeConsts;
    // Both companions share these attributes; the 8800 is the figure read back from the fight
    // label below.
    const std::vector<AttrUpdateEntry> strength{
        {UPDATE_ATTACK, 1860}, {UPDATE_DEFENSE, 920}, {UPDATE_MAX_HP, 24600}, {UPDATE_HIT, 310}, {PET_FIGHT, 8800}};
    receive(SC_PET_LIST{{{.id = "p1",
                          .tid = 105,
                          .name = "霜华",
                          .level = 32,
                          .star = 5,
                          .state = PetConst::PetState::Fight,
                          .dress = 4140,
                          .intimacy = 4200,
                          .attr_list = strength},
                         {.id = "p2",
                          .tid = 101,
                          .name = "青鸾",
                          .level = 28,
                          .star = 2,
                          .state = PetConst::PetState::Combine,
                          .dress = 4100,
                          .combi_pos = 1,
                          .intimacy = 3500,
                          .attr_list = strength}}});
    // The worn sword stands between the two carried ones: 26010001 is worse and 26010003 better,
    // so there is a piece worth wearing.
    hold({26010002}, 3);
    hold({26010001, 26010003});
    openPage(Page::Nature);
    inspect<CharacterView>("attributes");
    // slotFight holds p1, the companion in the fight; slot1 holds p2, which was fitted at position
    // 1.
    click("slotFight");
    inspect<CharacterView>("pet");
    // The companions go by the game's word for them, not by the game's name.
    EXPECT_EQ(textOf("labTitle"), "出战美人属性");
    EXPECT_EQ(textOf("fight"), "美人战斗力 8800");
    click("slot1");
    inspect<CharacterView>("fitted");
    CharacterController::get().openNatureView(1);
    step();
    inspect<CharacterView>("pieces");
    click("pieces/0/btnWare");
    EXPECT_EQ(sent<CS_ON_EQUIP>().size(), 1U);
    for (const char* tab : {"tab2", "tab3", "tab4", "tab5"}) click(tab);
}

// A locked fit slot reads its unlock rule as the game words it; a tap on it says the level.
TEST_F(CharacterWindow, ALockedFitSlotReadsItsUnlockRule) {
    openPage(Page::Nature);
    EXPECT_EQ(textOf("slot5/petName"), "角色60级开启");
    EXPECT_EQ(textOf("slot6/petName"), "80级或技能达标");
    click("slot5");
    advance(300ms);
    EXPECT_TRUE(showsText("60级开启"));
    // The tap's message has to be gone before the page is inspected, or it would lie over it.
    letMessagesPass();
    inspect<CharacterView>("lockedSlots");
}

TEST_F(CharacterWindow, TheWindowShowsGoldAndCopperAndWhereToEarnCopper) {
    openPage(Page::Skill);
    EXPECT_EQ(textOf("labGold_1"), "1280");
    EXPECT_EQ(textOf("labGold_2"), "356000");
    // The update carries the new total, not a difference: 356000 becomes 1000.
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_COPPER, 1000}}});
    step();
    EXPECT_EQ(textOf("labGold_2"), "1000");
    click("btn_addgold_2");
    EXPECT_TRUE(isVisible("listWays"));
}

TEST_F(CharacterWindow, ABatchWithHpStillRefreshesAndKeepsTheSubTab) {
    openPage(Page::Nature);
    click("scTabElement");
    // Health and an attribute arrive in one message. The page has to refresh for the attribute
    // although health comes with it, and it must stay on the element sub-tab chosen before, where
    // the new value is looked for.
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_HP, 5}, {AttributeConsts::ICE_ACK, 98765}}});
    advance(1s);
    EXPECT_TRUE(showsText("98765"));
}

TEST_F(CharacterWindow, RaisingAllSkillsCountsTheCopperAtTheClick) {
    MainPlayData::get().copper = 5000;
    receive(SC_PLAYER_SKILL_LIST{{{.id = 1, .level = 3}, {.id = 5, .level = 2}}});
    openPage(Page::Skill);
    // Spent elsewhere while the page stayed as it was.
    MainPlayData::get().copper = 100;
    click("button2");
    EXPECT_TRUE(sent<CS_SKILL_UP_ALL>().empty());
    EXPECT_TRUE(isVisible("listWays"));
    inspect("TipHowToBeRich", "copper");
}

TEST_F(CharacterWindow, RaisingAllSkillsSkipsWhatIsTooDear) {
    MainPlayData::get().copper = 5000;
    receive(SC_PLAYER_SKILL_LIST{{{.id = 1, .level = 3}, {.id = 5, .level = 2}, {.id = 6, .level = 2}}});
    openPage(Page::Skill);
    inspect<CharacterView>("skills");
    // The total of 4000 fits into the 5000 held. A skill whose raise would go beyond that is left
    // out of the sum and does not block the others.
    EXPECT_EQ(textOf("cost2"), "4000");
    click("button2");
    // The second tap comes before the server's answer and must not send another request.
    click("button2");
    EXPECT_EQ(sent<CS_SKILL_UP_ALL>().size(), 1U);
    // The answer names skill 5 alone, which is the second entry on the page.
    receive(SC_PLAYER_SKILL_UPDATE_ALL{{{.id = 5, .level = 3}}});
    EXPECT_EQ(textOf("skill2/level"), "3");
}

TEST_F(CharacterWindow, WearingATitleOfAFoldedSuitSaysSo) {
    receive(SC_PLAYER_TITLE_INFO{.titles = {{1, 0}, {2, GameData::get().getServerTime() + 200000}, {777, 0}}});
    // 777 is not in the table and is dropped. The owned titles 2 and 1 come first, and 3, which
    // the player lacks, follows them.
    EXPECT_EQ(CharacterController::getModel().getShownTitles(1), (std::vector{2, 1, 3}));
    openPage(Page::Title);
    click("title1");
    inspect<CharacterView>("titles");
    // This folds the suit that holds the chosen title. The choice must survive the folding, so the
    // request below still names title 2.
    click("type1");
    click("button2");
    EXPECT_EQ(lastSent<CS_PLAYER_USE_TITLE>().title_id, 2);
    receive(SC_PLAYER_USE_TITLE{2});
    advance(300ms);
    EXPECT_TRUE(showsText("称号佩戴成功"));
}

TEST_F(CharacterWindow, ATitleForATimeCountsDownFromAListThatComesWhileThePageShowsAndHidesASecondAfterZero) {
    openPage(Page::Title);
    // The list comes after the page was opened, so the page has to take it up and start the
    // countdown by itself.
    receive(SC_PLAYER_TITLE_INFO{.titles = {{2, GameData::get().getServerTime() + 2}}});
    click("title1");
    EXPECT_EQ(textOf("time"), "剩余时间：0时0分2秒");
    advance(2s);
    EXPECT_EQ(textOf("time"), "剩余时间：0时0分0秒");
    advance(1s);
    EXPECT_FALSE(isVisible("time"));
}

TEST_F(CharacterWindow, ADressIsStrengthenedOnlyWithItsMaterial) {
    // The two that the dress function's opening gives, and one bought since.
    const auto ownedWith = [](int step) {
        return SC_DRESS_LIST{.dresses = {{.dress_id = GameConsts::SEX_MAN_DEFAULT_DRESS, .strength_lv = 1},
                                         {.dress_id = GuideDefine::NewDressIdMan, .strength_lv = 1},
                                         {.dress_id = 11000, .strength_lv = step}}};
    };
    receive(ownedWith(2));
    // One piece of the material, and the bag is not sent again after the first raise.
    hold({21010001});
    openPage(Page::Dress);
    // Rows count from 0, so this is the third dress, 11000.
    click("lvDress/2");
    inspect<CharacterView>("dress");
    click("btnStrength");
    receive(ownedWith(3));
    receive(SC_DRESS_STREN{11000});
    inspect<DressStrenView>();
    close<DressStrenView>();
    // At step 3 the single piece still in the bag no longer does. The tap sends nothing, so the
    // count stays at the one request from step 2, and the way to get the material is offered.
    click("btnStrength");
    EXPECT_EQ(sent<CS_DRESS_STREN>().size(), 1U);
    EXPECT_TRUE(isVisible("btnWayToGet1"));
}

// The default dress and the starter dress, which every character owns, have no item of their own to raise them.
TEST_F(CharacterWindow, TheFirstDressesOfEitherSexAreStrengthenedWithAMaterialNotAnotherDress) {
    for (const auto& [sex, dress] : {std::pair{GameConsts::SEX_MAN, GameConsts::SEX_MAN_DEFAULT_DRESS},
                                     std::pair{GameConsts::SEX_WOMAN, GameConsts::SEX_WOMAN_DEFAULT_DRESS},
                                     std::pair{GameConsts::SEX_MAN, GuideDefine::NewDressIdMan},
                                     std::pair{GameConsts::SEX_WOMAN, GuideDefine::NewDressIDWoman}}) {
        SCOPED_TRACE(dress);
        MainPlayData::get().sex = sex;
        const auto cost = CharacterController::getModel().getDressNeedItemNum(dress);
        // An assertion that stops the test, because the next line dereferences the optional.
        ASSERT_TRUE(cost.itemTid);
        EXPECT_EQ(ItemTemplate(*cost.itemTid).getItemkind(), "材料");
    }
}

TEST_F(CharacterWindow, TheNextAccountHasNoneOfTheSoulNorTheLastChangeOfSex) {
    receive(SC_SOUL_DATA{.step = 1000, .stars = 1, .pet_attrs = {{201, 9}}});
    receive(SC_CHANGE_SEX{.time = GameData::get().getServerTime() - 100});
    // The same running game goes back to the login and enters again, so whatever the models keep
    // must be cleared on the way. A change of sex 100 seconds ago would otherwise still leave most
    // of its cooldown.
    game().doBackLogin();
    enterGame();
    EXPECT_EQ(CharacterController::getModel().getValueByPetAttrType(201), 0);
    EXPECT_EQ(ChangeSexController::getModel().getRemainderTime(), 0);
}

TEST_F(CharacterWindow, UnknownAndOutOfRangeRecordsAreLeftOutOrBounded) {
    CharacterModel& model = CharacterController::getModel();
    // 99999 is not in the table and leaves no record, while the strength of 12 for a known dress
    // is cut to the highest step. At that step there is nothing left to raise, so no material is
    // named.
    receive(SC_DRESS_LIST{.dresses = {{.dress_id = 99999}, {.dress_id = 11000, .strength_lv = 12}}});
    EXPECT_FALSE(model.getDressLimitTimeByTid(99999));
    EXPECT_EQ(model.getDressStep(11000), CharacterDefine::DRESS_MAX_STEP);
    EXPECT_FALSE(model.getDressNeedItemNum(11000).itemTid);
    // Stars beyond the maximum are bounded in the same way as the dress step.
    receive(SC_SOUL_DATA{.step = 1001, .stars = 14});
    EXPECT_EQ(model.getCurSoulStarNum(), CharacterDefine::SoulMaxStarNum);
    // A title missing from the table must not add to the count of its type either.
    receive(SC_PLAYER_TITLE_INFO{.titles = {{4040, 0}}});
    EXPECT_FALSE(model.getTitleLimitTimeByTid(4040));
    EXPECT_EQ(model.getTitleCountByType(1), 0);
}

TEST_F(CharacterWindow, OnlyWorsePiecesAreChosenForDecomposing) {
    // A fine set worn, and a bag of what the field dropped since: a coarse sword, fine pieces like the worn ones,
    // and three better.
    hold({26010002, 26020002, 26030002, 26040002, 26050002, 26060002, 26070002, 26080002}, 3);
    // Pieces equal to the worn ones are chosen too, not just worse ones. Kept are 26010003,
    // 26040004 and 26070004, which are better than what is worn in their places. The total is 5 +
    // 5 * 10 = 55.
    hold({26010001, 26010003, 26020002, 26030002, 26050002, 26060002, 26080002, 26040004, 26070004});
    open<EquipTearDownView>();
    inspect<EquipTearDownView>();
    EXPECT_EQ(textOf("labTotal"), "+55") << "the coarse sword's 5 and the five fine pieces' 10 each";
    click("btnTearDown");
    EXPECT_EQ(sent<CS_EQUIP_RESOLVE>().size(), 1U);
}

TEST_F(CharacterWindow, ARenameNeedsAName) {
    hold({PlayerRenameView::ChangeNameTid});
    open<PlayerRenameView>();
    inspect<PlayerRenameView>();
    // The first tap comes with the field still empty.
    click("btn_ok");
    // Neither spaces nor the invisible marks make a name that shows.
    for (const char* blanks : {" \u3000", "\uFEFF\u200B"}) {
        type("edContent", blanks);
        click("btn_ok");
    }
    EXPECT_TRUE(sent<CS_PLAYER_RENAME>().empty());
    type("edContent", "云中客");
    click("btn_ok");
    click("btn_ok");
    EXPECT_EQ(sent<CS_PLAYER_RENAME>().size(), 1U) << "one name waits for its answer";
    EXPECT_EQ(lastSent<CS_PLAYER_RENAME>().name, "云中客");
    // Here a result of 1 is a refusal, unlike the answer to a change of sex, where 1 is the
    // success.
    receive(SC_PLAYER_RENAME_RESULT{.result = 1});
    // Seven characters are typed and six are sent. The limit counts characters, not bytes, since
    // each of these takes three bytes in UTF-8.
    type("edContent", "云中客云中客云");
    click("btn_ok");
    EXPECT_EQ(sent<CS_PLAYER_RENAME>().size(), 2U) << "a name refused frees the button";
    EXPECT_EQ(lastSent<CS_PLAYER_RENAME>().name, "云中客云中客") << "no longer than a name may be";
}

TEST_F(CharacterWindow, TheFameNoticeClosesByItself) {
    const FameRecord fame = FameRecord::ofRise(2, 3);
    open<FameCheckTipsView>(fame);
    inspect<FameCheckTipsView>();
    close<FameCheckTipsView>();
    open<FameFinishTaskView>(fame);
    inspect<FameFinishTaskView>();
    // No tap is made: within these 31 seconds the notice has to go by its own timer.
    advance(31s);
    EXPECT_FALSE(isOpen<FameFinishTaskView>());

    open<FameCheckTipsView>(FameRecord::ofHeld(20));  // 至尊, the tower's last title
    EXPECT_TRUE(showsText("已达最高名望"));
    // Nothing stands above the last title, so the picture of a next one has to be hidden.
    EXPECT_FALSE(isVisible("imgNextFameTitle"));
    inspect<FameCheckTipsView>("highest");
}

// The tower's titles: a rise is told from the title before to the one won, a fall or a title the table lacks is
// not, and the title's picture beside the name shows it beside the next.
TEST_F(CharacterWindow, AFameTitleWonIsToldAndItsPictureShowsItBesideTheNext) {
    // Sends the title as an ordinary attribute update, the way the game learns of it, and gives a
    // notice a moment to open.
    const auto setFameTitle = [this](int titleId) {
        receive(SC_PLAYER_UPDATEATTR{.attrs = {{AttributeConsts::FAME_TITLE_ID, titleId}}});
        advance(0.1s);
    };
    // The first title is a rise from having none, so the notice opens.
    setFameTitle(1);
    ASSERT_TRUE(isOpen<FameFinishTaskView>());
    EXPECT_FALSE(isVisible("lblTips"));
    close<FameFinishTaskView>();
    // 999 is not in the table, and going from it to 1 is a fall, so both stay silent. The order
    // also leaves title 1 held for the rest of the test.
    for (const int unannounced : {999, 1}) {
        setFameTitle(unannounced);
        EXPECT_FALSE(isOpen<FameFinishTaskView>()) << unannounced;
    }

    openPage(Page::Nature);
    inspect<CharacterView>("fame");
    click("imgFame");
    ASSERT_TRUE(isOpen<FameCheckTipsView>());
    inspect<FameCheckTipsView>("held");
    EXPECT_TRUE(isVisible("imgNextFameTitle"));
    EXPECT_TRUE(showsText(fmt::format("提升要求：战斗力{}", FameRecord::ofHeld(1).needFight)));
    // The text above is built from the same record, so it would match with a 0 as well; this makes
    // sure that a real requirement was read.
    EXPECT_GT(FameRecord::ofHeld(1).needFight, 0);
    close<FameCheckTipsView>();
    setFameTitle(999);
    advance(1s);
    EXPECT_FALSE(isVisible("imgFame")) << "a title the table lacks";
}

TEST_F(CharacterWindow, AChangeOfSexWaitsForItsCooldown) {
    receive(SC_CHANGE_SEX{.time = GameData::get().getServerTime() - 100});
    open<ChangeSexView>();
    // The cooldown is 72 hours; 100 seconds into it, 71:58:20 remain. The seconds are left out
    // because the clock runs on while the view opens.
    EXPECT_TRUE(showsText("71:58:"));
    inspect<ChangeSexView>();
    click("btnChange");
    // During the cooldown the tap must not get as far as asking for gold.
    EXPECT_FALSE(showsText("元宝"));
}

TEST_F(CharacterWindow, ASexChangeIsPaidWithThePillOrElseWithGoldAndRestartsTheGame) {
    const struct {
        bool holdsPill;
        std::int64_t gold;
        // Empty when neither the pill nor the gold is there; the tap must then offer a recharge
        // and send nothing.
        std::optional<int> payment;
    } cases[] = {{true, 0, ChangeSexDefine::WithItem},
                 {false, ChangeSexDefine::NeedGold, ChangeSexDefine::WithGold},
                 {false, ChangeSexDefine::NeedGold - 1, std::nullopt}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.gold);
        // Sent requests pile up over the rounds. Without this the last case would find those of
        // the earlier ones.
        clearSent();
        hold(row.holdsPill ? std::vector{ChangeSexDefine::ItemTid} : std::vector<int>{});
        MainPlayData::get().gold = row.gold;
        open<ChangeSexView>();
        if (row.holdsPill) inspect<ChangeSexView>("ready");
        click("btnChange");
        EXPECT_EQ(showsText("充值"), !row.payment);
        // Confirms whichever question is up, the payment or the recharge; only the first may send
        // a change of sex.
        click("btn_sure");
        if (row.payment) {
            EXPECT_EQ(lastSent<CS_CHANGE_SEX>().pay_type, *row.payment);
        } else {
            EXPECT_TRUE(sent<CS_CHANGE_SEX>().empty());
        }
        close<ChangeSexView>();
    }
    // A result of 0 is a refusal and must leave the game running; only the 1 below asks for the
    // restart.
    receive(SC_CHANGE_SEX{.result = 0, .time = GameData::get().getServerTime()});
    EXPECT_FALSE(game().isRestartRequested());
    receive(SC_CHANGE_SEX{.result = 1, .time = GameData::get().getServerTime()});
    EXPECT_TRUE(game().isRestartRequested());
}

TEST_F(CharacterWindow, TheTreasureRisesOnlyWithEnoughExperience) {
    receive(SC_TRUMP_INFO{.level = 2, .exp = 240, .fight = 1240, .power = 120, .retrieve_ways = {2}});
    open<TrumpView>();
    inspect<TrumpView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("ways"))) << "no way cut at the panel's foot";
    click("btnLvUp");
    // After this update, which carries 3 and 40, the same tap finds too little experience, so the
    // count stays at the one request made with 240.
    receive(SC_TRUMP_EXP_UPDATE{3, 40});
    click("btnLvUp");
    EXPECT_EQ(sent<CS_TRUMP_UPGRADE>().size(), 1U);
}
