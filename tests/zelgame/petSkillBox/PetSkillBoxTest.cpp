/*
 * Drives the pet skill box module from both ends: tests feed it server messages through the
 * fixture's helpers and tap its widgets by name, then check the requests sent, the texts shown,
 * the windows open and the model's red dots. Boxes, stones, bag, depot and player data are state
 * that the model and the views share, so each test sets them up before it looks at a view. Several
 * tests close and reopen the view after changing that state, so that they read freshly drawn
 * widgets. Requests wait for answers, so the order of taps, answers and waits within a test is
 * part of what it checks. One helper compares captured frames to judge whether a title can be read
 * beneath its glow.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/base/Preferences.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSettingTipsView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSuccessView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/petSkillBox/view/PetSkillStoneShopView.h"
#include "zelgame/petSkillBox/view/SkillBoxLooks.h"

using namespace std::chrono_literals;

namespace {

constexpr int KEY = 2220001;
constexpr int GREEN_XINFA = 28010011;
constexpr int ORANGE_XINFA = 28010084;
// The depot counts copies, not different skills, so 200 copies of a single skill fill it.
constexpr int DEPOT_CAPACITY = 200;
constexpr int SUPER_OPEN_MARK = 500;

// Builds the five boxes as the server reports them: state 2 for the current box, 1 for those below
// it and 0 for those above. ladderAt(3) gives 1, 1, 2, 0, 0. A number outside 1 to 5 leaves no box
// current.
std::vector<SkillBoxRecord> ladderAt(int current) {
    std::vector<SkillBoxRecord> boxes;
    for (int box = 1; box <= 5; ++box) boxes.push_back({.index = box, .state = box == current ? 2 : box < current});
    return boxes;
}

/// A glow under the letters still shows through their smoothed edges.
constexpr double ONLY_THE_EDGES = 0.4;

/// Of the pixels that a title's letters draw, the share that its glow changes: what the glow lays over the letters
/// rather than under them.
double shareOfTheLettersUnderTheGlow(engine::Director& director, zel::Widget& title) {
    // The letters are told from the title's other children by having no name, while the glow is
    // found by the name built from its effect number.
    const auto letters = std::ranges::find_if(title.getWidgets(), [](auto child) { return child->getName().empty(); });
    const auto glow = title.getChild("effect" + std::to_string(SkillBoxLooks::TITLE_EFFECT));
    // A title without letters or glow counts as fully covered, so the caller's upper limit fails
    // rather than passing on nothing measured.
    if (letters == title.getWidgets().end() || !glow) return 1;
    // Three frames are compared: the full title, the title without letters and the title without
    // glow. Each hides one thing only, which is why the letters are shown again before the glow is
    // hidden.
    const engine::Image shown = director.captureFrame();
    (*letters)->setVisible(false);
    const engine::Image bare = director.captureFrame();
    (*letters)->setVisible(true);
    glow->setVisible(false);
    const engine::Image unlit = director.captureFrame();
    glow->setVisible(true);
    // Adds up the differences of the three colour channels and asks for more than the limit: with
    // a limit of 24, changes of 10, 10 and 4 do not count, while 10, 10 and 5 do.
    const auto differ = [](const engine::Pixel& one, const engine::Pixel& other, int least) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > least;
    };
    // A pixel must change strongly to count as part of a letter, which leaves out the faintest
    // edges. The glow's limit is lower, so that even a light tint over a stroke is noticed.
    constexpr int A_STROKE = 90;
    constexpr int A_TINT = 24;
    const engine::PixelRect part = PictureLook::pixelsOf((*letters)->getDerivedRect(), shown);
    int drawn = 0;
    int tinted = 0;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            // Pixels that the letters do not draw are left out of both counts, so glow around the
            // letters does not raise the share.
            if (!differ(shown.at(x, y), bare.at(x, y), A_STROKE)) continue;
            ++drawn;
            tinted += differ(shown.at(x, y), unlit.at(x, y), A_TINT);
        }
    }
    // With 200 letter pixels of which 50 are tinted the share is 0.25, which passes a limit of
    // 0.4. Letters that draw nothing give 1 and avoid a division by zero.
    return drawn == 0 ? 1 : static_cast<double>(tinted) / drawn;
}

class SkillBoxes : public InGame {
protected:
    static PetSkillBoxModel& model() { return PetSkillBoxController::getModel(); }

    // Super open is left closed by default, because it takes the place of the ordinary opening's
    // red dots. Tests that need it call openAllFunctions() again without exceptions.
    void SetUp() override {
        InGame::SetUp();
        openAllFunctions({FuncId::PetSkillSuperOpen});
    }
    // Replaces the whole panel: boxes, stones and guide index. The default index of 6 means that
    // the guided openings are over; lower values such as 3, 4 and 5 put the view in its guided
    // form.
    void panel(int current, std::int64_t stones, int guideIndex = 6) {
        receive(SC_PET_XINFA_BOX_PANEL{.boxes = ladderAt(current), .stone_count = stones, .guide_index = guideIndex});
    }
    // Sends a bag holding one stack of keys, or an empty bag for zero, so a later call takes away
    // the keys of an earlier one.
    void holdKeys(int count) {
        std::vector<ItemRecord> items;
        if (count > 0) items.push_back({.id = 1, .tid = KEY, .count = count, .pos = 1});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, items});
    }
    void depotOf(int copies) { receive(SC_PET_SKILL_WAREHOUSE{.skills = {{.id = 5011, .level = 1, .num = copies}}}); }
    // Answers an opening. A tid and colour of 0 stand for an answer without a skill, and newbie is
    // 1 for the answer to a guided opening.
    void opened(int box, int tid, int color, std::int64_t chips = 0, int newbie = 0) {
        receive(SC_PET_XINFA_BOX_OPEN{
            .box_index = box, .award = {.tid = tid, .num = 1, .color = color}, .chips = chips, .is_newbie = newbie});
    }
    // Reads the label in the open box view, so the view has to be opened first.
    std::string costOf(int box) { return textOf("conBox" + std::to_string(box) + "/labCost"); }
};

TEST_F(SkillBoxes, TheRedDotsFollowTheLevelTheStonesTheDepotAndTheKeys) {
    panel(2, 20);
    player.level = 74;
    MainPlayData::get().level = 74;
    EXPECT_TRUE(model().isOpenRed());
    EXPECT_FALSE(model().isOpenAllRed());
    // Level 75 is the border: at 74 the single opening carries the dot, from 75 the open-all
    // button does. Only the value in MainPlayData changes here, so that is the one the dots
    // follow.
    MainPlayData::get().level = 75;
    EXPECT_FALSE(model().isOpenRed());
    EXPECT_TRUE(model().isOpenAllRed());
    panel(2, 19);
    EXPECT_FALSE(model().checkHasBoxToOpen()) << "box 2 costs 20";

    holdKeys(1);
    EXPECT_TRUE(model().checkHasKeyToExchange());
    panel(4, 0);
    EXPECT_FALSE(model().checkHasKeyToExchange()) << "the key only leads up to box 4";
    // The only box sent has state 1, so no box is current although the key is still in the bag.
    receive(SC_PET_XINFA_BOX_PANEL{.boxes = {{.index = 1, .state = 1}}});
    EXPECT_FALSE(model().checkHasKeyToExchange()) << "no current box";

    MainPlayData::get().petSkillChip = 19;
    EXPECT_FALSE(model().checkHasSkillChipToExchange());
    MainPlayData::get().petSkillChip = 20;
    EXPECT_TRUE(model().checkHasSkillChipToExchange());

    // The same call without exceptions opens super open as well, and from here its dot replaces
    // the two others.
    openAllFunctions();
    panel(1, SUPER_OPEN_MARK);
    EXPECT_FALSE(model().isOpenRed() || model().isOpenAllRed()) << "super open takes their place";
    EXPECT_TRUE(model().isSuperOpenRed());
    depotOf(DEPOT_CAPACITY);
    EXPECT_FALSE(model().isSuperOpenRed()) << "a full depot";
}

TEST_F(SkillBoxes, APanelSkipsUnknownBoxesAndTellsOfStonesGained) {
    std::vector<Event::MODULE_OPRATE_NOTIFICATION> notices;
    Owner owner;
    EventBus::get().addEventListener<Event::MODULE_OPRATE_NOTIFICATION>(&owner, [&](const auto& event) {
        if (event.funId == FuncId::PetSkillBox) notices.push_back(event);
    });
    holdKeys(2);
    // Keys arriving may raise notices of their own. Clearing the list makes the single notice
    // expected below belong to the panel.
    notices.clear();
    // Index 6 lies beyond the five boxes and 9 is no known state, so two of the three records are
    // dropped and only box 2 remains. No panel came before, so all 300 stones count as gained.
    receive(SC_PET_XINFA_BOX_PANEL{
        .boxes = {{.index = 6, .state = 2}, {.index = 3, .state = 9}, {.index = 2, .state = 2}}, .stone_count = 300});
    takeWarnings();
    ASSERT_EQ(model().getBoxDataList().size(), 1U);
    EXPECT_EQ(model().currentBox(), 2);
    EXPECT_TRUE(showsText("获得灵玉×300"));
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_TRUE(notices.front().show);
}

TEST_F(SkillBoxes, TheColourSelectionReadsThreePreferenceStrings) {
    EXPECT_EQ(model().getColorSelect(), (std::vector<int>{1, 2})) << "never saved";
    openAllFunctions();  // the super opening, whose 设置 opens the selection
    panel(1, 1000);
    open<PetSkillBoxView>();
    letMessagesPass();
    open<PetSkillBoxSettingTipsView>();
    inspect<PetSkillBoxSettingTipsView>();
    // The boxes start from the default of green and blue, and a click toggles: purple goes on,
    // green goes off, and colours 2 and 3 are left.
    click("cbPurple");
    click("cbGreen");
    click("btn_sure");
    EXPECT_EQ(model().getColorSelect(), (std::vector<int>{2, 3})) << "blue stays ticked";
    // The preference keys begin with the player's id, so each player has a selection of their own.
    // Writing one directly checks how an unexpected value is read.
    game().preferences().setString(MainPlayData::get().getPlayerId() + "isPurple", "7");
    EXPECT_EQ(model().getColorSelect(), (std::vector<int>{2})) << "another value counts as not selected";
    open<PetSkillBoxSettingTipsView>();
    click("cbBlue");
    click("btn_sure");
    // A saved empty selection stays empty; it does not fall back to the default 1 and 2 that a
    // player who never saved gets.
    EXPECT_TRUE(model().getColorSelect().empty()) << "saved with none ticked";
}

TEST_F(SkillBoxes, TheFourthBoxCostsAKeyOrGoldUntilItIsCurrent) {
    panel(2, 100);
    holdKeys(1);
    open<PetSkillBoxView>();
    letMessagesPass();
    inspect<PetSkillBoxView>("with a key");
    // The price shown for box 4 depends on the state: one key if the player holds one, otherwise
    // 100 gold, then 80 stones once the box is current, and no price once the ladder has passed
    // it.
    EXPECT_EQ(costOf(4), "1");
    EXPECT_TRUE(isVisible("btnAdvance"));
    holdKeys(0);
    MainPlayData::get().gold = 10;
    panel(2, 100);
    // Reopening draws the prices anew from the changed bag, gold and panel.
    close<PetSkillBoxView>();
    open<PetSkillBoxView>();
    EXPECT_EQ(costOf(4), "100") << "row 4's gold";
    // With 10 gold against a price of 100 the label takes the colour for a price the player cannot
    // pay.
    EXPECT_EQ(widget<zel::Label>("conBox4/labCost").getTextColor(), engine::Color::hex(0xfc1b1b));

    panel(4, 100);
    close<PetSkillBoxView>();
    open<PetSkillBoxView>();
    EXPECT_EQ(costOf(4), "80");
    EXPECT_FALSE(isVisible("btnAdvance"));
    panel(5, 100);
    close<PetSkillBoxView>();
    open<PetSkillBoxView>();
    EXPECT_FALSE(isVisible("conBox4/cost"));
}

// The current box's price stands in the middle of its card, under its state, as its floor and its state do.
TEST_F(SkillBoxes, ThePriceStandsInTheMiddleOfItsBoxsCard) {
    panel(2, 100);
    open<PetSkillBoxView>();
    const engine::Rect card = widget("conBox2").getDerivedRect();
    const engine::Rect jade = widget("conBox2/imgCurrency").getDerivedRect();
    const engine::Rect cost = widget("conBox2/labCost").getDerivedRect();
    // Icon and number are centred as one group, from the left edge of the icon to the right edge
    // of the label. With the icon at 100 and a label from 130 to 160 the middle is 130.
    EXPECT_NEAR((jade.x + cost.x + cost.width) / 2, card.center().x, 2);
    EXPECT_NEAR(widget("conBox2/labState").getDerivedRect().center().x, card.center().x, 2);
}

// With one key, the second tap of an advance before its answer would be paid in gold, unasked.
TEST_F(SkillBoxes, ASecondTapBeforeAnOpeningsAnswerOpensNothingMore) {
    panel(2, 1000);
    holdKeys(1);
    MainPlayData::get().gold = 1000;
    open<PetSkillBoxView>();
    click("btnAdvance");
    click("btnAdvance");
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 1U);
    opened(4, 0, 0, 5);
    // A true result means that the request went out, so this call leaves a new opening pending,
    // which the refusal below then ends.
    EXPECT_TRUE(PetSkillBoxController::get().requestOpenSkillBox(0)) << "the answer frees the next";
    // The error names the packet it refuses, and that is how the waiting opening is found and
    // released.
    receive(SC_SYS_ERROR{.packet_id = CS_PET_XINFA_BOX_OPEN::ID, .text_id = 23});
    takeWarnings();
    EXPECT_TRUE(PetSkillBoxController::get().requestOpenSkillBox(0)) << "so does a refusal";
}

TEST_F(SkillBoxes, GuidedOpeningsHideTheAdvance) {
    // Stones and key are the same as in the test where the advance is visible; only the guide
    // index of 3 differs, so it alone hides the button and the price.
    panel(2, 100, 3);
    holdKeys(1);
    open<PetSkillBoxView>();
    EXPECT_FALSE(isVisible("btnAdvance"));
    EXPECT_FALSE(isVisible("conBox4/cost"));
}

TEST_F(SkillBoxes, TheGuidePointsAtEveryGuidedOpeningAndThenAtTheUseButton) {
    namespace Id = GuideDefine::GUIDE_ID;
    auto& guide = GuideController::get();
    panel(1, 100, 4);
    guide.setGuideState(true);
    guide.setCurGuideStep(Id::PET_SKILL_BOX, 1);
    open<PetSkillBoxView>();
    // Indexes 4 and 5 are the two guided openings left. Each pass taps the arrow, answers the
    // opening and confirms the gain window, so the requests add up to 1 and then 2.
    for (const int index : {4, 5}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(isVisible("guideBtn"));
        click("guideBtn");
        EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), index == 4 ? 1U : 2U);
        EXPECT_FALSE(isVisible("guideBtn")) << "no arrow while the opening waits for its answer";
        opened(1, GREEN_XINFA, 1, 0, 1);
        // The next panel moves the guide index on, to 5 and then to 6. That decides what the arrow
        // does at step 3: at 5 it opens again, at 6 it points at the use button.
        panel(1, 100, index + 1);
        ASSERT_TRUE(isOpen<PetSkillGainView>());
        EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 2));
        // The confirm button's copy stands in its place; the go button beside it keeps its own.
        const auto go = findWidget("btnGo")->getDerivedRect();
        EXPECT_LE(go.x + go.width, findWidget("guideBtn")->getDerivedRect().x);
        click("guideBtn");
        EXPECT_FALSE(isOpen<PetSkillGainView>());
        EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 3));
        EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), index == 4 ? 1U : 2U) << "confirming opens nothing";
    }

    // With the guided openings over, the arrow goes to the use button, whose step uses rather than opens.
    ASSERT_TRUE(isVisible("guideBtn"));
    click("guideBtn");
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 4));
    // A short wait gives an opening wrongly started by the tap time to show up among the sent
    // requests.
    advance(0.1s);
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 2U);
    EXPECT_FALSE(isOpen<PetSkillBoxView>()) << "the use button leads to the companion's skills";
}

// A player who leaves the gain window to confirm itself on its count-down is led on as one who taps its arrow.
TEST_F(SkillBoxes, TheGuideGoesOnWhereTheGainWindowConfirmsItselfOnItsCountDown) {
    namespace Id = GuideDefine::GUIDE_ID;
    // Just longer than the window's count-down, which by the waits in the flight test below ends
    // between 29.5 and 30.5 seconds.
    constexpr auto GAIN_COUNTDOWN = 31s;
    auto& guide = GuideController::get();
    // Index 5 leaves a single guided opening, so one confirmation is enough to reach the use
    // button.
    panel(1, 100, 5);
    guide.setGuideState(true);
    guide.setCurGuideStep(Id::PET_SKILL_BOX, 1);
    open<PetSkillBoxView>();
    click("guideBtn");
    opened(1, GREEN_XINFA, 1, 0, 1);
    panel(1, 100, 6);
    ASSERT_TRUE(isOpen<PetSkillGainView>());
    advance(GAIN_COUNTDOWN);
    EXPECT_FALSE(isOpen<PetSkillGainView>());
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 3)) << "the guide ended with the window's own confirmation";
    ASSERT_TRUE(isVisible("guideBtn"));
    click("guideBtn");
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 4));
}

TEST_F(SkillBoxes, AnOpeningChecksTheStonesAndTheDepotFirst) {
    // Box 3 costs 40 stones: 39 lead to the question that opens the stone shop, while 40 pass this
    // check and let the depot's check be reached.
    panel(3, 39);
    open<PetSkillBoxView>();
    click("btnOpen");
    EXPECT_TRUE(sent<CS_PET_XINFA_BOX_OPEN>().empty());
    EXPECT_TRUE(showsText("灵玉不足"));
    click("btn_sure");
    EXPECT_TRUE(isOpen<PetSkillStoneShopView>());
    close<PetSkillStoneShopView>();

    panel(3, 40);
    depotOf(DEPOT_CAPACITY);
    advance(3s);
    click("btnOpen");
    EXPECT_TRUE(sent<CS_PET_XINFA_BOX_OPEN>().empty());
    EXPECT_TRUE(showsText("心法仓库已满"));
    // With room in the depot and enough stones the same tap goes through; type 0 is the single
    // opening.
    depotOf(3);
    click("btnOpen");
    EXPECT_EQ(lastSent<CS_PET_XINFA_BOX_OPEN>().open_type, 0);
}

TEST_F(SkillBoxes, TheDepotShowsAtLeastTwelveCells) {
    panel(1, 0);
    depotOf(3);
    open<PetSkillBoxView>();
    // Three copies are padded with empty cells to twelve, while twenty copies take twenty cells.
    EXPECT_EQ(widget<zel::PagedGridView>("pgSkillItemList").getItemCount(), 12);
    EXPECT_EQ(textOf("labCapacity"), "心法仓库：3/200");
    depotOf(20);
    close<PetSkillBoxView>();
    open<PetSkillBoxView>();
    EXPECT_EQ(widget<zel::PagedGridView>("pgSkillItemList").getItemCount(), 20);
}

TEST_F(SkillBoxes, AnOpenAllRunChainsItsOpeningsAndStopsAtAHighSkill) {
    // Above level 75, from which open all is offered.
    MainPlayData::get().level = 80;
    panel(1, 1000);
    depotOf(3);
    advance(3s);
    open<PetSkillBoxView>();
    click("btnOpenAll");
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 1U);
    EXPECT_EQ(textOf("btnOpenAll"), "停止开启");
    // A single opening is turned away during a run, so the two cannot have requests under way at
    // once.
    click("btnOpen");
    EXPECT_TRUE(showsText("正在一键开启中"));
    // The stones left after paying 10 for box 1 arrive before the answer, as the run checks them
    // before its next opening.
    panel(2, 990);
    opened(1, GREEN_XINFA, 1);
    // The pause after an answer is 0.25 seconds: at 0.2 nothing new has been sent, at 0.3 the
    // second request has.
    advance(0.2s);
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 1U);
    advance(0.1s);
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 2U) << "a quarter of a second after the answer";
    opened(2, ORANGE_XINFA, 4);
    // Far longer than the pause between openings, so a run that had not stopped would have sent
    // its third request by now.
    advance(1s);
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 2U) << "an orange skill stops the run";
    EXPECT_TRUE(isOpen<PetSkillGainView>());
    EXPECT_EQ(textOf("btnOpenAll"), "一键开启");
}

TEST_F(SkillBoxes, WithTheGainWindowTickedARunGoesOnPastHighSkillsAndTheTopBox) {
    MainPlayData::get().level = 80;
    // With this flag set the gain window stays away, so there is nothing for a high skill to stop
    // the run for.
    model()._isSkillNotice = true;
    panel(5, 1000);
    depotOf(3);
    open<PetSkillBoxView>();
    click("btnOpenAll");
    opened(5, ORANGE_XINFA, 5);
    advance(0.3s);
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 2U);
    EXPECT_FALSE(isOpen<PetSkillGainView>());
    // 100 stones are too few for box 5. They are set before the answer so that the run meets the
    // shortage when it tries to go on.
    panel(5, 100);
    opened(5, 0, 0);
    advance(0.3s);
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_OPEN>().size(), 2U) << "the stones ran short";
    EXPECT_TRUE(showsText("灵玉不足"));
}

TEST_F(SkillBoxes, AGainWindowHoldsTheFlightsBackUntilItConfirmsItself) {
    panel(1, 100);
    depotOf(3);
    open<PetSkillBoxView>();
    click("btnOpen");
    opened(1, ORANGE_XINFA, 4, 5);
    ASSERT_TRUE(isOpen<PetSkillGainView>());
    advance(2s);  // the opening's own message of the stones passes
    inspect<PetSkillGainView>();
    EXPECT_LT(shareOfTheLettersUnderTheGlow(game().director(), widget("wtTitle")), ONLY_THE_EDGES) << "the title reads";
    EXPECT_EQ(textOf("labName"), "守心真诀卷");
    // The waits add up to 29.5 seconds with the window still open; one more second carries them
    // past its count-down.
    advance(27.5s);
    EXPECT_TRUE(isOpen<PetSkillGainView>());
    advance(1s);
    EXPECT_FALSE(isOpen<PetSkillGainView>());
    EXPECT_TRUE(isVisible("flying")) << "the held-back skill flies now";
}

TEST_F(SkillBoxes, ChipsOfALowSkillOpenTheChipWindowUnlessItWasTicked) {
    panel(1, 100);
    depotOf(3);
    open<PetSkillBoxView>();
    click("btnOpen");
    // A low colour opens no skill window, so the 3 chips get a window of their own.
    opened(1, GREEN_XINFA, 1, 3);
    ASSERT_TRUE(isOpen<PetSkillPartGainView>());
    letMessagesPass();
    inspect<PetSkillPartGainView>();
    const engine::Rect hint = textFrameOf("labHint");
    const engine::Rect chip = widget("wtItem").getDerivedRect();
    EXPECT_NEAR(hint.x + hint.width / 2, chip.x + chip.width / 2, 2) << "the hint stands centred under the chip";
    // The tick is kept only in connection with the confirmation that follows, and the next opening
    // with the same 3 chips then shows no window.
    click("cbNotice");
    click("btnSure");
    EXPECT_TRUE(model()._isNotice);
    click("btnOpen");
    opened(1, GREEN_XINFA, 1, 3);
    EXPECT_FALSE(isOpen<PetSkillPartGainView>());
    opened(1, 0, 0, 0);
    EXPECT_FALSE(isOpen<PetSkillPartGainView>()) << "no chips, no window";
}

TEST_F(SkillBoxes, SuperOpenSendsTheColoursOnceAndShowsItsResult) {
    openAllFunctions();
    panel(1, 1000);
    depotOf(3);
    open<PetSkillBoxView>();
    advance(3s);
    inspect<PetSkillBoxView>("super open");
    // The first tap only asks; the request leaves with the confirmation, carrying the default
    // colours 1 and 2.
    click("btnOpenSuper");
    click("btn_sure");
    ASSERT_EQ(sent<CS_PET_XINFA_BOX_SUPER_OPEN>().size(), 1U);
    EXPECT_EQ(lastSent<CS_PET_XINFA_BOX_SUPER_OPEN>().colors, (std::vector<int>{1, 2}));
    // The first request has no answer yet, so this second confirmation is refused with a message
    // and the count of requests stays at 1.
    click("btnOpenSuper");
    click("btn_sure");
    EXPECT_TRUE(showsText("心法正在开启中"));
    EXPECT_EQ(sent<CS_PET_XINFA_BOX_SUPER_OPEN>().size(), 1U);

    // Amounts come as text. The unknown skill 42 and the amount "x" are dropped, leaving three
    // green and one orange, which become four cells with the orange one first although it was sent
    // second.
    receive(SC_PET_XINFA_BOX_SUPER_OPEN{.xinfa_list = {{.key = GREEN_XINFA, .value = "3"},
                                                       {.key = ORANGE_XINFA, .value = "1"},
                                                       {.key = 42, .value = "2"},
                                                       {.key = GREEN_XINFA, .value = "x"}},
                                        .add_xinfa_exp = 600});
    takeWarnings();
    ASSERT_TRUE(isOpen<PetSkillBoxSuccessView>());
    EXPECT_EQ(PetSkillBoxSuccessView::expandCells(),
              (std::vector<int>{ORANGE_XINFA, GREEN_XINFA, GREEN_XINFA, GREEN_XINFA}));
    EXPECT_FALSE(isVisible("rowChip"));
    advance(1s);
    // The refusal of the second tap has risen away from the results.
    letMessagesPass();
    inspect<PetSkillBoxSuccessView>();
    EXPECT_LT(shareOfTheLettersUnderTheGlow(game().director(), widget("wtTitle")), ONLY_THE_EDGES) << "the title reads";
}

TEST_F(SkillBoxes, ASuperOpenThatGivesNothingAsksForStones) {
    openAllFunctions();
    // With this flag off the tap needs no confirmation, so the answer can follow at once.
    model()._superOpenTips = false;
    panel(1, 10);
    depotOf(3);
    open<PetSkillBoxView>();
    click("btnOpenSuper");
    receive(SC_PET_XINFA_BOX_SUPER_OPEN{});
    EXPECT_FALSE(isOpen<PetSkillBoxSuccessView>());
    EXPECT_TRUE(showsText("灵玉不足"));
}

TEST_F(SkillBoxes, StoneCountsAreWrittenShort) {
    // Thousands are cut to whole ones, so 3500 reads as 3 thousand. Ten-thousands keep a decimal
    // when small, as 15000 does with 1.5, but 1005000 is 100.5 of them and is written as 100.
    const std::pair<std::int64_t, std::string> cases[] = {
        {500, "灵玉x500"},     {3500, "灵玉x3千"},      {10000, "灵玉x1万"},
        {15000, "灵玉x1.5万"}, {1000000, "灵玉x100万"}, {1005000, "灵玉x100万"},
    };
    for (const auto& [stones, title] : cases) EXPECT_EQ(PetSkillStoneShopView::titleOf(stones), title) << stones;
}

TEST_F(SkillBoxes, AFreeBuySkipsTheGoldAndAPaidOneCountsBoundGold) {
    panel(1, 0);
    // The offer with id 7 is unknown to the shop and is skipped, which leaves three.
    receive(SC_PET_XINFA_STONE_SHOP_INFO{.stone_count = 0,
                                         .offers = {{.id = 1, .stone_count = 100, .free_times = 1, .cost_gold = 50},
                                                    {.id = 2, .stone_count = 3500, .cost_gold = 100},
                                                    {.id = 3, .stone_count = 15000, .cost_gold = 1200},
                                                    {.id = 7, .stone_count = 1}}});
    takeWarnings();
    EXPECT_EQ(model().getStoneShopDataList().size(), 3U);
    // Gold 30 and bound gold 70 together make exactly the 100 that offer 2 costs, so its price
    // keeps the normal colour.
    MainPlayData::get().gold = 30;
    MainPlayData::get().bindGold = 70;
    open<PetSkillBoxView>();  // whose 灵玉 + opens the shop
    letMessagesPass();
    open<PetSkillStoneShopView>();
    inspect<PetSkillStoneShopView>();
    EXPECT_NEAR(widget("conItem2/cost").getDerivedRect().center().x, widget("conItem2").getDerivedRect().center().x, 1)
        << "the price under the middle of its card";
    EXPECT_TRUE(isVisible("conItem1/imgFree"));
    EXPECT_FALSE(isVisible("conItem1/cost"));
    EXPECT_EQ(widget<zel::Label>("conItem2/labCost").getTextColor(), engine::Color::hex(0x333348));
    for (const char* const text : {"conItem2/labCost", "conItem2/labTitle"}) {
        EXPECT_GE(contrastOf(text), READABLE_CONTRAST) << text << ": dark colours on the offer's light card";
    }
    click("conItem1/btnGain");
    EXPECT_EQ(lastSent<CS_PET_XINFA_STONE_SHOP_BUY>().id, 1);
    // Offer 1 comes back without free times, so the free buy is spent. The gold was not touched by
    // it.
    receive(SC_PET_XINFA_STONE_SHOP_BUY{
        .stone_count = 100,
        .offers = {{.id = 1, .stone_count = 100, .cost_gold = 50}, {.id = 2, .stone_count = 3500, .cost_gold = 100}}});
    EXPECT_EQ(textOf("labStone"), "100");
    EXPECT_TRUE(isVisible("rise"));
    // Without the bound gold only 30 remain against a price of 100, so the tap brings a message
    // and no second request.
    MainPlayData::get().bindGold = 0;
    click("conItem2/btnGain");
    EXPECT_EQ(sent<CS_PET_XINFA_STONE_SHOP_BUY>().size(), 1U) << "gold short";
    EXPECT_TRUE(showsText("元宝不足"));
}

// The second tap of a free buy would reach the server once the free one is spent, and pay for it unasked.
TEST_F(SkillBoxes, ASecondTapBeforeABuysAnswerBuysNothingMore) {
    const std::vector<StoneShopOffer> free{{.id = 1, .stone_count = 100, .free_times = 1, .cost_gold = 50}};
    receive(SC_PET_XINFA_STONE_SHOP_INFO{.stone_count = 0, .offers = free});
    MainPlayData::get().gold = 100;
    open<PetSkillStoneShopView>();
    click("conItem1/btnGain");
    click("conItem1/btnGain");
    EXPECT_EQ(sent<CS_PET_XINFA_STONE_SHOP_BUY>().size(), 1U);
    // The answer offers the free buy again, so the following taps are held back by a pending
    // request alone and not by the price.
    receive(SC_PET_XINFA_STONE_SHOP_BUY{.stone_count = 100, .offers = free});
    click("conItem1/btnGain");
    EXPECT_EQ(sent<CS_PET_XINFA_STONE_SHOP_BUY>().size(), 2U) << "the answer frees the next buy";
    receive(SC_SYS_ERROR{.packet_id = CS_PET_XINFA_STONE_SHOP_BUY::ID, .text_id = 23});
    takeWarnings();
    click("conItem1/btnGain");
    EXPECT_EQ(sent<CS_PET_XINFA_STONE_SHOP_BUY>().size(), 3U) << "so does a refusal";
}

// A paid buy that the server refuses leaves no purchase pending: the next day's offers only redraw the shop.
TEST_F(SkillBoxes, ARefusedBuyPlaysNoPurchaseWhenTheNextOffersCome) {
    const std::vector<StoneShopOffer> offers{{.id = 1, .stone_count = 100, .cost_gold = 50}};
    receive(SC_PET_XINFA_STONE_SHOP_INFO{.stone_count = 0, .offers = offers});
    MainPlayData::get().gold = 100;
    open<PetSkillStoneShopView>();
    click("conItem1/btnGain");
    ASSERT_EQ(sent<CS_PET_XINFA_STONE_SHOP_BUY>().size(), 1U);
    receive(SC_SYS_ERROR{.packet_id = CS_PET_XINFA_STONE_SHOP_BUY::ID, .text_id = 23});
    takeWarnings();
    // The same offers arrive again as plain shop information. Had the refused buy still been
    // pending, this message would be taken for its success and play the purchase.
    receive(SC_PET_XINFA_STONE_SHOP_INFO{.stone_count = 0, .offers = offers});
    EXPECT_FALSE(isVisible("conItem1/icon/imgLogo")) << "the refused buy played as if it had gone through";
}

}  // namespace
