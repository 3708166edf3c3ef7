/*
 * Plays the manual window from the server's records to the requests its cards send. Tests receive
 * picture records, open the window at a kind, reach a card through onCard, click it and look at
 * the last request or the dialog that came up. Time moves only through advance, which carries
 * countdowns, the fading guide mark and the idle count. Requests stay unanswered unless a test
 * receives the answer itself, and several tests rely on that to show that a second click sends
 * nothing more.
 */
#include <gmock/gmock.h>

#include "core/ui/UIUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "support/GuideArrows.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/manual/TipPleasePayView.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

constexpr int CHALLENGE_TAB = 2;
/// Kinds of the challenge tab beyond the sample's six, so that it has four pages.
constexpr int FIRST_EXTRA = 181;
constexpr int EXTRA_KINDS = 4;

class PetManual : public WithPets {
protected:
    PetManual() {
        std::vector<PetCfgRow> kinds;
        for (int i = 0; i < EXTRA_KINDS; ++i) {
            // The sort values rise from 100, so the extra kinds follow one another in a known
            // order and the last of them is the tenth of its tab.
            kinds.push_back({.id = FIRST_EXTRA + i,
                             .name = "灵狐",
                             .color = 2,
                             .model = {71102},
                             .pic_gift = 6105,
                             .show_type = CHALLENGE_TAB,
                             .sort = 100 + i,
                             .map_condition = 2,
                             .map_value = 200});
        }
        addRows<PetCfgRow>("pet_cfg", kinds);
    }

    static std::int64_t now() { return GameData::get().getServerTime(); }

    // The time advanced lets the window finish opening before its widgets are used. The view
    // returned belongs to the window, so it must not be used after that window is closed.
    PetManualView& openAt(std::optional<int> tid) {
        PetController::get().openManualView(tid);
        advance(300ms);
        return view<PetManualView>();
    }

    // An awardIn of 0 means no award time at all, not an award due now. To get one that is already
    // due, pass a negative number of seconds.
    static PetPicRecord collected(int tid, int gift, std::int64_t awardIn = 0, int fetchTimes = 1) {
        return {.tid = tid,
                .gift = {.id = gift,
                         .lv = 1,
                         .is_active = 1,
                         .award_time = awardIn == 0 ? 0 : now() + awardIn,
                         .total_time = 600,
                         .fetch_times = fetchTimes}};
    }

    /// The path of a widget on the card of that kind, on its own tab.
    static std::string onCard(int tid, std::string_view name) {
        // The card's index is looked up on every call, because the order of a tab depends on the
        // state of its kinds and can change during a test. The kind must exist in the model. One
        // that its tab does not list gives the index just past the last entry, so the path names
        // no card of that kind.
        const auto& entries = PetController::getModel()
                                  .getDataByTab(PetController::getModel().getPetData(tid)->getManualTabType())
                                  .entries;
        const auto found = std::ranges::find_if(entries, [tid](const Pet& entry) { return entry->getType() == tid; });
        return fmt::format("pgvPetList/{}/{}", found - entries.begin(), name);
    }

    static void setGold(std::int64_t gold) { MainPlayData::get().gold = gold; }
};

TEST_F(PetManual, APageShowsThreeCardsInTheirPanels) {
    MainPlayData::get().level = 15;
    receive(SC_PET_PIC_LIST{{collected(101, 6101, 26 * 3600 + 90)}});
    openAt(101);
    inspect<PetManualMasterView>();
    // One kind of the four on this tab has a record, so the label reads 1/4.
    EXPECT_EQ(textOf("labTotalNum"), "1/4");
    // Ready to fetch first, then the collected kind, then one still on its way.
    const auto panelOf = [this](int card) {
        return widget<zel::StateContainer>(fmt::format("pgvPetList/{}/scState", card)).getState();
    };
    // The panel state tells the cases apart: 1 offers the fetch, 2 shows the collected talent and
    // 4 shows the progress.
    EXPECT_EQ(panelOf(0), 1);
    EXPECT_EQ(panelOf(1), 2);
    EXPECT_EQ(panelOf(2), 4);
    // 26 hours show as 2; the second shown depends on where the boot left the clock.
    EXPECT_THAT(textOf("pgvPetList/1/labTalentGetState"), testing::AnyOf("02:01:30后可领取", "02:01:29后可领取"));
    EXPECT_EQ(textOf("pgvPetList/2/labProgress"), "75%");
}

/// With a main-story companion that another road gives, which the manual never hands out.
class PetManualGivenElsewhere : public PetManual {
protected:
    static constexpr int GIVEN_ELSEWHERE = 119;

    PetManualGivenElsewhere() {
        addRows<PetGiveRow>("pet_give_cfg",
                            {{.tid = GIVEN_ELSEWHERE, .switch_key = 2, .switch_value = 30, .is_pic_give = 0}});
    }
};

TEST_F(PetManualGivenElsewhere, AtFullProgressItsCardShowsItsWayAndNoFetch) {
    // The level equals the row's switch_value of 30, so progress is full. A kind that the manual
    // hands out would now show the fetch panel, state 1.
    MainPlayData::get().level = 30;
    openAt(GIVEN_ELSEWHERE);
    // State 4 is the progress panel, so full progress alone must not switch this card to the
    // fetch.
    EXPECT_EQ(widget<zel::StateContainer>(onCard(GIVEN_ELSEWHERE, "scState")).getState(), 4);
    EXPECT_EQ(textOf(onCard(GIVEN_ELSEWHERE, "labProgress")), "100%");
}

// The goddess's own guardian stands among the companions that play wins, in her own figure, and her card's way leads
// to the defence whose twelfth wave brings her home.
TEST_F(PetManual, TheGoddesssGuardianStandsInThePlayTabAndHerWayIsTheDefence) {
    constexpr int GUARDIAN = 121, GODDESS_FIGURE = 71229, PLAY_TAB = 4;
    MainPlayData::get().level = 45;
    openAt(GUARDIAN);
    inspect<PetManualMasterView>("play");
    EXPECT_EQ(PetController::getModel().getPetData(GUARDIAN)->getManualTabType(), PLAY_TAB);
    EXPECT_EQ(textOf(onCard(GUARDIAN, "btnWayToGet")), "守护女神");
    // Looks for the figure by its number inside the model holder, so another companion's figure
    // would not pass.
    EXPECT_TRUE(UIUtil::findEffect(&widget(onCard(GUARDIAN, "wtPetMod")), GODDESS_FIGURE));
}

TEST_F(PetManual, OpeningAtAKindShowsItsPageAndTheArrowsFollowThePage) {
    const auto& page = openAt(FIRST_EXTRA + 3);  // the tenth of its tab
    // Pages count from zero, so the tenth card lies on page 3, the last one, where only the left
    // arrow can be used.
    EXPECT_EQ(page.getCurrentPage(), 3);
    EXPECT_EQ(textOf("labTotalNum"), "0/10");
    EXPECT_TRUE(widget("btnLeft").isEnabled());
    EXPECT_FALSE(widget("btnRight").isEnabled());
    EXPECT_TRUE(isVisible("imgGuide"));
    // The mark that points out the requested kind is only temporary and has to be gone by now.
    advance(2500ms);
    EXPECT_FALSE(isVisible("imgGuide"));

    click("btnLeft");
    advance(500ms);
    EXPECT_EQ(page.getCurrentPage(), 2);
    EXPECT_TRUE(widget("btnRight").isEnabled());
    click("tab5");
    advance(300ms);
    // Changing the tab goes back to the first page; page 2 of the old tab must not carry over.
    // With both arrows off, this tab has no further page.
    EXPECT_EQ(page.getCurrentPage(), 0);
    EXPECT_FALSE(widget("btnLeft").isEnabled() || widget("btnRight").isEnabled());
}

TEST_F(PetManual, FetchingAsksForTheMergeOnceTwelvePetsAreOwned) {
    openAt(101);
    std::vector<PetRecord> eleven;
    for (int i = 0; i < 11; ++i) eleven.push_back(pet(fmt::format("p{}", i)));
    // Eleven is the last count at which a fetch still goes out directly.
    receive(SC_PET_LIST{eleven});
    click(onCard(103, "btnGetPet"));
    EXPECT_EQ(lastSent<CS_FETCH_PET>().tid, 103);
    click(onCard(103, "btnGetPet"));
    EXPECT_EQ(sent<CS_FETCH_PET>().size(), 1U) << "one fetch of a kind in flight";

    eleven.push_back(pet("p11"));
    receive(SC_PET_LIST{eleven});
    click(onCard(103, "btnGetPet"));
    // The count is still that of the first fetch: with the twelfth pet the click opens the dialog
    // and sends nothing.
    EXPECT_EQ(sent<CS_FETCH_PET>().size(), 1U);
    EXPECT_TRUE(isOpen<TipDialogView>());
}

TEST_F(PetManual, ADueAwardIsClaimedAndAGoldExchangeGoesThroughItsPrompt) {
    // Two kinds of gift are set up: 101 has an award due in 2 seconds, while 104 has no award time
    // and stands at its second exchange, priced at 20.
    receive(SC_PET_PIC_LIST{{collected(101, 6101, 2), collected(104, 6104, 0, 2)}});
    openAt(101);
    // The award is not due yet, so this click must send nothing. The 3 seconds that follow carry
    // it past its time.
    click(onCard(101, "wtGift"));
    EXPECT_TRUE(sent<CS_PIC_GIFT_AWARD>().empty());
    advance(3s);
    EXPECT_EQ(textOf(onCard(101, "labTalentGetState")), "可领取");
    click(onCard(101, "wtGift"));
    EXPECT_EQ(lastSent<CS_PIC_GIFT_AWARD>().tid, 101);
    click(onCard(101, "wtGift"));
    EXPECT_EQ(sent<CS_PIC_GIFT_AWARD>().size(), 1U) << "one claim of an award in flight";

    openAt(104);
    click(onCard(104, "wtGift"));
    inspect<TipPleasePayView>();
    EXPECT_EQ(widget("dialogTitle").getBackground(), "title_bar.png") << "the dialogs' title ribbon";
    EXPECT_EQ(textOf("lab1"), "20元宝兑换");
    // One short of the price: the purchase is refused with a dialog, and the count of requests
    // stays at the one claim made for 101.
    setGold(19);
    click("btnBUY");
    EXPECT_EQ(sent<CS_PIC_GIFT_AWARD>().size(), 1U);
    EXPECT_TRUE(isOpen<TipDialogView>());
    close<TipDialogView>();
    // Holding exactly the price is enough.
    setGold(20);
    click("btnBUY");
    EXPECT_EQ(lastSent<CS_PIC_GIFT_AWARD>().tid, 104);

    // The new fetch count arrives before the answer to the purchase, and after both the prompt has
    // to be closed.
    receive(SC_PIC_GIFT_UPDATE{104, collected(104, 6104, 0, 3).gift});
    receive(SC_PIC_GIFT_AWARD{104, 6104});
    EXPECT_FALSE(isVisible("btnBUY"));
}

TEST_F(PetManual, AnItemPaidLevelIsOfferedOnlyOnceTheItemsAreThere) {
    receive(SC_PET_PIC_LIST{{collected(104, 6104)}});
    openAt(104);
    // The path is kept across the closing and reopening below, which works because the state of
    // kind 104 does not change in between.
    const std::string button = onCard(104, "wtUpgradeBtnWithItem");
    EXPECT_FALSE(widget(button).isEnabled());
    click(button);
    EXPECT_TRUE(sent<CS_PIC_GIFT_LVUP>().empty());
    // The window is closed before the bag is stocked, so the test covers what the card reads on
    // opening, not how an open card follows the bag.
    close<PetManualMasterView>();
    stockBag(2190001, 2);
    openAt(104);
    EXPECT_TRUE(widget(button).isEnabled());
    click(button);
    EXPECT_EQ(lastSent<CS_PIC_GIFT_LVUP>().gift_id, 6104);
}

// A level paid in skill experience shows what the player holds first, over what it costs, as every other cost does.
TEST_F(PetManual, ASkillExperienceCostShowsWhatIsHeldOverWhatTheLevelCosts) {
    receive(SC_PET_PIC_LIST{{collected(101, 6101)}});
    // Both sides of the cost of 500 are covered. With nothing held the zero is still written out,
    // and with more than enough the full 800 is shown, not cut down to the cost.
    for (const auto& [held, shown] : {std::pair{0, "0/500"}, std::pair{800, "800/500"}}) {
        MainPlayData::get().equipSkillExp = held;
        openAt(101);
        EXPECT_EQ(widget<zel::RichLabel>(onCard(101, "labExpCost")).getPlainText(), shown);
        // Closing makes the next round build its card anew with the other amount.
        close<PetManualMasterView>();
    }
}

// A talent that waits to be activated neither rises nor claims on its card: the card says so and leads to the book.
TEST_F(PetManual, ATalentThatWaitsForActivationLeadsToTheTalentBook) {
    PetPicRecord waiting = collected(101, 6101);
    waiting.gift.is_active = 0;
    receive(SC_PET_PIC_LIST{{waiting}});
    // More than the 500 that the first level costs, so the disabled button below can only come
    // from the missing activation.
    MainPlayData::get().equipSkillExp = 5000;
    openAt(101);
    EXPECT_EQ(textOf(onCard(101, "labTalentLv")), "未激活");
    EXPECT_EQ(textOf(onCard(101, "labTalentGetState")), "");
    EXPECT_FALSE(widget(onCard(101, "wtUpgradeBtn")).isEnabled());
    inspect<PetManualView>("talent waiting");
    click(onCard(101, "wtGift"));
    // The click on the gift leads to the talent book with a word of explanation, and no claim is
    // sent on the way.
    EXPECT_TRUE(sent<CS_PIC_GIFT_AWARD>().empty());
    EXPECT_TRUE(showsText("天赋书中激活"));
    EXPECT_TRUE(game().ui().isOpened("PetTalentView"));
}

TEST_F(PetManual, TheGiftGuideRaisesItsKindThroughACopyAndAnIdlePlayerIsPointedAtTheWayOut) {
    using namespace GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    receive(SC_PET_PIC_LIST{{collected(GuideDefine::GuidePetLatenId, 6101)}});
    // The level must be affordable, or the guided click could not send its request.
    MainPlayData::get().equipSkillExp = 5000;
    guide.doGuide(nullptr, PET_TALENT, 1);
    advance(500ms);
    ASSERT_TRUE(isOpen<PetManualView>());
    // The arrow is read through a pointer below, so the test has to stop here if there is none.
    ASSERT_TRUE(guide.getCurrentArrow());
    EXPECT_EQ(guide.getCurrentArrow()->getTarget()->getName(), "guideNode");
    // The guide's button stands on the card's own, not as a second one beside it.
    const auto guided = guide.getCurrentArrow()->getTarget()->getDerivedRect();
    const auto own = widget(onCard(GuideDefine::GuidePetLatenId, "wtUpgradeBtn")).getDerivedRect();
    EXPECT_NEAR(guided.center().x, own.center().x, 1);
    EXPECT_NEAR(guided.center().y, own.center().y, 1);
    inspect<PetManualView>("gift guide");
    EXPECT_TRUE(showsText("每日可领取10绑元。")) << "the card carries its own kind's gift";
    click("guideBtn");
    // The guide's own button has to act for the guided kind, and the click also moves the guide on
    // to its second step.
    EXPECT_EQ(lastSent<CS_PIC_GIFT_LVUP>().tid, GuideDefine::GuidePetLatenId);
    EXPECT_TRUE(guide.checkGuideById(PET_TALENT, 2));

    const auto pointsAtClose = [] { return guideArrowPointsAt("btn_close"); };
    // The count runs from the last click. Of the 40 seconds here only the 20 after the tab change
    // matter, so there is no arrow yet; another 11 make 31, and the arrow points at the close
    // button.
    advance(20s);
    click("tab2");
    advance(20s);
    EXPECT_FALSE(pointsAtClose()) << "a click starts the count again";
    advance(11s);
    EXPECT_TRUE(pointsAtClose());
    close<PetManualMasterView>();
    // Leaving the window ends the guide, so it cannot go on pointing at a button that is gone.
    EXPECT_FALSE(guide.getGuideState());
}

TEST_F(PetManual, TheSkillExperienceGuideClaimsTheAwardOfThePetBeingCollected) {
    using namespace GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    // The award time lies 5 seconds in the past, so it is due at once. Passing 0 would mean no
    // award time.
    receive(SC_PET_PIC_LIST{{collected(101, 6101, -5)}});
    MainPlayData::get().level = 5;
    // The guide is started without a kind, so this confirms beforehand which pet it has to find.
    ASSERT_EQ(PetModel::get().getNowCollectingPetTid(), 101);
    guide.doGuide(nullptr, PET_SKILL_EXP, 2);
    advance(500ms);
    ASSERT_TRUE(guide.getCurrentArrow());
    EXPECT_EQ(guide.getCurrentArrow()->getTarget()->getName(), "expGuide");
    // The button bears the same name as in the gift guide, but here it claims the award instead of
    // raising the level.
    click("guideBtn");
    EXPECT_EQ(lastSent<CS_PIC_GIFT_AWARD>().tid, 101);
}

}  // namespace
