/*
 * Drives the combine view for awakening pieces through its whole round: server messages come in by
 * receive, taps by click, and the requests it makes are read back with sent and lastSent. The view
 * keeps a path from the root piece down to the chosen one; tapping an ingredient lengthens it,
 * tapping a piece on it or composing an ingredient shortens it. Pets and bag must have arrived
 * before the view opens, as openFor sees to. Time is moved on by hand, so what follows a compose
 * shows after an advance.
 */
#include "core/ui/UIUtil.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "texts/common.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/awaken/PetAwakenMeterialCombine.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"

namespace {

// The sample tree: the diadem is a crown and a jade charm; the crown is two feathers and three bells, the charm two
// bells and two jade stones, so the bells are wanted by both branches.

class PetAwakenCompose : public WithPets {
protected:
    static constexpr int FEATHER = 12010001;
    static constexpr int BELL = 12010002;
    static constexpr int CROWN = 12010003;
    static constexpr int DIADEM = 12010004;
    static constexpr int CHARM = 12010005;
    static constexpr int JADE = 12010006;

    // The bag is the whole stock of the test: what a test leaves out of it counts as none held, as
    // the crown's "0/1" shows.
    void openFor(int tid, std::vector<ItemRecord> bag) {
        receive(SC_PET_LIST{{pet("a", FIGHTING)}});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, std::move(bag)});
        // Over the awakening page, whose cells of the pieces open it.
        openAllFunctions();
        PetController::get().openSubView(PetConst::ViewTab::Awaken, 1);
        step();
        game().ui().open<PetAwakenMeterialCombine>(pets().getPetInfoByIndex(1), tid);
        step();
    }

    // The slot doubles as the record's id, so a later record for the same slot stands for the same
    // stack: held(2, BELL, 5) raises the three bells of slot 2 to five.
    static ItemRecord held(int slot, int tid, int count) {
        return {.id = slot, .tid = tid, .count = count, .pos = slot};
    }

    bool hasRedDot(std::string_view path) const { return UIUtil::isRedDocVisible(&widget<zel::Widget>(path)); }

    Ptr<PetAwakenMeterialCombine> view() { return game().ui().findView<PetAwakenMeterialCombine>(); }
};

TEST_F(PetAwakenCompose, AChildWithARecipeExtendsThePathAndABaseMaterialShowsItsTip) {
    openFor(DIADEM, {held(1, FEATHER, 2), held(2, BELL, 3)});
    inspect<PetAwakenMeterialCombine>("diadem");
    EXPECT_EQ(view()->getPath(), std::vector<int>{DIADEM});
    EXPECT_EQ(textOf("child1/labCount"), "0/1");
    EXPECT_FALSE(isVisible("child3"));
    // With two ingredients the middle lies between them, so the midpoint of their centres must
    // meet the centre of the piece above, to within one unit.
    const float between = (widget("child1").getScreenCenter().x + widget("child2").getScreenCenter().x) / 2;
    EXPECT_NEAR(between, widget("head/item").getScreenCenter().x, 1)
        << "the materials stand centred under what they make";

    click("child1/item");
    EXPECT_EQ(view()->getPath(), (std::vector<int>{DIADEM, CROWN}));
    EXPECT_EQ(view()->getChosen(), CROWN);
    EXPECT_EQ(textOf("child2/labCount"), "3/3");

    // The same cell now holds the feather, the crown's first ingredient. It has no recipe, so the
    // tap opens the tip and the path must stay two long.
    click("child1/item");
    EXPECT_TRUE(isOpen<TipAwakenEquipView>());
    EXPECT_EQ(view()->getPath(), (std::vector<int>{DIADEM, CROWN}));
    close<TipAwakenEquipView>();

    click("lvPath/0/item");
    EXPECT_EQ(view()->getPath(), std::vector<int>{DIADEM});
    EXPECT_EQ(view()->getChosen(), DIADEM);
}

TEST_F(PetAwakenCompose, TheButtonsSendOnlyWhatTheBagCanCoverAndAutoGlowsOnlyWhenItAloneCan) {
    // Each branch alone could be covered by the three bells, but together they need five.
    openFor(DIADEM, {held(1, FEATHER, 2), held(2, BELL, 3), held(3, JADE, 2)});
    EXPECT_FALSE(PetModel::checkAwakenMaterilCanCombine(DIADEM, true));
    click("btnAuto");
    EXPECT_TRUE(showsText(lang(text::AwakenComposeMaterialShort)));
    EXPECT_TRUE(sent<CS_COMPOSE_AWAKEN_EQUIP>().empty());

    // Five bells cover both branches, three for the crown and two for the charm, so the shortage
    // is gone without any change to the feathers or jade.
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {held(2, BELL, 5)}});
    EXPECT_TRUE(hasRedDot("btnAuto/redDot"));
    // Plain compose takes the direct ingredients from the bag, and neither crown nor charm is
    // held; auto compose may make them on the way, so it alone sends.
    click("btnCompose");
    EXPECT_TRUE(sent<CS_COMPOSE_AWAKEN_EQUIP>().empty());
    click("btnAuto");
    ASSERT_EQ(sent<CS_COMPOSE_AWAKEN_EQUIP>().size(), 1U);
    EXPECT_EQ(lastSent<CS_COMPOSE_AWAKEN_EQUIP>().tid, DIADEM);
    EXPECT_EQ(lastSent<CS_COMPOSE_AWAKEN_EQUIP>().is_auto, 1);
}

TEST_F(PetAwakenCompose, AComposedIngredientStepsBackAndTheComposedRootOpensItsTip) {
    openFor(DIADEM, {held(1, FEATHER, 2), held(2, BELL, 3)});
    click("child1/item");
    // Two feathers and three bells are held, so plain compose can already make the crown; the dot
    // on auto is kept for what plain compose can't do.
    EXPECT_FALSE(hasRedDot("btnAuto/redDot"));
    click("btnCompose");
    EXPECT_EQ(lastSent<CS_COMPOSE_AWAKEN_EQUIP>().tid, CROWN);
    EXPECT_EQ(lastSent<CS_COMPOSE_AWAKEN_EQUIP>().is_auto, 0);
    // The bag still holds what the first compose spends; a second tap before its show ends makes no second crown.
    click("btnCompose");
    EXPECT_EQ(sent<CS_COMPOSE_AWAKEN_EQUIP>().size(), 1U);

    // Success for a piece below the root drops it from the path once the show is over, which 2.3
    // seconds cover.
    receive(SC_COMPOSE_AWAKEN_EQUIP{.result = 0, .tid = CROWN});
    advance(2.3s);
    EXPECT_EQ(view()->getPath(), std::vector<int>{DIADEM});
    EXPECT_EQ(view()->getChosen(), DIADEM);

    // No request for the diadem was sent here; the answer's tid alone tells the view that its root
    // is done. It stays open for the show, then gives way to the tip.
    receive(SC_COMPOSE_AWAKEN_EQUIP{.result = 0, .tid = DIADEM});
    EXPECT_TRUE(isOpen<PetAwakenMeterialCombine>());
    advance(2.3s);
    EXPECT_FALSE(isOpen<PetAwakenMeterialCombine>());
    EXPECT_TRUE(isOpen<TipAwakenEquipView>());
}

TEST_F(PetAwakenCompose, ARefusalLeavesTheViewAsItWas) {
    openFor(CROWN, {held(1, FEATHER, 2), held(2, BELL, 3)});
    click("btnCompose");
    receive(SC_COMPOSE_AWAKEN_EQUIP{.result = 3, .tid = CROWN});
    EXPECT_TRUE(showsText("材料不足"));
    // Longer than the 2.3 seconds after which a success would have closed the view at its root, so
    // a show started by mistake would be noticed.
    advance(3s);
    EXPECT_TRUE(isOpen<PetAwakenMeterialCombine>());
    EXPECT_EQ(view()->getPath(), std::vector<int>{CROWN});
    click("btnCompose");
    EXPECT_EQ(sent<CS_COMPOSE_AWAKEN_EQUIP>().size(), 2U) << "the refusal frees the button";
}

}  // namespace
