#include "core/base/Stage.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "support/InGame.h"
#include "zelgame/global/view/InfoTips.h"
#include "zelgame/global/view/OlderInit.h"
#include "zelgame/global/view/OlderNodes.h"

class OlderInfoTips : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        older::init();
        anchor = zel::Widget::create("Widget");
        anchor->setSize({60, 40});
        zel::WidgetManager::get().getRootWidget()->addChild(anchor);
    }
    void TearDown() override {
        anchor->removeSelf();
        InGame::TearDown();
    }

    older::InfoTipsPanel& tip() {
        return *older::UIManager::get().openAs<older::InfoTipsPanel>(older::InfoTipsPanel::NAME);
    }
    void putAnchor(float x, float y) {
        anchor->setPosition(x + 30, y + 20);
        step();
    }

    static constexpr std::string_view SHORT_BODY = "少量经验";
    static constexpr std::string_view LONG_BODY =
        "击败副本首领可获得大量经验与铜钱。<br/>每日前三次挑战额外获得宝箱。<br/>首领在十点与二十点刷新。";
    Shared<zel::Widget> anchor;
};

TEST_F(OlderInfoTips, TheBackgroundStretchesWithTheBodyButNeverBelowHalf) {
    auto& panel = tip();
    panel.onShow("挑战说明", "");
    EXPECT_FLOAT_EQ(panel.getStretch(), older::InfoTipsPanel::MIN_STRETCH);
    panel.onShow("挑战说明", std::string(LONG_BODY));
    EXPECT_GT(panel.getStretch(), older::InfoTipsPanel::MIN_STRETCH) << "a taller body stretches it";
}

TEST_F(OlderInfoTips, AnAnchorInTheUpperRightHangsTheTipToItsLeftAndInsideThePanel) {
    const Stage& stage = Stage::get();
    auto& panel = tip();
    putAnchor(1000, 500);
    panel.onShow("挑战说明", std::string(SHORT_BODY), anchor);
    const engine::Vec2 corner = panel.getTipsCorner();
    EXPECT_FLOAT_EQ(corner.x, 1000 - 340) << "moved left by the tip's width";
    const float stretch = panel.getStretch();
    EXPECT_FLOAT_EQ(corner.y, 500 - 220 * stretch + 40 - 220 * (1 - stretch) / 2) << "and hung below the anchor's top";

    putAnchor(100, -200);
    panel.onShow("挑战说明", std::string(SHORT_BODY), anchor);
    EXPECT_FLOAT_EQ(panel.getTipsCorner().x, 100);
    const float shrink = 220 * (1 - panel.getStretch());
    EXPECT_FLOAT_EQ(panel.getTipsCorner().y, -shrink / 2) << "a point below the panel is placed at 0";

    putAnchor(100, stage.height - 10);
    panel.onShow("挑战说明", std::string(LONG_BODY), anchor);
    EXPECT_LE(panel.getTipsCorner().y + 220 * panel.getStretch(), stage.height + 1);
}

TEST_F(OlderInfoTips, TheSingleTextTipGrowsWithItsTextAndKeepsItsSizeForTheSameText) {
    auto& panel = *older::UIManager::get().openAs<older::InfoTips2Panel>(older::InfoTips2Panel::NAME);
    panel.onShow({}, "");
    EXPECT_FLOAT_EQ(panel.getBackgroundSize().width, 120);
    EXPECT_FLOAT_EQ(panel.getBackgroundSize().height, 64);
    panel.onShow({}, "每日首次登录可领取体力");
    const engine::Size first = panel.getBackgroundSize();
    EXPECT_GT(first.width, 120);
    panel.onShow({}, "每日首次登录可领取体力");
    EXPECT_FLOAT_EQ(panel.getBackgroundSize().width, first.width);
    EXPECT_FLOAT_EQ(panel.getBackgroundSize().height, first.height);
}

TEST_F(OlderInfoTips, PicturesAnchoredInEachQuarterAndTheSingleText) {
    struct Quarter {
        std::string name;
        float x;
        float y;
    };
    for (const Quarter& quarter : {Quarter{"lower-left", 200, 120}, Quarter{"lower-right", 1000, 120},
                                   Quarter{"upper-left", 200, 560}, Quarter{"upper-right", 1000, 560}}) {
        putAnchor(quarter.x, quarter.y);
        tip().onShow("首领挑战", std::string(LONG_BODY), anchor);
        step();
        inspect<InfoTipsUI>(quarter.name);
        // The heading stands in the middle of its ribbon.
        EXPECT_NEAR(textFrameOf("tipTitle").center().y, widget("tipTitle").getDerivedRect().center().y, 1.5F);
        close<InfoTipsUI>();
    }
    auto& single = *older::UIManager::get().openAs<older::InfoTips2Panel>(older::InfoTips2Panel::NAME);
    single.onShow({}, "每日首次登录可领取体力");
    step();
    inspect<InfoTips2UI>();
}
