/*
 * Walks the pages of the pet window's attribute and xinfa tabs and reads off what they show for
 * pets in different states: filled and empty slots, talents and medals part way and at the top,
 * god and reborn pets. A test builds a PetRecord, hands it over with receive, opens the tab
 * through PetController and then selects slots or sets. Bag and medal messages come before the
 * page that draws from them is selected.
 */
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/ScrollView.h"
#include "schema/item_trade.h"
#include "support/PictureLook.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/refine/RefinePieces.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetMedalControl.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/nature/PetNatureView.h"

namespace {

using namespace std::chrono_literals;

class PetTabPages : public WithPets {
protected:
    // Slot 1 holds 5011 at level 3 and slot 2 holds 5021 at level 1. A skill that a test pushes on
    // afterwards was not there when withXinfaFight ran over the record.
    static PetRecord xinfaPet(int quality, int reincarnations) {
        PetRecord record = pet("a", FIGHTING, quality, 60);
        record.reincarnation_count = reincarnations;
        record.skills = {talent(3101, 2), xinfa(5011, 1, 3), xinfa(5021, 2, 1)};
        return withXinfaFight(record);
    }
};

TEST_F(PetTabPages, TheAttributeTabShowsItsEquipmentTalentAndMedalPages) {
    PetRecord shown = pet("a", FIGHTING, 3, 30);
    shown.skills = {talent(3101, 2), talent(3102, 1)};
    receive(SC_PET_LIST{{shown}});
    // The equipment page draws on the bag, so the piece is stocked before slot 6 is selected; a
    // slot with nothing to list shows the no-equipment state instead.
    stockBag(10010002, 1);
    PetController::get().openSubView(PetConst::ViewTab::Attr, 1);
    auto& tab = view<PetNatureView>();

    tab.selectEquipSlot(6, false);
    EXPECT_EQ(tab.getPageIndex(), PetNatureView::EQUIPMENT_PAGE);
    EXPECT_TRUE(showsText("百炼灵珠"));
    inspect<PetNatureView>("equipment");

    tab.selectSkillSlot(1);
    EXPECT_EQ(tab.getPageIndex(), PetNatureView::SKILL_PAGE);
    inspect<PetNatureView>("talent");
    // The skill's effect line closes the attribute rows in their type, not as a heading of its own under them.
    EXPECT_EQ(textOf("effectLine"), "主角生命");
    EXPECT_EQ(widget<zel::Label>("effectLine").getFontSize(), widget<zel::Label>("playerPower/value").getFontSize());

    // As the server reports a medal just worn: its power at this level and at the next level and star.
    receive(SC_PET_MEDAL_LIST{
        {{.medal_id = 1, .lv = 1, .star_lv = 1, .fight = 1125, .lv_fight = 1238, .star_fight = 1180}}});
    tab.showArtifactUpLvlView({.type = 1, .id = 1});
    EXPECT_EQ(tab.getPageIndex(), PetNatureView::MEDAL_PAGE);
    inspect<PetNatureView>("medal");
}

TEST_F(PetTabPages, TheEquipmentPageListsEveryHeldPieceInWholeRows) {
    receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 30)}});
    // Pieces won one by one from the bosses, each its own in the bag.
    std::vector<ItemRecord> held;
    // Pieces 3, 6 and 9 are 10010004 and the other six 10010002. Each has its own id and place in
    // the bag, so equal ones stay separate entries rather than one stack.
    for (int piece = 1; piece <= 9; ++piece) {
        held.push_back({.id = piece, .tid = piece % 3 == 0 ? 10010004 : 10010002, .count = 1, .pos = piece});
    }
    receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, held});
    PetController::get().openSubView(PetConst::ViewTab::Attr, 1);
    view<PetNatureView>().selectEquipSlot(6, false);
    inspectThroughList<PetNatureView>("gvEquip", "equipment-many");
}

TEST_F(PetTabPages, TheAttributeTabsPagesInTheirOtherStates) {
    PetRecord shown = pet("a", FIGHTING, 3, 30);
    shown.skills = {talent(3101, 10)};
    receive(SC_PET_LIST{{shown}});
    PetController::get().openSubView(PetConst::ViewTab::Attr, 1);
    auto& tab = view<PetNatureView>();

    tab.selectEquipSlot(1, false);
    EXPECT_TRUE(isVisible("wtNoEquipment"));
    inspect<PetNatureView>("equipment-none");

    tab.selectSkillSlot(1);
    EXPECT_TRUE(showsText("已达最高等级"));
    inspect<PetNatureView>("talent-top");
    // Only 3101 was learnt, so slot 2 is empty and offers the way to get a talent.
    tab.selectSkillSlot(2);
    EXPECT_TRUE(isVisible("btnGoGet"));
    inspect<PetNatureView>("talent-none");

    receive(SC_PET_MEDAL_LIST{
        {{.medal_id = 1, .lv = 12, .star_lv = 2, .fight = 2400, .lv_fight = 2500, .star_fight = 2700}}});
    tab.showArtifactUpLvlView({.type = 2, .id = 1});
    EXPECT_TRUE(showsText("已激活"));
    inspect<PetNatureView>("medal-star");
    // lv_fight and star_fight are left out: at the highest level and star there is no next one to
    // give a power for.
    receive(SC_PET_MEDAL_LIST{{{.medal_id = 1,
                                .lv = PetConst::MEDAL_UPGRADE_MAX_LVL,
                                .star_lv = PetConst::MEDAL_STAR_MAN_LVL,
                                .fight = 9000}}});
    tab.showArtifactUpLvlView({.type = 1, .id = 1});
    EXPECT_TRUE(showsText("已达上限"));
    // Drawn three times now, it lists its three headings, three attributes, one extra and the skill once.
    const auto& body = widget<zel::ScrollView>("medalAttrs");
    // The scroll view's one child is its inner container, which holds the rows. A row added
    // outside it, or left from an earlier draw, changes one of the two counts.
    EXPECT_EQ(body.getWidgets().size(), 1U) << "nothing stands over the list";
    EXPECT_EQ(body.getInnerContainer()->getWidgets().size(), 8U);
    inspect<PetNatureView>("medal-top");
}

TEST_F(PetTabPages, EachEquipmentSlotNamesThePiecesItListsAsTheMarketFilesThem) {
    // The market files a companion's pieces under one sub-category a kind: 200 and the piece's subtype.
    constexpr int COMPANION_EQUIPMENT = 2;
    constexpr int KIND_SEARCH_BASE = 200;
    const auto category = conf(table::market_data).find(COMPANION_EQUIPMENT);
    // The lookups are asserted before use, since the table might hold no such entry and the loop
    // reads through the results.
    ASSERT_TRUE(category);
    receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 30)}});
    PetController::get().openSubView(PetConst::ViewTab::Attr, 1);
    auto& tab = view<PetNatureView>();
    for (int slot = 1; slot <= countOf(PetConst::PetEquipName); ++slot) {
        // Slots count from 1 and are not themselves the kind: the kind comes from PetEquipName,
        // and 200 is added to it for the market, so a kind 3 would be filed under 203.
        const int kind = nth(PetConst::PetEquipName, slot).equipType;
        const auto filed = std::ranges::find(category->ftype, KIND_SEARCH_BASE + kind, &MarketSubCategory::searchType);
        ASSERT_NE(filed, category->ftype.end()) << "kind " << kind;
        tab.selectEquipSlot(slot, false);
        EXPECT_EQ(textOf("equipment/labTitle"), filed->name) << "slot " << slot;
        EXPECT_TRUE(textOf("equipment/labDes").find(filed->name) != std::string::npos) << "slot " << slot;
        EXPECT_EQ(RefinePieces::kindName(kind), filed->name) << "the refine window's label of kind " << kind;
    }
}

TEST_F(PetTabPages, AGodPetsXinfaTabHasItsGodSlot) {
    PetRecord god = xinfaPet(6, 0);
    god.skills.push_back(xinfa(PetConst::GodXFId, PetConst::GodXFPos, 1));
    god.god_step = 2;
    god = ofKind(god, 106);
    // A god pet whose template prices no god xinfa level shows the slot all the same.
    PetRecord unpriced = ofKind(god, 101);
    unpriced.id = "b";
    unpriced.state = FREE;
    receive(SC_PET_LIST{{god, unpriced}});
    PetController::get().openSubView(PetConst::ViewTab::Skill, 2);
    EXPECT_TRUE(showsText("神级心法"));
    view<PetViewMaster>().selectLeftTab(0);
    EXPECT_TRUE(isVisible("normalSlots/slot10"));
    EXPECT_TRUE(showsText("神级心法"));
    EXPECT_FALSE(showsText("化神后解锁"));
    inspect<PetSkillView>("god");
    EXPECT_TRUE(showsText("心法战力")) << "the xinfa's fight figure is told what it counts";
}

TEST_F(PetTabPages, ARebornPetsXinfaTabSwitchesToItsRebirthSet) {
    PetRecord reborn = xinfaPet(4, 2);
    // The type RebirthLearnSkill is what puts this entry in the rebirth set, beside the normal
    // xinfas already on the record.
    reborn.skills.push_back({5012, PetConst::PetSkillType::RebirthLearnSkill, 1, 2});
    receive(SC_PET_LIST{{reborn}});
    PetController::get().openSubView(PetConst::ViewTab::Skill, 1);
    click("btnRebirth");
    // Lets the switch between the sets play out before the type and the picture are read.
    advance(2s);
    EXPECT_EQ(view<PetSkillView>().getXFType(), PetConst::RebirthXF);
    const engine::Rect companion = PictureLook::drawnArea(game().director(), widget("ring/figure"));
    // An empty area intersects nothing, so the next check would pass even if no figure had been
    // drawn.
    ASSERT_FALSE(companion.isEmpty());
    EXPECT_FALSE(companion.intersects(widget("btnGoRebirth").getDerivedRect())) << "the way to rebirth leaves her head";
    inspect<PetSkillView>("rebirth");
}

}  // namespace
