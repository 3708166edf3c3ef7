/*
 * Follows a merge from the server's answer to the result window, and the preview's fate attributes
 * to their list. Most window cases send a pet list, open the merge tab for the spare and feed it a
 * preview, because the tab's buttons act on that pair and preview. The result case goes on through
 * the merge answer and waits for the window, while the case of interrupted shows opens the window
 * directly with a ready result. The choice of new talents is checked on its own, without a window.
 */
#include "schema/skill.h"
#include "support/Heard.h"
#include "support/SampleCompanions.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/pet/view/merge/PetMergeView.h"

namespace {

using namespace std::chrono_literals;
using namespace AttributeConsts;

// Builds the main pet and the spare with fixed growth, so that the differences a case expects can
// be worked out from the numbers below.
class MergeResult : public WithPets {
protected:
    /// The fighter is 青鸾, the pet given up to her 紫苏, each with her own growth.
    static PetRecord companion(std::string id, int state, int quality, std::vector<int> talents = {}) {
        // Has to be read before the id is moved into pet() below. Any id other than "spare" gets
        // the fighter's look and numbers: level 20, aptitude 12, intimacy 6000.
        const bool isSpare = id == "spare";
        const auto& look = SampleCompanions::companion(isSpare ? 2 : 1);
        PetRecord record = pet(std::move(id), state, quality, isSpare ? 16 : 20);
        record.tid = look.tid;
        record.name = look.name;
        record.dress = look.dress;
        record.apti = isSpare ? 9 : 12;
        record.intimacy = isSpare ? 3200 : 6000;
        record.attr_list = {{UPDATE_ATTACK, isSpare ? 70 : 100},
                            {UPDATE_DEFENSE, isSpare ? 40 : 60},
                            {UPDATE_MAX_HP, isSpare ? 850 : 1200},
                            {PET_FIGHT, isSpare ? 720 : 1000}};
        for (const int talent : talents) record.skills.push_back(WithPets::talent(talent));
        return record;
    }

    // The pet list has to be received first, since the pet given up is looked up in it by id.
    void openMergeOf(const std::string& subId) {
        openAllFunctions();
        PetController::get().openPetMergeView(pets().getPetInfo(subId));
        step();
    }
};

TEST_F(MergeResult, TheResultComparesTheMergedPetWithTheMainPetBefore) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3, {3101}), companion("spare", FREE, 2, {4101, 3102})}});
    openMergeOf("spare");
    PetRecord merged = companion("main", FIGHTING, 3, {3101, 4101, 3102});
    // Level is the one number raised over the main pet's 20, so the first row shows +5 and the
    // second shows no gain.
    merged.level = 25;
    // The preview comes before the tap on the merge button, which then sends its request without
    // any confirmation for this pair.
    receive(SC_PET_MERGE_PREVIEW{merged, {}});
    click("btnMerge");
    ASSERT_EQ(sent<CS_PET_MERGE>().size(), 1U);

    // Starts listening before the answer arrives; an event fired earlier would not be counted.
    const Heard<Event::UpdatePetMerged> resets;
    receive(SC_PET_MERGE{merged, {}});
    // The result window opens some time after the answer, so the case waits for the window itself
    // instead of a fixed time.
    advanceUntil([this] { return isOpen<PetMergeResultView>(); });
    EXPECT_EQ(resets.size(), 1U);
    advance(2s);
    inspect<PetMergeResultView>();
    EXPECT_EQ(textOf("row1/labUp"), "+5");
    EXPECT_FALSE(isVisible("row2/labUp"));
    // The merge answer carried an empty list beside the pet, so there is nothing to show as
    // awards.
    EXPECT_FALSE(isVisible("awards"));
    // The merged pet has 3101, 4101 and 3102. The main pet knew 3101 before, which leaves two new
    // ones.
    EXPECT_EQ(widget<zel::ListView>("lvSkills").getItemCount(), 2);

    const Heard<Event::PET_MERGE_RESULT_CLOSE> closes;
    close<PetMergeResultView>();
    EXPECT_EQ(closes.size(), 1U);
}

// A tap closes the window at any moment of its show, and the next result lays its figure and rows out afresh.
TEST_F(MergeResult, AResultClosedDuringItsShowLeavesTheNextOneInPlace) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3)}});
    const PetMergeResult result{PetSnapshot{.level = 20}, companion("main", FIGHTING, 3), {}};
    // A fast show gives the reference places. They are copied before the window closes and
    // compared exactly in every round below, so even a small shift left over from an interrupted
    // show is seen.
    open<PetMergeResultView>(result, true);
    const engine::Vec2 figure = widget("figureHolder").getDerivedPosition();
    const engine::Vec2 row = widget("row1/labValue").getDerivedPosition();
    close<PetMergeResultView>();

    // The figure grows until 0.5 s and settles until 1 s; the rows come in after it.
    for (const auto closedAt : {0.4s, 1.1s}) {
        for (const bool isFastShow : {false, true}) {
            SCOPED_TRACE(testing::Message() << closedAt.count() << " s, fast " << isFastShow);
            // The interrupted show is the slow one, since a fast show has no movement to be caught
            // in. The next opening has to undo whatever scale, place or opacity it left.
            open<PetMergeResultView>(result, false);
            advance(closedAt);
            close<PetMergeResultView>();
            open<PetMergeResultView>(result, isFastShow);
            // Two seconds reach past the figure and the rows, so a slow show has come to rest as
            // well.
            advance(2s);
            EXPECT_EQ(widget("figureHolder").getDerivedPosition(), figure);
            EXPECT_EQ(widget("figure").getScale(), 1);
            EXPECT_EQ(widget("row1/labValue").getDerivedPosition(), row);
            EXPECT_EQ(widget("row1/labValue").getOpacity(), engine::OPAQUE);
            close<PetMergeResultView>();
        }
    }
}

TEST_F(MergeResult, NewTalentsComeByColourAndEqualsKeepTheirOrder) {
    const Pet main = PetInfoVo::fromServer(companion("main", FIGHTING, 3, {3101}));
    // 3101 is known to the main pet already and 5011 is a learnt skill, not a talent, so both have
    // to drop out. 3102, 4101 and 3103 remain.
    const std::vector<PetSkillEntry> merged{
        talent(3101), talent(3102), talent(4101), talent(3103), {5011, PetConst::PetSkillType::LearnSkill, 1, 1}};
    std::vector<int> ids;
    for (const auto& skill : PetMergeResults::newSkills(merged, main->getSkillList())) ids.push_back(skill.id);
    std::vector<int> expected{3102, 4101, 3103};
    // Colours are read from the skill table, so the expectation follows the table. The sort has to
    // be stable: with equal colours 3102 stays before 3103, as in the merged list.
    std::ranges::stable_sort(expected, std::greater{}, [](int id) { return ConfigManager::getSkill(id)->color; });
    EXPECT_EQ(ids, expected);
}

TEST_F(MergeResult, TheFateListShowsOnlyKnownAttributesAboveZeroWithTheirGains) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2)}});
    openMergeOf("spare");
    PetRecord merged = companion("main", FIGHTING, 3);
    // Two of the four entries have to go: the fight power, although its 9 is above zero, and the
    // hit, which is 0. Defence is sent before attack on purpose.
    merged.fate_attr = {{UPDATE_DEFENSE, 40}, {UPDATE_ATTACK, 50}, {PET_FIGHT, 9}, {UPDATE_HIT, 0}};
    receive(SC_PET_MERGE_PREVIEW{merged, {}});
    // The figures come to rest before the tap and before the frames of the widgets are compared.
    letFiguresSettle();
    click("btnFate");
    ASSERT_TRUE(isOpen<PetFateAttrView>());
    EXPECT_FALSE(widget("panel").getDerivedRect().intersects(widget("btnFate").getDerivedRect()))
        << "the list stands over the button that opened it";
    // The list may not hide what the player compares it with: the fight power of the three boxes
    // and the attributes of the preview.
    for (const char* const covered : {"box1/wtFight", "box2/wtFight", "box3/wtFight", "preview/attrs"}) {
        EXPECT_FALSE(widget("panel").getDerivedRect().intersects(widget(covered).getDerivedRect())) << covered;
    }
    inspect<PetFateAttrView>();
    EXPECT_EQ(widget<zel::ListView>("lvAttrs").getItemCount(), 2);
    // Attack stands first although it was sent second, so the rows follow an order of their own
    // and not that of the packet.
    EXPECT_EQ(textOf("lvAttrs/0/labValue"), "50");
}

// Every known fate attribute shows in one list as tall as its rows, none of them scrolled away; a preview with none
// shows the empty note.
TEST_F(MergeResult, TheFateListGrowsToAllItsRowsOrShowsItsEmptyNote) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2)}});
    openMergeOf("spare");
    // One merged record serves both halves of the case: first with many attributes, then with its
    // fate list replaced.
    PetRecord merged = companion("main", FIGHTING, 3);
    // What a well-matched pair brings: much life, less attack and defence, a little of every element and rate.
    for (const auto& [type, value] : std::initializer_list<std::pair<int, std::int64_t>>{{UPDATE_ATTACK, 180},
                                                                                         {UPDATE_DEFENSE, 95},
                                                                                         {UPDATE_MAX_HP, 2400},
                                                                                         {UPDATE_HIT, 60},
                                                                                         {UPDATE_EVADE, 45},
                                                                                         {UPDATE_CRITICAL, 52},
                                                                                         {UPDATE_TENACITY, 38},
                                                                                         {ICE_ACK, 30},
                                                                                         {FIRE_ACK, 34},
                                                                                         {THUNDER_ACK, 28},
                                                                                         {POISON_ACK, 26},
                                                                                         {ICE_DEF, 22},
                                                                                         {FIRE_DEF, 25},
                                                                                         {THUNDER_DEF, 20},
                                                                                         {POISON_DEF, 18},
                                                                                         {UPDATE_DEEPEN_DAMAGE, 150},
                                                                                         {UPDATE_REDUCE_DAMAGE, 120},
                                                                                         {UPDATE_CRITICAL_DAMAGE, 300},
                                                                                         {UPDATE_CRITICAL_REDUCE, 200}})
        merged.fate_attr.push_back({type, value});
    receive(SC_PET_MERGE_PREVIEW{merged, {}});
    letFiguresSettle();
    click("btnFate");
    EXPECT_FALSE(widget("panel").getDerivedRect().intersects(widget("btnFate").getDerivedRect()))
        << "a list too tall to hang under its button covers it";
    inspect<PetFateAttrView>("all");
    auto& list = widget<zel::ListView>("lvAttrs");
    // Nineteen were sent, each above zero, so none is left out.
    EXPECT_EQ(list.getItemCount(), 19);
    // A scroll limit of 0 means that the rows fit in the list's own height; a row too many would
    // make it positive.
    EXPECT_EQ(list.getScrollLimit(), 0) << "nothing to scroll";
    EXPECT_FALSE(isVisible("labEmpty"));
    // The list has to be closed before the next preview, so that the second tap opens it afresh
    // from the new values.
    close<PetFateAttrView>();

    // The list that is sent is not empty, but its one value is 0. The note therefore depends on
    // what is left after the filter, not on the size of the packet's list.
    merged.fate_attr = {{UPDATE_ATTACK, 0}};
    receive(SC_PET_MERGE_PREVIEW{merged, {}});
    letFiguresSettle();
    click("btnFate");
    EXPECT_TRUE(isVisible("labEmpty"));
    EXPECT_FALSE(isVisible("lvAttrs"));
    inspect<PetFateAttrView>("empty");
}

}  // namespace
