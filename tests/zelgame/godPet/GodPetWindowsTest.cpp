/*
 * Plays through the god pet windows as a player does: choosing a pet for a card, raising its
 * level, breaking through each state and reading the result. Server messages set up the pets, the
 * stock and the records, a click sends a request, and the answer fed back decides which panel
 * comes next. The development view sits in the master window, and its panel number is what most
 * tests follow. A request stays open until its own answer or an error, so the order of clicks and
 * messages is part of what is tested.
 */
#include <chrono>

#include "core/GameMode.h"
#include "platform/base/Preferences.h"
#include "platform/ui/StateContainer.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/godPet/WithGodPets.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetBreakView.h"
#include "zelgame/godPet/view/GodPetDevView.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/godPet/view/GodPetMasterView.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/merge/PetListView.h"

using namespace std::chrono_literals;

namespace {

constexpr int CANDLE_DRAGON = 601;
constexpr int WHITE_BEAST = 603;
using namespace PetConst::GOD_PET_STATE;

class GodPetWindows : public WithGodPets {
protected:
    // Opens the master window at a template; the value passed on is the template id, not a
    // position in the list. The short wait lets the window settle before it is read.
    void openDev(int godTid) {
        GodPetController::get().openGodPetDevByPetIndex(godTid);
        advance(100ms);
    }
    int panel() const { return view<GodPetDevView>().getPanel(); }
};

TEST_F(GodPetWindows, TheMainWindowOpensAtThePageWithSomethingToDo) {
    receive(SC_PET_LIST{{orange("a"), orange("b")}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, NorPet, 3}}});
    // Without a template the window picks the page itself; with one, as further down, it goes to
    // that template's page.
    open<GodPetMainView>(std::optional<int>());
    advance(100ms);
    // Four templates at two cards a page make two pages: 601 and 602 on page 0, 603 and 604 on
    // page 1.
    EXPECT_EQ(view<GodPetMainView>().getPageCount(), 2);
    EXPECT_EQ(view<GodPetMainView>().getCurrentPage(), 0) << "another pet can start the first page's second card";
    EXPECT_FALSE(widget("wtTitle/imgTitle").getDerivedRect().intersects(widget("wtTitle/btnHelp").getDerivedRect()))
        << "the help stands beside the title ribbon";
    inspect<GodPetMainView>("started");
    close<GodPetMainView>();

    open<GodPetMainView>(std::optional<int>(WHITE_BEAST));
    advance(100ms);
    // The third template is the first card of the second page, and pages count from 0.
    EXPECT_EQ(view<GodPetMainView>().getCurrentPage(), 1);
    EXPECT_FALSE(isVisible("btnRight")) << "the last page";
    click("btnLeft");
    advance(300ms);
    EXPECT_EQ(view<GodPetMainView>().getCurrentPage(), 0);
    EXPECT_FALSE(isVisible("btnLeft"));
}

TEST_F(GodPetWindows, APetChosenForOneTemplateLeavesTheOther) {
    receive(SC_PET_LIST{{orange("a")}});
    receive(SC_GOD_PETS{{}});
    open<GodPetMainView>(std::optional<int>(CANDLE_DRAGON));
    advance(100ms);
    inspect<GodPetMainView>("none");
    click("wtGodPetCard1/btnAdd");
    ASSERT_TRUE(isOpen<PetListView>());
    click("gdPets/0");
    // Picking a pet makes a local choice; nothing is bound before the server says so.
    EXPECT_FALSE(model().getPetInfo(CANDLE_DRAGON)->isBind());
    EXPECT_TRUE(isVisible("wtGodPetCard1/wtPetSolt1"));

    click("wtGodPetCard2/btnAdd");
    // The pet is still offered although the first card has it, because an unbound choice may move
    // to another card.
    click("gdPets/0");
    EXPECT_FALSE(model().getPetInfo(CANDLE_DRAGON)) << "taken by the second template";
    EXPECT_EQ(model().getPetInfo(602)->getPetId(), "a");
    const std::string prefix = MainPlayData::get().getPlayerId() + "bindGodPet";
    // Both entries change together: the template that lost the pet is set to \"0\" and the new one
    // holds its id.
    EXPECT_EQ(game().preferences().getString(prefix + "601"), "0");
    EXPECT_EQ(game().preferences().getString(prefix + "602"), "a");

    // The same pet and template, now as a server record: the choice has become a binding, and
    // clicking the pet gives a message instead of the list.
    receive(SC_UPDATE_GOD_PET{{"a", 602, NorPet, 0}});
    click("wtGodPetCard2/wtPetSolt1");
    EXPECT_TRUE(showsText("不可更换")) << "a bound pet stays";
}

TEST_F(GodPetWindows, TheFirstLevelOfAChosenPetAsksWithItsNameAsTyped) {
    receive(SC_PET_LIST{{orange("a")}});
    stock({{GOD_SOUL, 10}});
    receive(SC_GOD_PETS{{}});
    // The record is put in as a choice that is not bound yet, which is why the first upgrade has
    // to ask before it sends anything.
    model().updateGodPet({.pet_id = "a", .god_tid = CANDLE_DRAGON}, false);
    openDev(CANDLE_DRAGON);
    EXPECT_TRUE(isOpen<GodPetMasterView>());
    EXPECT_EQ(panel(), GodPetDevView::UPGRADE_PANEL);
    inspect<GodPetMasterView>("upgrade");
    EXPECT_EQ(lastSent<CS_PREVIEW_GOD_PET>().pet_id, "a");
    // Renamed with markup, the companion is asked about by his name as typed.
    close<GodPetMasterView>();
    receive(SC_PET_LIST{{orange("a", 0, {}, "<font color='red'>阿</font>")}});
    openDev(CANDLE_DRAGON);
    click("btnUpgrade");
    EXPECT_TRUE(showsText("<font color='red'>阿</font>")) << "the markup shows as typed";
    // The question is open and nothing may go out before it is confirmed. Confirming sends two
    // requests, first the choice and then the level.
    EXPECT_TRUE(sent<CS_GOD_PET_SELECT>().empty());
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_GOD_PET_SELECT>().god_tid, CANDLE_DRAGON);
    EXPECT_EQ(lastSent<CS_GOD_PET_STEP>().pet_id, "a");
    // This answers the choice, with level 0. The level request is still waiting, so the next click
    // must not send a second one.
    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, NorPet, 0}});
    click("btnUpgrade");
    EXPECT_EQ(sent<CS_GOD_PET_STEP>().size(), 1U) << "the binding answers the choice, not the level";
}

TEST_F(GodPetWindows, ALevelUpIsRefusedWithoutItsFirstCostAndWaitsForTheShow) {
    receive(SC_PET_LIST{{orange("a")}});
    // At level 3 the next level costs 40, so 30 falls short and the click ends in a message
    // instead of a request.
    stock({{GOD_SOUL, 30}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, NorPet, 3}}});
    openDev(CANDLE_DRAGON);
    click("btnUpgrade");
    EXPECT_TRUE(sent<CS_GOD_PET_STEP>().empty()) << "40 wanted";
    EXPECT_TRUE(showsText("材料不足"));

    close<GodPetMasterView>();
    stock({{GOD_SOUL, 999}});
    openDev(CANDLE_DRAGON);
    receive(SC_PREVIEW_GOD_PET{.pet_id = "a", .fight = 5600});
    // The preview gives the pet's whole fight after the step; the label shows the rise, here the
    // part of 5600 above 5000.
    EXPECT_EQ(textOf("labFightGain"), "600");
    click("btnUpgrade");
    click("btnUpgrade");
    EXPECT_EQ(sent<CS_GOD_PET_STEP>().size(), 1U) << "a second tap before the answer";
    // The error names the level request by its packet id, and that frees the button again.
    receive(SC_SYS_ERROR{.packet_id = CS_GOD_PET_STEP::ID, .text_id = 1});
    takeWarnings();
    letMessagesPass();
    click("btnUpgrade");
    EXPECT_EQ(sent<CS_GOD_PET_STEP>().size(), 2U) << "a refusal lets the player try again";
    // The rise from the preview was saved with the request, ready for the popup that follows the
    // level.
    EXPECT_EQ(model().getLastAddFight(), 600);
    // The answer frees the request but starts the effect, and the button stays without effect
    // until that has played out.
    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, NorPet, 4}});
    EXPECT_TRUE(view<GodPetDevView>().isEffectPlaying());
    advance(600ms);
    inspect<GodPetMasterView>("level-up");
    // Its golden wings are one pair at the god form's back: the left wing and, mirrored, the right one.
    auto& left = widget("wtModelRight/wing1/effect70233L");
    auto& right = widget("wtModelRight/wing1/effect70233R");
    EXPECT_TRUE(!left.isFlippedX() && right.isFlippedX());
    EXPECT_GT(right.getPositionX(), left.getPositionX());
    EXPECT_LT(right.getPositionX() - left.getPositionX(), 120) << "their roots stand apart";
    click("btnUpgrade");
    EXPECT_EQ(sent<CS_GOD_PET_STEP>().size(), 2U) << "the wings still play";
    advance(4s);
    EXPECT_FALSE(view<GodPetDevView>().isEffectPlaying());
}

// A resume brings the whole list again, in new records: the window goes on from them, not from the records it held.
TEST_F(GodPetWindows, TheWindowFollowsTheWholeListThatAResumeBrings) {
    receive(SC_PET_LIST{{orange("a")}});
    stock({{GOD_SOUL, 999}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, NorPet, 3}}});
    openDev(CANDLE_DRAGON);
    // The same pet at its top level, but in a new record; the one the window opened with is out of
    // date from here on.
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, NorPet, 7}}});
    // An update writes into the record the model holds now. A window still reading the old one
    // would stay at level 3 and show the upgrade panel.
    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, DemiGOdPet, 7}});
    EXPECT_EQ(panel(), GodPetDevView::MIND_PANEL);
}

TEST_F(GodPetWindows, EachStateHasItsPanel) {
    receive(SC_PET_LIST{{orange("a", 0, {talent(3101)})}});
    stock({{GOD_SOUL, 999}, {GOD_MARROW, 99}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, NorPet, 7}}});
    openDev(CANDLE_DRAGON);
    // The state is unchanged from the levels before, but at level 7, the top, the upgrade panel
    // gives way to the breakthrough.
    EXPECT_EQ(panel(), GodPetDevView::BREAK_PANEL);
    EXPECT_TRUE(isVisible("wtGift")) << "every god form carries a gift";
    // The god form lifts the pet to its god's aptitude and intimacy: each line shows the rise, as the result does.
    EXPECT_EQ(textOf("labAptNext"), "3");
    EXPECT_EQ(textOf("labIntimacyNext"), "1500");
    inspect<GodPetMasterView>("break");
    click("btnBreak");
    click("btnBreak");
    EXPECT_EQ(sent<CS_GOD_PET_UPGRADE>().size(), 1U) << "a second tap before the answer";
    // The request names the state to be reached, not the one the pet is in.
    EXPECT_EQ(lastSent<CS_GOD_PET_UPGRADE>().state, DemiGOdPet);

    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, DemiGOdPet, 7}});
    EXPECT_EQ(panel(), GodPetDevView::MIND_PANEL);
    EXPECT_TRUE(showsText("转生1次")) << "the rebirth still wanted";
    inspect<GodPetMasterView>("mind-unable");
    // Now the pet has its rebirth. The god pet record is sent again unchanged, so the window gets
    // an update after the new pet list and before the picture.
    receive(SC_PET_LIST{{orange("a", 1, {talent(3101)})}});
    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, DemiGOdPet, 7}});
    inspect<GodPetMasterView>("mind");
    EXPECT_NEAR(widget("wtOpenMindSkill/wtAble/wtConsume1/costCell").getDerivedRect().x,
                widget("wtOpenMindSkill/wtAble/wtConsume2/costCell").getDerivedRect().x, 1)
        << "the two costs stand in one column whatever their counts' widths";
    click("btnOpen");
    EXPECT_EQ(lastSent<CS_GOD_PET_UPGRADE>().state, GodVPet);

    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, GodVPet, 7}});
    EXPECT_EQ(panel(), GodPetDevView::CIRCLE_PANEL);
    inspect<GodPetMasterView>("circle-unable");
    // The last step wants three skills where the pet had one, so the panel is pictured before and
    // after the condition is met.
    receive(SC_PET_LIST{{orange("a", 1, {talent(3101), talent(3102), talent(3103)})}});
    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, GodVPet, 7}});
    inspect<GodPetMasterView>("circle");

    clearSent();
    receive(SC_UPDATE_GOD_PET{{"a", CANDLE_DRAGON, GodPet, 7}});
    EXPECT_EQ(panel(), GodPetDevView::COMPLETE_PANEL);
    // Nothing comes after the final state, so there is no gain to preview.
    EXPECT_FALSE(isVisible("labFightGain"));
    inspect<GodPetMasterView>("complete");
    // The mind skill writes its name where the others show a lettered picture: its letters are as tall as theirs,
    // which their halo frames with a few pixels more.
    const float pictured = widget("wtComplete/wtSkill/imgName").getHeight();
    EXPECT_NEAR(widget("wtComplete/wtMind/labName").getHeight(), pictured, 8);
    // The mind skill has no name picture: its name is written under it.
    EXPECT_FALSE(textOf("wtComplete/wtMind/labName").empty());
}

TEST_F(GodPetWindows, TheMasterWindowListsOnlyGodPets) {
    // The third pet has no record and gets no tab. The other two are sorted by template, so the
    // white beast is second, at index 1 counted from 0.
    receive(SC_PET_LIST{{orange("a"), orange("b"), orange("c")}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, DemiGOdPet, 7}, {"b", WHITE_BEAST, NorPet, 2}}});
    openDev(WHITE_BEAST);
    EXPECT_EQ(view<GodPetMasterView>().getChosenIndex(), 1);
    EXPECT_TRUE(isVisible("lvTabs/1/imgSelect"));
    EXPECT_FALSE(isVisible("lvTabs/0/imgSelect"));
    // Changing the tab also changes the panel: the first pet is already in its god form, the
    // second was still gaining levels.
    click("lvTabs/0");
    EXPECT_EQ(view<GodPetMasterView>().getChosenIndex(), 0);
    EXPECT_EQ(panel(), GodPetDevView::MIND_PANEL);
}

TEST_F(GodPetWindows, TheBreakWindowShowsWhatTheBreakthroughGave) {
    receive(SC_PET_LIST{{orange("a")}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, NorPet, 7}}});
    openDev(CANDLE_DRAGON);
    // The window takes the gain from the model, where zero means there is none to show.
    model().setLastAddFight(0);
    // The server sends the companion as the breakthrough left her: at the god form's aptitude and closeness, with its
    // god attack.
    PetRecord risen = orange("a");
    risen.apti = 31;
    risen.intimacy = 7500;
    risen.attr_list.push_back({AttributeConsts::GOD_SUPPRESS, 600});
    // The pet list and the records must be in before the upgrade message, since that one carries
    // just the pet's id and the state.
    receive(SC_PET_LIST{{risen}});
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, GodVPet, 7}}});
    receive(SC_GOD_PET_UPGRADE{.pet_id = "a", .state = GodVPet});
    EXPECT_FALSE(isVisible("labFightGain")) << "no gain was saved";
    inspect<GodPetBreakView>("mind");
    close<GodPetBreakView>();

    model().setLastAddFight(900);
    // Puts the record back to the god form, so that the second look of the window can be tested
    // with the same pet.
    receive(SC_GOD_PETS{{{"a", CANDLE_DRAGON, DemiGOdPet, 7}}});
    receive(SC_GOD_PET_UPGRADE{.pet_id = "a", .state = DemiGOdPet});
    // Gives the window time to play its opening before the number is read and the button pressed.
    advance(2s);
    EXPECT_EQ(textOf("labFightGain"), "900");
    inspect<GodPetBreakView>("god-form");
    click("wtGetPet/btnSure");
    EXPECT_FALSE(isOpen<GodPetBreakView>());
}

}  // namespace
