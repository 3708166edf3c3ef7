#include <map>

#include "platform/ui/Label.h"
#include "protocol/DupProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "support/SampleCompanions.h"
#include "texts/pet_merge.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/merge/PetListView.h"
#include "zelgame/pet/view/merge/PetMergeView.h"

namespace {

using namespace std::chrono_literals;

class PetMerge : public WithPets {
protected:
    static PetRecord companion(std::string id, int state, int quality, std::vector<int> talents = {}) {
        // Each a companion of the sample with its own figure and a growth of its own: level, aptitude, intimacy and
        // fight power; an id not listed is the first of them. The fighter leads the others in aptitude and
        // intimacy, so that only quality and talents make a sub pet's gain.
        struct Sample {
            int number;
            int level;
            int aptitude;
            std::int64_t intimacy;
            std::int64_t fight;
        };
        static const std::map<std::string, Sample> samples{
            {"main", {1, 45, 12, 8600, 5200}},  {"spare", {2, 38, 9, 4200, 3100}}, {"best", {3, 30, 11, 5100, 4300}},
            {"bound", {4, 48, 13, 7200, 6900}}, {"fine", {5, 52, 14, 9900, 7800}}, {"other", {6, 35, 9, 3000, 2600}},
            {"x", {7, 26, 8, 2600, 1800}},      {"y", {8, 31, 7, 3900, 2400}},     {"z", {2, 22, 6, 1500, 1200}}};
        const Sample sample = samples.contains(id) ? samples.at(id) : samples.at("main");
        PetRecord record = pet(std::move(id), state, quality, sample.level);
        const auto& look = SampleCompanions::companion(sample.number);
        record.tid = look.tid;
        record.name = look.name;
        record.dress = look.dress;
        record.apti = sample.aptitude;
        record.intimacy = sample.intimacy;
        record.attr_list = {{AttributeConsts::UPDATE_ATTACK, sample.fight / 10},
                            {AttributeConsts::PET_FIGHT, sample.fight}};
        for (const int talent : talents) record.skills.push_back(WithPets::talent(talent));
        return record;
    }

    PetMergeView& openTab(const Pet& given = {}) {
        openAllFunctions();
        PetController::get().openPetMergeView(given);
        step();
        return view<PetMergeView>();
    }

    /// The preview that the server would send for the pair.
    void answerPreview(int quality, int skills) {
        PetRecord merged = companion("main", FIGHTING, quality);
        merged.level = 25;
        merged.attr_list = {{AttributeConsts::UPDATE_ATTACK, 180}, {AttributeConsts::PET_FIGHT, 1600}};
        for (int i = 0; i < skills; ++i) merged.skills.push_back(talent(2001 + i));
        receive(SC_PET_MERGE_PREVIEW{merged, {{.tid = 2050001, .num = 3}}});
    }
};

TEST_F(PetMerge, AnOpeningPlacesOnlyTheRecommendedMainPet) {
    // Eleven talents make two pages.
    receive(
        SC_PET_LIST{{companion("main", FIGHTING, 3),
                     companion("spare", FREE, 4, {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 4101, 4102, 4103})}});
    auto& tab = openTab();
    letFiguresSettle();
    inspect<PetViewMaster>("merge");
    EXPECT_EQ(tab.getMainPet()->getId(), "main");
    EXPECT_FALSE(tab.getSubPet());
    EXPECT_TRUE(showsText("选择副美人后可预览"));
    EXPECT_GE(contrastOf("labPreviewHint"), READABLE_CONTRAST) << "the hint on the backdrop";
    EXPECT_TRUE(isVisible("btnQuickAdd/red"));
    EXPECT_TRUE(sent<CS_PET_MERGE_PREVIEW>().empty());

    click("btnQuickAdd");
    EXPECT_EQ(tab.getSubPet()->getId(), "spare");
    EXPECT_EQ(lastSent<CS_PET_MERGE_PREVIEW>().look_id, "main");
    // The better sub pet lends its look by default.
    EXPECT_EQ(tab.getMergeId(), "spare");
    EXPECT_TRUE(showsText("当前已是最佳推荐"));
    EXPECT_EQ(widget<zel::Label>("labNote").getTextColor(), widget("labNote").getThemeColor("gold"));
    answerPreview(4, 11);
    // The figures have faded in.
    advance(1s);
    letFiguresSettle();
    inspect<PetViewMaster>("merge-preview");
    EXPECT_EQ(textOf("attr1/labValue"), "25");
    // Two pages, a dot each, side by side under the cells.
    const engine::Rect first = widget<zel::Widget>("dots/dot0").getDerivedRect();
    const engine::Rect second = widget<zel::Widget>("dots/dot1").getDerivedRect();
    EXPECT_GE(second.x, first.x + first.width);
    EXPECT_LE(first.y + first.height, widget<zel::Widget>("gdSkills").getDerivedRect().y);
    click("btnChangeHead");
    EXPECT_EQ(tab.getMergeId(), "main");
}

TEST_F(PetMerge, TheGuidesBubbleAtTheMergeButtonLeavesEveryWordAndCellOfTheTabInSight) {
    namespace Id = GuideDefine::GUIDE_ID;
    receive(
        SC_PET_LIST{{companion("main", FIGHTING, 3),
                     companion("spare", FREE, 4, {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 4101, 4102, 4103})}});
    openTab(pets().getPetInfo("spare"));
    PetRecord merged = companion("main", FIGHTING, 4);
    receive(SC_PET_MERGE_PREVIEW{merged,
                                 {{.tid = 2050001, .num = 3}, {.tid = 2060001, .num = 2}, {.tid = 2070001, .num = 1}}});
    GuideController& guide = GuideController::get();
    guide.setGuideState(true);
    guide.setCurGuideStep(Id::PET_MERGRE, 2);
    fireGlobalEvent(Event::GuideNextStep{});
    step();
    ASSERT_TRUE(guideArrowPointsAt("btnMerge"));
    letFiguresSettle();
    inspect<PetViewMaster>("merge-guide-refund");

    const auto arrow = guide.getCurrentArrow();
    const engine::Rect bubble = arrow->getPointer()->getChild("bg")->getDerivedRect();
    const std::function<void(const Ptr<zel::Widget>&)> expectClear = [&](const Ptr<zel::Widget>& widget) {
        const bool isGuides = widget == arrow->getMask() || widget == arrow->getPointer();
        if (!widget->isVisible() || isGuides || widget == arrow->getTarget()) return;
        const bool isWordOrCell = widget.as<zel::Label>() || widget->isTouchEnabled();
        if (isWordOrCell) {
            EXPECT_FALSE(bubble.intersects(widget->getDerivedRect())) << widget->getName();
        }
        for (const auto& child : widget->getWidgets()) expectClear(child);
    };
    expectClear(view<PetMergeView>().getRootWidget());
}

TEST_F(PetMerge, TheConfirmationsComeInTheirOrderAndActOnlyForThePairAsked) {
    PetRecord main = companion("main", FIGHTING, 3, {5011});
    PetRecord sub = companion("spare", FREE, 2, {5011});
    main.reincarnation_count = 1;
    sub.reincarnation_count = 1;
    sub.level = 45;
    receive(SC_PET_LIST{{main, sub}});
    openTab(pets().getPetInfo("spare"));
    answerPreview(3, 1);
    click("btnMerge");
    EXPECT_TRUE(showsText(lang(text::MergeBothReborn)));
    click("btn_sure");
    EXPECT_TRUE(showsText(lang(text::MergeSharedSkill)));
    EXPECT_FALSE(showsText(lang(text::MergeSubHighLevel)));

    // A new pair list came before the answer: the dialog asked about a pair the tab no longer holds.
    receive(SC_PET_LIST{{main, sub}});
    click("btn_sure");
    EXPECT_TRUE(sent<CS_PET_MERGE>().empty());
}

// A slow answer holds the merge: a second one would be refused, the sub pet being gone.
TEST_F(PetMerge, ASecondPressBeforeTheAnswerSendsNothing) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2)}});
    openTab(pets().getPetInfo("spare"));
    answerPreview(3, 0);
    click("btnMerge");
    click("btnMerge");
    advance(3s);
    click("btnMerge");
    EXPECT_EQ(sent<CS_PET_MERGE>().size(), 1U);

    receive(SC_SYS_ERROR{.packet_id = CS_PET_MERGE::ID, .text_id = 2513});
    advance(1100ms);
    click("btnMerge");
    EXPECT_EQ(sent<CS_PET_MERGE>().size(), 2U) << "the refusal frees it";
    EXPECT_EQ(lastSent<CS_PET_MERGE>().sub_id, "spare");
}

// The server's safety lock stops a merge with its unlock window alone; the merge may be asked again after it.
TEST_F(PetMerge, AMergeThatTheServersLockStopsMayBeAskedAgain) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2)}});
    openTab(pets().getPetInfo("spare"));
    answerPreview(3, 0);
    click("btnMerge");
    receive(SC_NEED_UNLOCK{});
    step();
    ASSERT_TRUE(game().ui().isOpened("SafetyLockView"));
    game().ui().close("SafetyLockView");
    advance(1100ms);
    click("btnMerge");
    EXPECT_EQ(sent<CS_PET_MERGE>().size(), 2U);
}

TEST_F(PetMerge, ASkippedAnimationShowsTheResultAtOnceAndTheNaturalEndFiresNothingMore) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2)}});
    openTab(pets().getPetInfo("spare"));
    answerPreview(3, 0);
    letFiguresSettle();
    const float mainBoxAt = widget("box1").getDerivedRect().x;
    click("btnMerge");
    const Heard<Event::PET_MERGE_SHOW_RESULT> shows;
    PetRecord merged = companion("main", FIGHTING, 3);
    receive(SC_PET_MERGE{merged, {}});
    step();
    inspect<PetViewMaster>("merging");
    // The merged box hides, and the two others start from where they stood.
    EXPECT_NEAR(widget("box1").getDerivedRect().x, mainBoxAt, 10);
    EXPECT_FALSE(isVisible("btnChangeHead")) << "it goes with the merged box";
    click("effectLayer");
    advance(3s);
    ASSERT_EQ(shows.size(), 1U);
    EXPECT_TRUE(shows.at(0).isFastShow);
}

TEST_F(PetMerge, ClosingDuringTheAnimationLeavesAUsableTabForTheNextOpening) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2)}});
    openTab(pets().getPetInfo("spare"));
    receive(SC_PET_MERGE{companion("main", FIGHTING, 3), {}});
    step();
    PetController::get().closePetView();
    step();
    openTab();
    EXPECT_FALSE(isVisible("effectLayer"));
    EXPECT_TRUE(isVisible("box1"));
    click("box1");
    EXPECT_TRUE(isOpen<PetListView>());
}

// Picking the sub pet, the filter is only its words: neither the tick nor the frame of a box that a tap would change,
// since a tap changes nothing; the main pet's picker opened after is a box again.
TEST_F(PetMerge, TheSubPickersFilterIsOnlyItsWords) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("x", FREE, 2)}});
    openTab();
    click("box2");
    ASSERT_TRUE(isOpen<PetListView>());
    EXPECT_EQ(textOf("cbFilter"), "只显示空闲的美人");
    EXPECT_EQ(widget("cbFilter").getBackground(), "") << "no frame round words that do nothing";
    close<PetListView>();
    click("box1");
    ASSERT_TRUE(isOpen<PetListView>());
    EXPECT_EQ(textOf("cbFilter"), "只显示空闲");
    EXPECT_NE(widget("cbFilter").getBackground(), "") << "the main pet's filter is a box again";
}

TEST_F(PetMerge, ThePickerOrdersSubPetsByTheirGainAndReversesEquals) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("x", FREE, 2), companion("y", FREE, 2),
                         companion("z", FREE, 2), companion("best", FREE, 4)}});
    openTab();
    click("box2");
    ASSERT_TRUE(isOpen<PetListView>());
    inspect<PetListView>("sub");
    // The better quality's arrow stands on the line of the stars it speaks of.
    const engine::Rect stars = widget<zel::Widget>("gdPets/0/barStar").getDerivedRect();
    const engine::Rect arrow = widget<zel::Widget>("gdPets/0/arrowStar").getDerivedRect();
    EXPECT_NEAR(arrow.y + arrow.height / 2, stars.y + stars.height / 2, stars.height);
    // Three equals come out in the reverse of the display order.
    std::vector<std::string> expected{"红绫"};
    for (const Pet& listed : pets().getPetsInOrder()) {
        if (listed->getQuality() == 2) expected.insert(expected.begin() + 1, listed->getName());
    }
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(textOf("gdPets/" + std::to_string(i) + "/labName"));
    EXPECT_EQ(names, expected);
    click("gdPets/0");
    EXPECT_FALSE(isOpen<PetListView>());
    EXPECT_EQ(view<PetMergeView>().getSubPet()->getId(), "best");
}

TEST_F(PetMerge, APickerOfManyCompanionsScrollsOnWholeRows) {
    std::vector<PetRecord> records{companion("main", FIGHTING, 3)};
    for (const char* id : {"spare", "best", "bound", "fine", "other", "x", "y"})
        records.push_back(companion(id, FREE, 2 + static_cast<int>(records.size()) % 3, {1, 2}));
    receive(SC_PET_LIST{records});
    openTab();
    click("box2");
    ASSERT_TRUE(isOpen<PetListView>());
    inspectThroughList<PetListView>("gdPets", "many");
}

TEST_F(PetMerge, ThePickerClosedWhileItsListGlidesOnFillsNoMoreCells) {
    std::vector<PetRecord> records{companion("main", FIGHTING, 3)};
    for (int i = 0; i < 20; ++i) records.push_back(companion("spare" + std::to_string(i), FREE, 2));
    receive(SC_PET_LIST{records});
    openTab();
    click("box2");
    ASSERT_TRUE(isOpen<PetListView>());
    // A fling: the list glides on after the finger has left it, and the window goes in that glide.
    const engine::Vec2 middle = widget("gdPets").getScreenCenter();
    drag(middle, middle + engine::Vec2{0, 300});
    close<PetListView>();
    advance(1s);
}

TEST_F(PetMerge, ThePickerOfTheMainPetFiltersByTheTick) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("x", FREE, 2)}});
    openTab();
    click("box1");
    inspect<PetListView>("main");
    EXPECT_TRUE(isVisible("gdPets/1"));
    const float tick = widget("cbFilter").getScreenCenter().y;
    click("cbFilter");
    advance(500ms);
    EXPECT_FALSE(isVisible("gdPets/1"));
    EXPECT_NEAR(widget("cbFilter").getScreenCenter().y, tick, 2) << "the shorter list leaves the tick under the finger";
    close<PetListView>();
    PetController::get().openPetListView("", "", false, {}, PetConst::PetListSelectType::PetMerge);
    step();
    inspect<PetListView>("empty");
    EXPECT_TRUE(showsText(lang(text::PickerNoCandidate)));
}

TEST_F(PetMerge, TheEmptyPickersAdvanceButtonOpensTheAdvancePageOverThePickerWhichStaysOpen) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3)}});
    receive(SC_DUP_PUSH_PANEL{.remain_times = 1, .total_times = 2});
    openTab();
    click("box2");
    ASSERT_TRUE(isOpen<PetListView>());
    click("btnPush");
    step();
    EXPECT_TRUE(isOpen<PetListView>());
    // The page stands in front: its start button takes the tap.
    click("btnStart");
    EXPECT_EQ(sent<CS_DUP_APPLY>().size(), 1U);
}

TEST_F(PetMerge, TheGodPetPickerListsUnboundPetsOfTheFifthQualityAndAbove) {
    PetRecord bound = companion("bound", FREE, 5);
    bound.god_tid = 106;
    receive(SC_PET_LIST{{companion("main", FIGHTING, 4), companion("fine", FREE, 5), bound}});
    openAllFunctions();
    open<GodPetMainView>(std::optional<int>());  // whose cards choose the god's companion
    PetController::get().openPetListView("106", "", true, {}, PetConst::PetListSelectType::GodPet);
    step();
    inspect<PetListView>("god");
    EXPECT_FALSE(isVisible("cbFilter"));
    EXPECT_EQ(textOf("gdPets/0/labName"), "霜华");
    EXPECT_FALSE(isVisible("gdPets/1"));
    EXPECT_LE(widget("gdPets").getDerivedRect().height, widget("gdPets/0").getDerivedRect().height + 10)
        << "the window fits its one candidate";
}

}  // namespace

namespace {

// A pet may be reborn eight times; its badge stands where its name would, so every count has one.
TEST_F(PetMerge, AMainPetRebornEightTimesShowsItsBadge) {
    PetRecord reborn = companion("main", FIGHTING, 5);
    reborn.reincarnation_count = PetConst::MAX_REINCARNATION_NUM;
    receive(SC_PET_LIST{{reborn}});
    openTab();
    letFiguresSettle();
    inspect<PetViewMaster>("merge-reborn");
    EXPECT_EQ(widget<zel::Picturebox>("box1/imgRebirth").getPictureName(), "img_rebirth8.png");
    // With no companion to merge into it, the note reads as the other empty notes do.
    const auto& note = widget<zel::Label>("labNote");
    EXPECT_EQ(note.getText(), "暂无合适推荐");
    EXPECT_EQ(note.getTextColor(), note.getThemeColor("hint"));
}

}  // namespace

namespace {

// A pet of the pair given up elsewhere leaves the tab, which starts again; the merge's own sub pet, which the server
// drops before its answer, does not stop the merge.
TEST_F(PetMerge, APetOfThePairGivenUpElsewhereLeavesTheTab) {
    receive(SC_PET_LIST{{companion("main", FIGHTING, 3), companion("spare", FREE, 2), companion("other", FREE, 2)}});
    auto& tab = openTab(pets().getPetInfo("spare"));
    receive(SC_PET_DROP{.pet_id = "spare"});
    EXPECT_FALSE(tab.getSubPet());
    EXPECT_TRUE(showsText("选择副美人后可预览"));

    PetController::get().closePetView();
    step();
    auto& again = openTab(pets().getPetInfo("other"));
    answerPreview(3, 0);
    click("btnMerge");
    receive(SC_PET_DROP{.pet_id = "other"});
    ASSERT_TRUE(again.getSubPet());
    receive(SC_PET_MERGE{companion("main", FIGHTING, 3), {}});
    step();
    EXPECT_TRUE(isVisible("effectLayer")) << "the animation plays";
}

}  // namespace
