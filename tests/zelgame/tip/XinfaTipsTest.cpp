/*
 * Checks the tips for xinfa, from the text rules and the tables behind them to the windows for
 * books, worn skills and the god xinfa. The fixture feeds pets in through a server message and
 * reads them back from the model, so the tips get the same objects as in play. Button presses are
 * counted by callbacks that the fixture hands over, and the requests sent are inspected where a
 * click could cause one.
 */
#include <algorithm>

#include "platform/ui/Checkbox.h"
#include "platform/ui/WidgetManager.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "schema/skill_des.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/XinfaTipRules.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/pet/TipGodXFView.h"
#include "zelgame/tip/view/pet/TipXFView.h"

using namespace std::chrono_literals;

TEST(XinfaTipRules, WritesNimbusInTenThousandsWithTheSecondDecimalCut) {
    // The digits past the first decimal are cut and not rounded: 129999 is 12.9999 ten-thousands
    // and shows 12.9, not 13. A zero decimal is left out, as in 120000, and amounts below 10000
    // stay as they are.
    for (const auto& [amount, shown] : {std::pair<std::int64_t, const char*>(9999, "9999"),
                                        {10000, "1万"},
                                        {123456, "12.3万"},
                                        {120000, "12万"},
                                        {129999, "12.9万"}}) {
        EXPECT_EQ(XinfaTipRules::nimbusText(amount), shown) << amount;
    }
}

class XinfaTips : public WithPets {
protected:
    static constexpr int BLUE_XINFA = 5012;
    static constexpr int PURPLE_XINFA = 5013;
    static constexpr int BOOK = 28010001;

    static TipController& service() { return TipController::get(); }

    // Replies with the model's pet, not the record, so a test sees what the client made of the
    // message. The pet wears the blue xinfa in place 1 at the given level.
    Pet wearer(int xinfaLevel, int reincarnations = 0) {
        PetRecord record = pet("a", FIGHTING, 3, 40);
        record.reincarnation_count = reincarnations;
        record.skills = {xinfa(BLUE_XINFA, 1, xinfaLevel)};
        receive(SC_PET_LIST{{record}});
        return pets().getPetInfo("a");
    }

    // Opens the tip with both actions: the first button takes the xinfa off and the second raises
    // it. Calling it again while the tip is open refills that tip.
    Ptr<TipXFView> showWorn(const Pet& worn, int level) {
        return service().showPetSkillTips(BLUE_XINFA, level, "卸下", {_caller, [this] { ++_takenOff; }}, "升级",
                                          {_caller, [this] { ++_raised; }}, {.isLvUpOp = true, .vo = worn});
    }

    // Named as the owner of both callbacks, which capture the fixture to reach its counters.
    Owner _caller;
    int _takenOff = 0;
    int _raised = 0;
};

TEST_F(XinfaTips, EveryOrdinaryXinfaOfTheSampleSaysAndGivesWhatEachOfItsLevelsAdds) {
    constexpr int GOD_XINFA_TYPE = 14;
    // Attribute rows are keyed by skill and level together: skill 5012 at level 3 is row 5012003.
    constexpr int ATTR_ROWS_A_SKILL = 1000;
    int checked = 0;
    for (const SkillRow& skill : conf(table::skill)) {
        // Skips skills with no pet type and those of type 14 and above, so only ordinary xinfa are
        // checked.
        if (skill.pet_skill_type == 0 || skill.pet_skill_type >= GOD_XINFA_TYPE) continue;
        ++checked;
        const auto described = conf(table::skill_des).find(skill.id);
        // Stops the test here, since the description is dereferenced below.
        ASSERT_TRUE(described) << skill.name << ": its tip would show empty rows";
        for (int level = 1; level <= skill.max_lv; ++level) {
            EXPECT_TRUE(std::ranges::any_of(
                described->index, [&](const SkillDesLevel& row) { return row.level == level && row.fight > 0; }))
                << skill.name << " level " << level;
            EXPECT_TRUE(conf(table::pet_skill_attr).find(skill.id * ATTR_ROWS_A_SKILL + level))
                << skill.name << " level " << level << " adds nothing";
        }
    }
    // Guards against a filter or table that lets nothing through, in which case the loop would
    // pass without checking a thing.
    EXPECT_GT(checked, 10);
}

TEST_F(XinfaTips, ABookShowsItsXinfaWithARowForEachColourAndWhatDecomposingYields) {
    service().showTipsByItemType(PropsVo::createByData({.itemTid = BOOK, .cnt = 1}));
    advance(200ms);
    inspect<TipHudView>("book");
    EXPECT_EQ(widget<zel::ListView>("listEffects").getItemCount(), 3);
    EXPECT_TRUE(showsText("分解可获得"));
    EXPECT_FALSE(isVisible("buttons"));
}

TEST_F(XinfaTips, AWornXinfaCanBeRaisedAgainAndAgainAndTakenOffOnce) {
    MainPlayData::get().nimbus = 123456;
    showWorn(wearer(3), 3);
    advance(200ms);
    inspect<TipHudView>("worn xinfa");
    EXPECT_TRUE(showsText("12.3万"));
    EXPECT_FALSE(isVisible("chkAutoBuy"));
    // Raising keeps the tip open for another press, so two clicks count twice, while taking off
    // closes it.
    click("btn2");
    click("btn2");
    EXPECT_EQ(_raised, 2);
    EXPECT_TRUE(isOpen<TipXFView>());
    click("btn1");
    EXPECT_EQ(_takenOff, 1);
    EXPECT_FALSE(isOpen<TipXFView>());
}

TEST_F(XinfaTips, TheAutoBuyChoiceLastsWhileTheTipIsRefilledAndEndsWithIt) {
    const Pet worn = wearer(6);
    showWorn(worn, 6);
    ASSERT_TRUE(isVisible("chkAutoBuy"));
    click("chkAutoBuy");
    EXPECT_TRUE(PetModel::get().isAutoBuyXFExp());
    // Shown again without closing, the tip is refilled for level 7 and keeps the tick. Closing it
    // resets the choice in PetModel, so the next tip starts unticked.
    showWorn(worn, 7);
    EXPECT_TRUE(widget<zel::Checkbox>("chkAutoBuy").isSelected());
    service().closeAllTips();
    EXPECT_FALSE(PetModel::get().isAutoBuyXFExp());
    showWorn(worn, 7);
    EXPECT_FALSE(widget<zel::Checkbox>("chkAutoBuy").isSelected());
}

TEST_F(XinfaTips, AtThePetsCapTheTipLeadsToReincarnation) {
    // Without a reincarnation level 10 is the cap, and the first one lifts it to 11. The second
    // button therefore changes its text and leads away, closing the tip instead of raising.
    showWorn(wearer(10), 10);
    advance(200ms);
    inspect<TipHudView>("cap");
    EXPECT_TRUE(showsText("美人1转后心法等级上限提升至11级"));
    EXPECT_EQ(textOf("btn2"), "前往转生");
    click("btn2");
    EXPECT_FALSE(isOpen<TipXFView>());
}

TEST_F(XinfaTips, AnAnchoredTipStaysOnTheScreen) {
    const auto tip =
        service().showPetSkillTips(PURPLE_XINFA, 1, {}, {}, {}, {}, {.pos = TipAnchor{.x = 1270, .y = 300}});
    advance(100ms);
    const auto panel = tip->getRootWidget()->getChild("panel");
    // A panel starting at x = 1270 would run over the right edge, so it is moved back until it
    // just touches it.
    EXPECT_NEAR(panel->getDerivedRect().right(), zel::WidgetManager::get().getScreenSize().width, 1);
}

TEST_F(XinfaTips, TheGodXinfaTellsWhatStandsInTheWayOfItsNextLevel) {
    PetRecord record = ofKind(pet("god", FIGHTING, 6, 60), 106);
    record.skills = {xinfa(PetConst::GodXFId, PetConst::GodXFPos, 1), xinfa(BLUE_XINFA, 1, 5)};
    receive(SC_PET_LIST{{record}});
    const Pet god = pets().getPetInfo("god");
    const auto skill = god->getLearnSkillByIndex(PetConst::GodXFPos);

    service().showGodPetSkillTips(skill, god);
    inspect<TipGodXFView>("locked");
    EXPECT_TRUE(isVisible("btnActive"));
    // The last argument asks for the tip without its activation button, for the same pet and
    // skill.
    service().showGodPetSkillTips(skill, god, true);
    EXPECT_FALSE(isVisible("btnActive"));

    record.god_step = 2;
    receive(SC_PET_LIST{{record}});
    // Pet and skill are fetched anew after the second list, so the tip is filled from the state
    // with step 2.
    const Pet stepped = pets().getPetInfo("god");
    service().showGodPetSkillTips(stepped->getLearnSkillByIndex(PetConst::GodXFPos), stepped);
    inspect<TipGodXFView>("payable");
    // Forgets earlier requests, so the empty list below speaks for this click alone: lacking
    // experience is told to the player and nothing is sent.
    clearSent();
    click("btnLvup");
    EXPECT_TRUE(showsText("心法经验不足"));
    EXPECT_TRUE(sent<CS_PET_SKILL_LV_UP>().empty());
}
