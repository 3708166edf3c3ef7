#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceMasterView.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/view/PetExchangeMasterView.h"

namespace {

/// The side of the squares at a tab's corners that a plate rounded all round leaves clear.
constexpr float CORNER = 3;
/// What a tab may lose of its height to its plate's rim and still be whole.
constexpr float RIM = 4;

class TabColumns : public InGame {
protected:
    /// The pixels that a tab draws in the squares at the right-hand corners of what it draws: a plate that runs out of
    /// its picture, or one that the screen's edge or its list cuts, fills them.
    int drawnInRightCorners(zel::Widget& tab) {
        const engine::Rect box = PictureLook::drawnArea(game().director(), tab);
        int drawn = 0;
        for (const float bottom : {box.y, box.y + box.height - CORNER}) {
            drawn += PictureLook::pixelsDrawnOver(game().director(), tab,
                                                  {box.x + box.width - CORNER, bottom, CORNER, CORNER});
        }
        return drawn;
    }

    void expectWhole(std::vector<Ptr<zel::Widget>> tabs) {
        ASSERT_FALSE(tabs.empty());
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            SCOPED_TRACE(fmt::format("tab {}", index + 1));
            zel::Widget& tab = *tabs[index];
            const engine::Rect drawn = PictureLook::drawnArea(game().director(), tab);
            EXPECT_GE(drawn.height, tab.getDerivedRect().height - RIM) << "not cut by its list";
            EXPECT_EQ(drawnInRightCorners(tab), 0) << "rounded at its right-hand corners, clear of the screen's edge";
        }
    }
    static std::vector<Ptr<zel::Widget>> itemsOf(zel::PagedGridView& list) {
        std::vector<Ptr<zel::Widget>> items;
        for (const auto& [index, item] : list.getVisitItems()) items.push_back(item);
        return items;
    }
};

TEST_F(TabColumns, TheFullScreenWindowsShowEveryTabOfTheirColumnWhole) {
    openAllFunctions();
    const std::vector<std::pair<std::string_view, std::function<void()>>> windows{
        {"CharacterView", [this] { open<CharacterView>(); }},
        {"ChangeAppearanceMasterView", [] { ChangeAppearanceController::get().openEnter(); }},
        {"PetExchangeMasterView", [] { PetExchangeController::get().openView({}, 1); }},
        {"FettersUpgradeView", [this] { open<FettersUpgradeView>(); }},
    };
    for (const auto& [name, openWindow] : windows) {
        SCOPED_TRACE(name);
        openWindow();
        advance(1s);
        expectWhole(widget<zel::ListView>("lvTabs").getItems());
        game().ui().close(name);
        step();
    }
}

TEST_F(TabColumns, ThePetWindowShowsAllNineTabsWholeWithoutScrolling) {
    openAllFunctions();
    open<PetViewMaster>().openTabViewByIndex(PetConst::ViewTab::Attr);
    advance(1s);
    auto& column = widget<zel::PagedGridView>("tabColumn/lvTabs");
    ASSERT_EQ(column.getVisitItems().size(), 9U);
    expectWhole(itemsOf(column));
}

}  // namespace
