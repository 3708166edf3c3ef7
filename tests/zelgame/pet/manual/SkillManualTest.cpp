/*
 * Drives the skill manual and its simulator as a player would: server answers go in through
 * PetController, taps go to widgets by name, and the checks read the selection, the sent packets,
 * the visible widgets and, in two cases, the drawn pixels. Skill counts and claim states have to
 * be in place before a choice or a claim means anything, so most claim cases call collect before
 * openManual. Group widgets carry the number of their group, as in pagedLayout4/wtSkill3115, so
 * the paths depend on the grouping in use.
 */
#include <functional>

#include "core/GameMode.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ScrollView.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/pet_cfg.h"
#include "support/PictureLook.h"
#include "support/TextLook.h"
#include "texts/common.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/manual/PetSkillManualSimulatorView.h"
#include "zelgame/pet/view/manual/PetSkillManualView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

class SkillManual : public WithPets {
protected:
    // The returned reference belongs to the open view. The half second after the opening lets the
    // window come in before a tap.
    PetSkillManualView& openManual(bool isByLink = false) {
        PetController::get().openPetSkillManualView(isByLink);
        advance(500ms);
        return view<PetSkillManualView>();
    }

    // Feeds the copies of each skill, their sum, and the rewards already taken, in that order.
    // {{3102, 9}, {3101, 7}} gives a total of 16. A case that needs the server to disagree with
    // the sum sends another total afterwards.
    static void collect(std::vector<PetSkillCountEntry> counts, std::vector<int> claimedSkills = {},
                        std::vector<int> claimedTiers = {}) {
        int total = 0;
        for (const auto& count : counts) total += count.value;
        PetController::get().onSCSingleSkillnum({counts});
        PetController::get().onSCAllSkillnum({total});
        PetController::get().onSCSkillCollectStates({claimedSkills, claimedTiers});
    }
};

// Without any copies the choice falls on 3105. With 9 and 7 copies both rewards wait, and 3102 is
// taken first.
TEST_F(SkillManual, TheFirstChoiceIsASkillWhoseRewardWaitsElseTheFirstOfTheRedGroup) {
    auto& manual = openManual();
    ASSERT_TRUE(manual.getSelected());
    EXPECT_EQ(manual.getSelected()->skillId, 3105);
    inspect<PetSkillManualView>();
    close<PetSkillManualView>();

    collect({{3102, 9}, {3101, 7}});
    auto& again = openManual();
    EXPECT_EQ(again.getSelected()->skillId, 3102);
    EXPECT_EQ(textOf("labProgress"), "9/7");
    EXPECT_TRUE(isVisible("btnAction"));
    click("btnAction");
    EXPECT_EQ(lastSent<CS_SINGLE_SKILL_COLLECT>().skill_id, 3102);
    inspect<PetSkillManualView>("claimable");
}

// A collected skill's 已集齐 keeps clear of the red dot of its waiting reward, which stood over its last character.
TEST_F(SkillManual, ACollectedSkillsTagKeepsClearOfTheRedDotOfItsReward) {
    collect({{3102, 9}, {3101, 7}});
    openManual();
    const auto tag = findWidget("imgGetTag");
    ASSERT_TRUE(tag);
    const auto dot = tag->getParentWidget()->getChild("imgRedPoint");
    // A hidden dot would let the next check pass without proving anything.
    ASSERT_TRUE(dot->isVisible());
    EXPECT_FALSE(tag->getDerivedRect().intersects(dot->getDerivedRect()));
}

// A second tap before the answer would be refused as claimed, after the award had shown.
TEST_F(SkillManual, AClaimIsSentOnceUntilItsAnswerOrItsRefusal) {
    // 30 + 20 copies make a total of 50, enough for a tier reward as well as for the skill's own.
    collect({{3102, 30}, {3101, 20}});
    openManual();
    click("btnAction");
    click("btnAction");
    EXPECT_EQ(sent<CS_SINGLE_SKILL_COLLECT>().size(), 1U);
    // The tier claim goes out while the skill claim is still unanswered, so the two are held back
    // separately.
    click("wt2");
    click("wt2");
    EXPECT_EQ(sent<CS_SKILL_COLLECT>().size(), 1U);

    // The refusal carries the packet id of the tier claim, and that is what lets the same tap send
    // again.
    receive(SC_SYS_ERROR{.packet_id = CS_SKILL_COLLECT::ID, .text_id = text::Claimed});
    click("wt2");
    EXPECT_EQ(sent<CS_SKILL_COLLECT>().size(), 2U);
    PetController::get().onSCSingleSkillCollect({102, 3102});
    close<GetItemView>();
    // The states are sent again with nothing taken, so the reward of 3102 waits once more and the
    // tap has something to claim.
    collect({{3102, 30}, {3101, 20}});
    click("btnAction");
    EXPECT_EQ(sent<CS_SINGLE_SKILL_COLLECT>().size(), 2U) << "the answer frees it";
}

TEST_F(SkillManual, AClaimedRewardIsRefusedHereAndTheNextWaitingOneIsChosen) {
    collect({{3102, 9}, {3101, 7}}, {3102});
    auto& manual = openManual();
    EXPECT_EQ(manual.getSelected()->skillId, 3101);
    // The states come before the answer, so 3101 already counts as taken when the answer moves the
    // choice on.
    PetController::get().onSCSkillCollectStates({{3102, 3101}, {}});
    PetController::get().onSCSingleSkillCollect({101, 3101});
    EXPECT_EQ(manual.getSelected()->skillId, 3105) << "with nothing waiting, the red group's first";
}

TEST_F(SkillManual, ATierIsClaimableWhenAllCopiesPassTheTopEvenIfTheServerCountsLess) {
    collect({{3102, 30}, {3101, 20}}, {}, {1});
    // Overrides the total of 50 that collect has just sent: the copies now add up to 50 while the
    // server says 3.
    PetController::get().onSCAllSkillnum({3});
    openManual();
    click("wt2");
    EXPECT_EQ(lastSent<CS_SKILL_COLLECT>().reward_id, 2);
    EXPECT_TRUE(isVisible("wt2/imgLight"));
    PetController::get().onSCSkillCollectStates({{}, {1, 2, 3, 4}});
    fireGlobalEvent(Event::PetAllSkillCollectRefresh{4});
    EXPECT_FALSE(isVisible("wt2/imgLight")) << "an emptied chest has no light";
    click("wt2");
    EXPECT_TRUE(showsText("该奖励已经全部领取!"));
    // Still the one request from before: the tap on the emptied chest ends in the message.
    EXPECT_EQ(sent<CS_SKILL_COLLECT>().size(), 1U);
}

// The list has no scroll bar: its groups end whole at its foot, and a sign there points down to the rest.
TEST_F(SkillManual, TheGradeGroupsEndWholeAtTheFootWhichPointsDownToTheRest) {
    openManual();
    advance(1s);
    auto& list = widget<zel::ScrollView>("pagedLayout");
    const engine::Rect view = list.getDerivedRect();
    // Walks the visible widgets under the list. A hidden widget ends its branch, since its
    // children are not drawn either.
    const std::function<void(zel::Widget&)> checkTexts = [&](zel::Widget& widget) {
        if (!widget.isVisible()) return;
        if (const auto label = Ptr(&widget).as<zel::Label>(); label && !label->getText().empty()) {
            const engine::Rect text = TextLook::drawnTextFrame(*label);
            // With y growing upwards, a text passes if it lies wholly above the foot or wholly
            // below it, with one unit of tolerance for rounding. A text that straddles the foot
            // fails both halves.
            EXPECT_TRUE(text.y >= view.y - 1 || text.top() <= view.y + 1)
                << "the foot of the list cuts across \"" << label->getText() << "\"";
        }
        for (const auto& child : widget.getWidgets()) checkTexts(*child);
    };
    checkTexts(*list.getInnerContainer());

    // What the sign adds to the foot, as the window has it, against the same foot without it.
    const auto signsBrightness = [&] {
        constexpr float SIGN_ROOM = 40;
        const engine::Rect foot{view.center().x - SIGN_ROOM / 2, view.y, SIGN_ROOM, SIGN_ROOM};
        step();
        const double shown = PictureLook::brightnessOf(foot, game().director().captureFrame());
        list.setPointsToMoreBelow(false);
        step();
        const double bare = PictureLook::brightnessOf(foot, game().director().captureFrame());
        list.setPointsToMoreBelow(true);
        return shown - bare;
    };
    constexpr double GOLD_OVER_THE_PANEL = 40;
    EXPECT_GT(signsBrightness(), GOLD_OVER_THE_PANEL) << "no sign of the groups below";
    list.jumpToBottom();
    // The sign is switched on here too, yet at the end of the list it draws nothing, so both
    // captures are equal and the difference is exactly 0.
    EXPECT_EQ(signsBrightness(), 0) << "a sign at the end of the list";
}

// The orange group at the foot of the first page fills its row: four more companions of that grade, with skills of
// their own in it.
class SkillManualOfFullRows : public SkillManual {
protected:
    static constexpr int ORANGE = 4;

    // The rows are added in the constructor, which runs before the test body opens the manual, so
    // the groups are built with them. The ids come out as 901, 902, 903 and 909, and the sort
    // values run from 101 to 104.
    SkillManualOfFullRows() {
        std::vector<PetCfgRow> kinds;
        int sort = 100;
        for (const int skill : {3101, 3102, 3103, 3109}) {
            kinds.push_back({.id = 900 + skill % 100,
                             .name = "灵狐",
                             .color = ORANGE,
                             .model = {71102},
                             .self_skill = {skill},
                             .sort = ++sort});
        }
        addRows<PetCfgRow>("pet_cfg", kinds);
    }
};

// The sign at the foot stands where it hides no caption of a full row.
TEST_F(SkillManualOfFullRows, TheSignOfMoreBelowHidesNoCaptionOfAFullRow) {
    openManual();
    advance(1s);
    ASSERT_TRUE(isVisible("pagedLayout4/wtSkill3109")) << "the orange group holds its seventh cell";
    auto& list = widget<zel::ScrollView>("pagedLayout");
    ASSERT_TRUE(list.getMoreBelowSignFrame()) << "the sign shows";
    inspect<PetSkillManualView>("full-rows");
}

TEST_F(SkillManual, SwitchingToUseTakesTheUsePoolAndEveryGroupGetsItsCells) {
    openManual();
    advance(1s);
    EXPECT_TRUE(isVisible("pagedLayout5/wtSkill3105")) << "a group of one skill gets its cell";
    click("rbUse");
    advance(1s);
    // The group numbers mean something else after the switch: group 5 is gone and group 3 is
    // filled from the other pool.
    EXPECT_FALSE(isVisible("pagedLayout5"));
    EXPECT_TRUE(isVisible("pagedLayout3"));
    inspect<PetSkillManualView>("by-use");
}

/// The runs of columns without green between those with it, left to right, in screen pixels.
std::vector<int> gapsInGreen(const engine::Image& screen, engine::PixelRect area) {
    const auto green = [](const engine::Pixel& p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    std::vector<int> gaps;
    // -1 means that no green has been met yet, so the margin to the left is not counted as a gap.
    int gap = -1;
    for (int x = area.x; x < area.x + area.width; ++x) {
        bool inked = false;
        for (int y = area.y; y < area.y + area.height && !inked; ++y) inked = green(screen.at(x, y));
        // A gap is stored when the next green column ends it, so the margin to the right is
        // dropped as well. With G for green, the columns "..G.GG..G." give 1 and 2.
        if (inked && gap > 0) gaps.push_back(gap);
        if (inked)
            gap = 0;
        else if (gap >= 0)
            ++gap;
    }
    return gaps;
}

// A skill's figure is spelt in picture digits after its arrow: "↑50%" reads as one number, its digits and its per cent
// sign as close as a text's letters, not each in a box of its own.
TEST_F(SkillManual, ASkillsFigureInPictureDigitsReadsAsOneNumber) {
    openManual();
    advance(1s);
    click("pagedLayout4/wtSkill3115");
    auto& line = widget<zel::RichLabel>("lv1/des/label");
    ASSERT_NE(line.getPlainText().find("伤害额外提升"), std::string::npos);
    const engine::Image screen = game().director().captureFrame();
    const std::vector<int> gaps = gapsInGreen(screen, PictureLook::pixelsOf(line.getDerivedRect(), screen));
    // Three gaps mean four pictures. The count also needs every picture to be unbroken from left
    // to right, since a column without green inside one would add a gap.
    ASSERT_EQ(gaps.size(), 3U) << "the arrow, 5, 0 and %";
    // The limit below is in layout units, 1280 to the screen's width, while the gaps are in
    // pixels. A capture 2560 wide has 2 pixels to a unit and allows 6.
    const double pixelsPerUnit = static_cast<double>(screen.width) / 1280;
    // Starts at 1 because gap 0 lies between the arrow and the first digit, which may stand
    // further apart.
    for (std::size_t digit = 1; digit < gaps.size(); ++digit) {
        EXPECT_LE(gaps[digit], 3 * pixelsPerUnit) << "after the figure's picture " << digit;
    }
}

TEST_F(SkillManual, ATouchedSkillShowsTheWaysToGetItsCompanion) {
    auto& manual = openManual();
    advance(1s);
    click("pagedLayout4/wtSkill3115");
    EXPECT_EQ(manual.getSelected()->tid, 115);
    click("btnGetSkill");
    // Six names, one of whose links is no number: five rows in a list four rows high.
    EXPECT_TRUE(isVisible("pgvWayToGetList/item5"));
    // Five rows would need 52 * 5 + 6 * 4 = 284; the list stops at four rows, 226, and the rest
    // scrolls.
    EXPECT_FLOAT_EQ(widget("pgvWayToGetList").getHeight(), 52 * 4 + 6 * 3);
    EXPECT_FALSE(isVisible("wtWayToGet/btnWayToGet"));
    inspect<PetSkillManualView>("ways");
    click("wtWayToGet");
    EXPECT_FALSE(isVisible("pgvWayToGetList"));

    click("pagedLayout4/wtSkill3104");
    click("btnGetSkill");
    EXPECT_TRUE(isVisible("wtWayToGet/btnWayToGet")) << "a kind with one way has the single button";
}

TEST_F(SkillManual, ClosingGoesBackToThePetWindowUnlessOpenedByALink) {
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    // The opening by a link comes first: the second closing leaves the pet window open, which
    // would spoil the check for its absence. The second opening also shows that the link is not
    // remembered.
    openManual(true);
    click("btn_close");
    EXPECT_FALSE(isOpen<PetViewMaster>());
    openManual();
    click("btn_close");
    EXPECT_TRUE(isOpen<PetViewMaster>());
}

TEST_F(SkillManual, TheSimulatorKeepsItsLevelsWithinTheSkillsRange) {
    openManual();
    click("btnSkillSimulator");
    advance(500ms);
    auto& simulator = view<PetSkillManualSimulatorView>();
    const int skill = simulator.getSelected()->skillId;
    // The level starts at its lowest, so this tap has to leave it at 1.
    click("reducebtn");
    EXPECT_EQ(PetModel::get().getSimulatorDataBySkillId(skill)->level, 1);
    click("upbtn");
    // One more after the top: the level stays at 10, and with no next level its fight power is
    // hidden.
    click("addbtn");
    EXPECT_EQ(PetModel::get().getSimulatorDataBySkillId(skill)->level, 10);
    EXPECT_FALSE(isVisible("labFightPowerNext"));
    inspect<PetSkillManualSimulatorView>();
    // The skill has not been collected, so there is no level of the player's own to take over: the
    // level falls to 1 and a message says why.
    click("btnMyLevel");
    EXPECT_EQ(PetModel::get().getSimulatorDataBySkillId(skill)->level, 1);
    EXPECT_TRUE(showsText("尚未收集该技能"));
    // Raises the level again, so that the reset has something to undo.
    click("upbtn");
    click("btnResetAll");
    EXPECT_EQ(PetModel::get().getSimulatorDataBySkillId(skill)->level, 1);
    click("btn_close");
    EXPECT_TRUE(isOpen<PetSkillManualView>()) << "the simulator goes back to the skill manual";
}

}  // namespace
