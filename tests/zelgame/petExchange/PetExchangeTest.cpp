/*
 * The card exchange and the talent loft are driven through bag and server messages, clicks and
 * captured frames. Some tests follow the trade itself: red dots, requests, refusals and the wait
 * for an answer. Others compare what is drawn, since lettering, overlap and size can't be read
 * from the widgets' state alone. Both windows use the same class numbers, counted from one, for
 * their tabs, while list rows and tab widgets count from zero. They also share widget names, so a
 * test closes one window before it opens the other.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ui/WidgetEffects.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/DrawProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/pet_cfg.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/common/frames/FullScreenMasterRosterView.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/PetExchangeEvents.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/petExchange/view/PetExchangeMasterView.h"
#include "zelgame/petExchange/view/PetExchangeView.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"
#include "zelgame/petTalentLoft/model/constData/PetTalentLoftConst.h"
#include "zelgame/petTalentLoft/view/PetTalentLoftMasterView.h"
#include "zelgame/petTalentLoft/view/PetTalentLoftView.h"

using namespace std::chrono_literals;

namespace {

// What the cards of class 1 are paid with; the tests vary how much of it is held to make a row
// affordable or not.
constexpr int FOUR_BEAUTIES_MATERIAL = 2180001;
constexpr int SHADOW_MATERIAL = 2180004;
// A card of class 3, used to show that opening by card leads to the card's own tab.
constexpr int DANCER_CARD = 11000223;

/// The share of two pictures' pixels that differ to the eye; all of them where their sizes differ.
double differingShare(const engine::Image& one, const engine::Image& other) {
    // Unequal sizes have no pixel-by-pixel match, and an empty picture would mean a division by
    // zero below. Both count as wholly different, so a failed capture can't pass for a likeness.
    if (one.size() != other.size() || one.pixels.empty()) return 1;
    // The limit is on the sum of the three colour channels. Changes of 20, 20 and 8 add up to 48
    // and are not counted; 20, 20 and 9 are.
    constexpr int NOTICED = 48;
    std::size_t differing = 0;
    for (std::size_t index = 0; index < one.pixels.size(); ++index) {
        const engine::Pixel& a = one.pixels[index];
        const engine::Pixel& b = other.pixels[index];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > NOTICED) ++differing;
    }
    // Three differing pixels among 200 give 0.015.
    return static_cast<double>(differing) / static_cast<double>(one.pixels.size());
}

class PetExchanges : public InGame {
protected:
    static PetExchangeModel& model() { return PetExchangeController::getModel(); }
    // Sends a bag whose single entry has id 1 and position 1; a test that later gains the same
    // material uses that id and position again.
    void holdMaterial(int tid, int count) {
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 1, .tid = tid, .count = count, .pos = 1}}});
    }
    void gain(std::vector<ItemRecord> units) { receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = std::move(units)}); }
    int selectedTab() { return game().ui().findView<PetExchangeMasterView>()->getSelectPageIndex(); }
    /// What each class tab of the open roster shows of its caption, red dots aside.
    std::vector<engine::Image> tabCaptions() {
        // A red dot depends on what the player holds and not on the caption, so it would count as
        // a difference between two rosters. Shadow is the last class and classes count from one,
        // so its number is also the number of tabs.
        for (int tab = 0; tab < PetTalentLoftConst::Shadow; ++tab) {
            if (const auto dot = findWidget("lvTabs/" + std::to_string(tab) + "/redPot")) {
                dot->setVisible(false);
            }
        }
        // The dots leave the picture only with the next frame, so one has to pass before the
        // capture.
        step();
        const engine::Image screen = game().director().captureFrame();
        std::vector<engine::Image> captions;
        for (int tab = 0; tab < PetTalentLoftConst::Shadow; ++tab) {
            // The widget's frame is turned into pixels of the captured picture before cropping, as
            // the two need not share a scale.
            const engine::Rect frame = widget("lvTabs/" + std::to_string(tab) + "/caption").getDerivedRect();
            const engine::PixelRect part = PictureLook::pixelsOf(frame, screen);
            captions.push_back(screen.cropped(part.x, part.y, part.width, part.height));
        }
        return captions;
    }
};

// Looking at a class puts its dot out even though the material is still enough. What brings it
// back is material arriving, not the amount: the last update carries the same 15 that were already
// held.
TEST_F(PetExchanges, AClassLosesItsRedDotOnceLookedAtAndGetsItBackWithItsMaterial) {
    holdMaterial(FOUR_BEAUTIES_MATERIAL, 15);
    EXPECT_TRUE(model().getTabRedPtFlag(1)) << "the fourth card costs 15";
    EXPECT_TRUE(model().getRedPtFlag());
    PetExchangeController::get().openView({}, 1);
    step();
    EXPECT_FALSE(model().getTabRedPtFlag(1));
    close<PetExchangeMasterView>();

    int heard = 0;
    // Declared after the counter, so it is destroyed before it; the listener registered under it
    // holds the counter by reference.
    Owner owner;
    EventBus::get().addEventListener<Event::PetExchangeRedPtChange>(&owner, [&] { ++heard; });
    // A single unit buys no card of class 4. The event still fires once, but the dot stays off.
    gain({{.id = 2, .tid = SHADOW_MATERIAL, .count = 1, .pos = 2}});
    EXPECT_EQ(heard, 1) << "a material names its class, even while nothing can be bought";
    EXPECT_FALSE(model().getTabRedPtFlag(4));
    gain({{.id = 1, .tid = FOUR_BEAUTIES_MATERIAL, .count = 15, .pos = 1}});
    EXPECT_TRUE(model().getTabRedPtFlag(1));
}

TEST_F(PetExchanges, ACardsClassWinsOverTheTabAndAnUnknownCardKeepsTheTab) {
    PetExchangeController::get().openView(DANCER_CARD, 1);
    step();
    EXPECT_EQ(selectedTab(), 3);
    inspect<PetExchangeMasterView>("dancers");
    close<PetExchangeMasterView>();
    // No class is found for card 99, so the requested tab 2 stands. With neither card nor tab, as
    // in the last case, the first one opens.
    PetExchangeController::get().openView(99, 2);
    step();
    EXPECT_EQ(selectedTab(), 2);
    close<PetExchangeMasterView>();
    PetExchangeController::get().openView();
    step();
    EXPECT_EQ(selectedTab(), 1);
}

// Rows differ in price: 15 units are too few for the first and just enough for the fourth. A
// refused press sends nothing to the server, and row index 3 goes out as id 4.
TEST_F(PetExchanges, TheExchangeNeedsTheRowsOwnCountAndTellsOfEachCardThatCame) {
    holdMaterial(FOUR_BEAUTIES_MATERIAL, 15);
    PetExchangeController::get().openView();
    step();
    inspect<PetExchangeMasterView>("four beauties");
    for (const char* count : {"lvItems/0/labMaterial", "lvItems/3/labMaterial"}) {
        EXPECT_GE(contrastOf(count), READABLE_CONTRAST)
            << count << ": short in red, enough in green, on the light card";
    }
    click("lvItems/0/btnExchange");
    EXPECT_TRUE(sent<CS_BEAUTY_BOX_EXCHANGE>().empty());
    EXPECT_TRUE(showsText("兑换材料不足"));
    click("lvItems/3/btnExchange");
    EXPECT_EQ(lastSent<CS_BEAUTY_BOX_EXCHANGE>().id, 4);
    EXPECT_EQ(lastSent<CS_BEAUTY_BOX_EXCHANGE>().count, 1);
    EXPECT_EQ(textOf("lvItems/0/labCollected"), "专属技能：0/7");

    advance(3s);
    // The source on the gained cards marks them as exchanged, and that is what brings up the
    // success message: no answer to the exchange request is received in this test.
    gain({{.id = 5, .tid = 11000212, .count = 1, .pos = 5, .source = BagDefine::SourceType::PetExchange},
          {.id = 6, .tid = 11000213, .count = 1, .pos = 6, .source = BagDefine::SourceType::PetExchange}});
    EXPECT_TRUE(showsText("兑换成功"));
}

// Each press trades its own materials, so a second one waits until the first has been answered and the bag told.
TEST_F(PetExchanges, ASecondPressWaitsForTheFirstExchangesAnswer) {
    // No bag update follows, so the 40 units stay and the first row remains affordable throughout.
    // Only the wait for an answer can hold a press back.
    holdMaterial(FOUR_BEAUTIES_MATERIAL, 40);
    PetExchangeController::get().openView();
    step();
    click("lvItems/0/btnExchange");
    click("lvItems/0/btnExchange");
    EXPECT_EQ(sent<CS_BEAUTY_BOX_EXCHANGE>().size(), 1U);
    receive(SC_BEAUTY_BOX_EXCHANGE_RETURN{});
    click("lvItems/0/btnExchange");
    EXPECT_EQ(sent<CS_BEAUTY_BOX_EXCHANGE>().size(), 2U) << "the answer frees the next";
    // An error names the request it refuses by packet id, which is how this one releases the
    // exchange's wait.
    receive(SC_SYS_ERROR{.packet_id = CS_BEAUTY_BOX_EXCHANGE::ID, .text_id = 23});
    takeWarnings();
    click("lvItems/0/btnExchange");
    EXPECT_EQ(sent<CS_BEAUTY_BOX_EXCHANGE>().size(), 3U) << "so does a refusal";
}

// Pets 223 and 233 are reported as collected with an active gift, the rest are not. The dancers
// appear in the order 232, 223, 224, so index1 is uncollected and index2 is 223, the one whose
// talent can be raised.
TEST_F(PetExchanges, TheLoftShowsEachClassWithItsTalentsAndWays) {
    receive(SC_PET_PIC_LIST{{{.tid = 223, .gift = {.id = 6223, .lv = 1, .is_active = 1}},
                             {.tid = 233, .gift = {.id = 6233, .lv = 1, .is_active = 1}}}});
    PetTalentLoftController::get().openEnter(PetTalentLoftConst::Dancer);
    step();
    inspect<PetTalentLoftMasterView>("dancers");
    EXPECT_EQ(view<PetTalentLoftView>().shownPets(), (std::vector<int>{232, 223, 224}));
    // The red pet's card and the orange ones stand on one card, as the exchange's do.
    for (const char* card : {"index2", "index3"})
        EXPECT_EQ(widget(card).getBackground(), widget("index1").getBackground()) << card;
    EXPECT_EQ(widget<zel::StateContainer>("index1/talent/scInfo").getState(), 2) << "not collected: its ways";
    EXPECT_EQ(widget<zel::StateContainer>("index2/talent/scInfo").getState(), 0) << "collected: its cost";
    click("index2/talent/scInfo/btnRaise");
    EXPECT_TRUE(showsText("天赋升级材料不足"));
    // The same button is pressed with and without the material: the first press gave only a
    // message, the next sends the request for pet 223.
    receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 1, .tid = 2190001, .count = 5, .pos = 1}}});
    click("index2/talent/scInfo/btnRaise");
    EXPECT_EQ(lastSent<CS_PIC_GIFT_LVUP>().tid, 223);
    letMessagesPass();

    game().ui().findView<PetTalentLoftMasterView>()->openTabViewByIndex(PetTalentLoftConst::Shadow);
    step();
    inspect<PetTalentLoftMasterView>("shadows");
    EXPECT_EQ(widget<zel::StateContainer>("index1/talent/scInfo").getState(), 1) << "233's gift is at its top";
    EXPECT_FALSE(PetTalentLoftController::get().isShowRedDotAll());
}

// A set of companions goes by one name: each exchange tab letters its set as the loft's tab of that set and the bonds
// do, where three of them once read 无双天使, 末日鬼影 and 四大女王 over 天使之恋, 奇幻舞姬 and 末日魅影's cards.
TEST_F(PetExchanges, EachTabNamesItsSetAsTheTalentLoftsTabDoes) {
    PetExchangeController::get().openView({}, PetTalentLoftConst::FourBeauty);
    step();
    const std::vector<engine::Image> exchange = tabCaptions();
    // Both windows call their tab list "lvTabs", so the exchange has to be gone before the loft's
    // captions are looked up by that name.
    close<PetExchangeMasterView>();
    PetTalentLoftController::get().openEnter(PetTalentLoftConst::FourBeauty);
    step();
    const std::vector<engine::Image> loft = tabCaptions();
    for (std::size_t tab = 0; tab < loft.size(); ++tab) {
        // Under two per cent of the pixels may differ, which leaves room for slight drawing
        // differences but not for another name. at() throws if the exchange has fewer captions
        // than the loft.
        EXPECT_LT(differingShare(exchange.at(tab), loft.at(tab)), 0.02) << "tab " << tab + 1;
    }
}

// The table draws some names at 0.6 of their picture and others at 0.8; on one row of cards they stand at one size.
TEST_F(PetExchanges, TheNamesOnOneRowOfCardsStandAtOneSize) {
    for (const int class_ : {PetTalentLoftConst::AngelLove, PetTalentLoftConst::Shadow}) {
        PetTalentLoftController::get().openEnter(class_);
        step();
        game().ui().findView<PetTalentLoftMasterView>()->openTabViewByIndex(class_);
        advance(100ms);
        std::vector<float> heights;
        for (std::size_t card = 1; card <= view<PetTalentLoftView>().shownPets().size(); ++card) {
            const std::string name = "index" + std::to_string(card) + "/talent/wtName/imgName";
            // Measured is the area actually drawn on screen, since the widget's own frame need not
            // show the size at which its picture ends up.
            heights.push_back(PictureLook::drawnArea(game().director(), widget(name)).height);
        }
        const auto [least, most] = std::ranges::minmax(heights);
        // A spread of up to 4 passes. A picture 40 high drawn at 0.6 and at 0.8 would stand 24 and
        // 32 high, a spread of 8, and fail.
        EXPECT_LE(most - least, 4) << "class " << class_ << ": names " << least << " to " << most << " high";
        close<PetTalentLoftMasterView>();
    }
}

// The four beauties' mark in a card's corner lies over the figure, whose ponytail and buns reach it: under them they
// hid the last character of its 四大美人.
TEST_F(PetExchanges, TheFourBeautiesMarkLiesOverTheFiguresHair) {
    // What the mark's parchment lets through of the hair under it, as the sum of a pixel's colour channels' changes;
    // the hair over the word changes it by several hundred.
    static constexpr int SHOWN_THROUGH = 120;
    // Works for both windows, given the paths of their figure slots. Each sibling of a visible
    // mark is tested for how much it alters the picture where the word lies: under the mark it can
    // only shine through faintly, over it the change is large.
    const auto expectMarksOverTheirFigures = [this](const std::vector<std::string>& slots) {
        int marks = 0;
        for (const std::string& slot : slots) {
            auto& mark = widget(slot + "/imgFourBeauty");
            if (!mark.isVisible()) continue;
            ++marks;
            // The middle of the mark, where its word lies on the parchment.
            const engine::Rect box = mark.getDerivedRect();
            // For a mark 100 wide and 50 high at the origin this is x 15 to 85 and y 15 to 35. The
            // margins are equal on opposite sides, so the result doesn't depend on which way y
            // runs.
            const engine::Rect word{box.x + box.width * 0.15F, box.y + box.height * 0.3F, box.width * 0.7F,
                                    box.height * 0.4F};
            // The figure, and the background of a red card.
            for (const auto& other : widget(slot).getChildren()) {
                if (other.get() == &mark) continue;
                EXPECT_LT(PictureLook::mostChangeOver(game().director(), *other, word), SHOWN_THROUGH) << slot;
            }
        }
        // Cards without a visible mark are skipped, so without this check a window that shows no
        // marks at all would pass.
        EXPECT_GT(marks, 0);
    };
    PetExchangeController::get().openView({}, PetTalentLoftConst::FourBeauty);
    step();
    expectMarksOverTheirFigures(
        {"lvItems/0/wtFigure", "lvItems/1/wtFigure", "lvItems/2/wtFigure", "lvItems/3/wtFigure"});
    close<PetExchangeMasterView>();
    PetTalentLoftController::get().openEnter(PetTalentLoftConst::FourBeauty);
    step();
    // The loft's card count is asked of the view, and its widgets are numbered from one, unlike
    // the exchange's list rows.
    std::vector<std::string> loftSlots;
    for (std::size_t card = 1; card <= view<PetTalentLoftView>().shownPets().size(); ++card)
        loftSlots.push_back("index" + std::to_string(card) + "/wtFigure");
    expectMarksOverTheirFigures(loftSlots);
}

// A figure stands inside its card: neither its head nor a wing or a weapon reaches over the card's edges.
TEST_F(PetExchanges, TheLoftsFiguresStandInsideTheirCards) {
    PetTalentLoftController::get().openEnter(PetTalentLoftConst::FourBeauty);
    step();
    for (int tab = PetTalentLoftConst::FourBeauty; tab <= PetTalentLoftConst::Shadow; ++tab) {
        game().ui().findView<PetTalentLoftMasterView>()->openTabViewByIndex(tab);
        // Each tab brings other figures, so some time passes before their drawn areas are
        // measured.
        advance(100ms);
        const std::vector<int> pets = view<PetTalentLoftView>().shownPets();
        for (std::size_t i = 1; i <= pets.size(); ++i) {
            const std::string item = "index" + std::to_string(i);
            const engine::Rect card = widget(item).getDerivedRect();
            // The effect is looked up under the figure widget by the first model in the pet's
            // configuration. Widgets count from one and the pets from zero, hence i - 1.
            const auto shown = WidgetEffects::findEffect(&widget(item + "/wtFigure"),
                                                         ConfigManager::getPetCfg(pets.at(i - 1))->model.front());
            ASSERT_TRUE(shown) << item << " of tab " << tab;
            const engine::Rect figure = PictureLook::drawnArea(game().director(), *shown);
            // An empty area has no edges to compare, so a figure that draws nothing must fail here
            // and not slip through the checks below.
            ASSERT_FALSE(figure.isEmpty()) << item << " of tab " << tab;
            // Here y grows upwards, so staying below the top edge means a smaller or equal value.
            // The bottom edge is not compared.
            EXPECT_LE(figure.top(), card.top()) << item << " of tab " << tab << ": over the card's top edge";
            EXPECT_GE(figure.x, card.x) << item << " of tab " << tab << ": over its left edge";
            EXPECT_LE(figure.right(), card.right()) << item << " of tab " << tab << ": over its right edge";
        }
    }
}

}  // namespace
