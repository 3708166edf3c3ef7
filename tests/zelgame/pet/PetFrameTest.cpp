#include <chrono>

#include <fmt/core.h>

#include "support/Heard.h"
#include "support/RowLook.h"
#include "support/SampleCompanions.h"
#include "zelgame/common/ListEdgePointers.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"

namespace {

using testing::ElementsAre;
namespace ViewTab = PetConst::ViewTab;

class PetFrame : public WithPets {
protected:
    PetViewMaster& openFrame(int tab = ViewTab::Attr, std::optional<int> petIndex = {}) {
        auto& frame = open<PetViewMaster>();
        frame.openTabViewByIndex(tab, petIndex);
        return frame;
    }

    /// The sample's first four companions in turn, each of its own kind, name and dress.
    static std::vector<PetRecord> manyPets(int count) {
        std::vector<PetRecord> records;
        for (int place = 1; place <= count; ++place) {
            // Every companion of the sample once before any comes again.
            const auto& companion = SampleCompanions::companion(place);
            PetRecord record = pet(std::to_string(place), FREE, 1, place);
            record.tid = companion.tid;
            record.name = companion.name;
            record.dress = companion.dress;
            records.push_back(record);
        }
        return records;
    }
};

TEST_F(PetFrame, ListsTheTabsWhoseFunctionIsOpenAndKeepsTheChoiceOfTheLastTab) {
    openAllFunctions({FuncId::PetStar});
    receive(SC_PET_LIST{{pet("a", FIGHTING), pet("b")}});
    auto& frame = openFrame(ViewTab::PetTactical, 2);
    EXPECT_EQ(frame.getChosenTab(), ViewTab::PetTactical);
    EXPECT_EQ(frame.getChosenIndex(), 1);
    EXPECT_TRUE(frame.getCurrentTab()) << "the spell array's page";
    EXPECT_TRUE(isVisible("petListBg"));

    // Eight tabs: the spell array's is the eighth, so touching the eighth button again changes nothing.
    click("lvTabs/7");
    EXPECT_EQ(frame.getChosenTab(), ViewTab::PetTactical);
    click("lvTabs/4");
    EXPECT_EQ(frame.getChosenTab(), ViewTab::PetAptitude);
    EXPECT_TRUE(frame.getCurrentTab());
    EXPECT_FALSE(isVisible("petListBg"));

    EXPECT_FALSE(frame.openTabViewByIndex(ViewTab::PetStar));
    EXPECT_FALSE(isOpen<PetViewMaster>());
    EXPECT_TRUE(showsText("级开启"));
}

TEST_F(PetFrame, ChoosingAPetTellsTheTabsAndAGivenUpLastPetMovesTheChoiceUp) {
    receive(SC_PET_LIST{{pet("a", FIGHTING), pet("b"), pet("c"), pet("d")}});
    auto& frame = openFrame();
    const Heard<Event::PetSelect> selected;
    click("pgvPetList/1");
    click("pgvPetList/1");
    EXPECT_EQ(frame.getChosenIndex(), 1);

    // The pet that moves into the chosen place becomes the chosen one.
    for (const char* given : {"a", "d", "c"}) receive(SC_PET_DROP{.pet_id = given});
    std::vector<int> indexes;
    for (const auto& event : selected) indexes.push_back(event.index);
    EXPECT_THAT(indexes, ElementsAre(1, 1, 1, 0));
    EXPECT_EQ(frame.getChosenIndex(), 0);
}

TEST_F(PetFrame, APetSentToFightTakesTheChoiceAndOneAtRestKeepsItOnTheFirstTab) {
    using AttributeConsts::PET_STATE;
    receive(SC_PET_LIST{{pet("a", FIGHTING, 1, 9), pet("b", FREE, 3), pet("c", FREE, 2)}});
    auto& frame = openFrame(ViewTab::Attr, 3);
    receive(SC_PET_UPDATE_ATTR{"a", 0, {{PET_STATE, FREE}}});
    EXPECT_EQ(frame.getChosenIndex(), 2);
    receive(SC_PET_UPDATE_ATTR{"c", 0, {{PET_STATE, FIGHTING}}});
    EXPECT_EQ(frame.getChosenIndex(), 0);

    frame.selectLeftTab(2);
    frame.openTabViewByIndex(ViewTab::Skill);
    receive(SC_PET_UPDATE_ATTR{"c", 0, {{PET_STATE, FREE}}});
    EXPECT_EQ(frame.getChosenIndex(), 2);
}

TEST_F(PetFrame, OpeningAtAPetFarDownScrollsTheListToItsEnd) {
    receive(SC_PET_LIST{manyPets(9)});
    openFrame(ViewTab::Attr, 8);
    advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(isVisible("pgvPetList/7/chooseBox"));
    inspect<PetViewMaster>("many");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgvPetList"))) << "six pets show, all whole";
    EXPECT_EQ(widget<zel::PagedGridView>("pgvPetList").getBeginIndex(), 3);
    // The sign that a red dot lies above stands clear of the pets it points past, at its place and at the top of its
    // bob: the pointers bob 10 up and back in half a second each way, from their places at the opening.
    constexpr float BOB = 10;
    advance(std::chrono::milliseconds(900));
    ASSERT_TRUE(isVisible("imgPetUp"));
    const engine::Rect sign = widget("imgPetUp").getDerivedRect();
    for (int cell = 3; cell <= 8; ++cell) {
        const engine::Rect pet = widget(fmt::format("pgvPetList/{}", cell)).getDerivedRect();
        for (const float rise : {0.0F, BOB})
            EXPECT_FALSE(pet.intersects({sign.x, sign.y + rise, sign.width, sign.height})) << "over pet " << cell;
    }

    // The fit tab's red dot stands over its top-right corner, as every tab's does, and its column shows it whole.
    const auto dot = widget("lvTabs/2/redPot").getDerivedRect();
    const auto tab = widget("lvTabs/2").getDerivedRect();
    EXPECT_TRUE(dot.contains({tab.right(), tab.top()}));
    EXPECT_EQ(widget("lvTabs").getDerivedRect().intersection(dot), dot);
}

TEST(ListEdgePointers, FindTheFirstWantedEntryAboveAndTheLastBelowTheVisiblePart) {
    const auto wanted = [](std::vector<int> positions) {
        return [positions](int position) { return std::ranges::find(positions, position) != positions.end(); };
    };
    struct Case {
        int first, last;
        std::vector<int> wanted;
        std::optional<int> above, below;
    };
    const Case cases[] = {
        {0, 5, {1, 9}, {}, 9},       // at the top nothing lies above
        {2, 7, {3, 8}, 3, 8},        // the first and the last visible entries count too
        {3, 6, {1, 4, 7, 9}, 1, 9},  // both, the first above and the last below
        {3, 8, {5}, {}, {}},         // wanted but in view
    };
    for (const Case& test : cases) {
        const EdgeHits hits = ListEdgePointers::findHits(9, test.first, test.last, wanted(test.wanted));
        EXPECT_EQ(hits.above, test.above) << test.first;
        EXPECT_EQ(hits.below, test.below) << test.first;
    }
}

}  // namespace

TEST_F(PetFrame, AFightingPetsMarkLeavesItsLongNameAndItsLevelClear) {
    PetRecord fox = pet("a", FIGHTING, 1, 300);
    fox.name = "小白狐";
    receive(SC_PET_LIST{{fox}});
    openFrame();
    step();
    const engine::Rect mark = widget("pgvPetList/0/state").getDerivedRect();
    EXPECT_FALSE(mark.intersects(textFrameOf("pgvPetList/0/labName")));
    EXPECT_FALSE(mark.intersects(textFrameOf("pgvPetList/0/labLevel")));
}
