#include <limits>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "texts/olderUI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/view/Effect.h"
#include "zelgame/global/view/ItemGrid.h"
#include "zelgame/global/view/OlderEvents.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/TargetPulse.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/tip/view/detail/TipHudView.h"

namespace {

constexpr int ORANGE_SWORD = 26010005;  // role equipment
constexpr int ORANGE_BELL = 10010004;   // pet equipment
constexpr int RUBY = 35010003;          // a stone of level 3
constexpr int GOLD_CARD = 1030002;      // quick use, and a gold id
constexpr int GEM_SHARD = 2010004;      // a plain material, orange
constexpr int COPPER = 10012;
constexpr float SIDE = 84;

}  // namespace

class OlderItemGrid : public InGame {
protected:
    void TearDown() override {
        for (const auto& made : _made) made->removeFromParent();
        InGame::TearDown();
    }

    /// A cell of today's look on the UI layer, lower left corner at (x, y).
    older::Control& cellAt(float x, float y, std::string name = "cell") {
        const auto picture = makeShared<zel::Picturebox>();
        picture->setPictureName("cell.png");
        const older::SkinRecord record{.name = std::move(name),
                                       .type = "Widget",
                                       .x = x,
                                       .y = y,
                                       .width = SIDE,
                                       .height = SIDE,
                                       .anchor = {0, 0},
                                       .prototype = picture};
        const auto made = makeShared<older::Control>(record);
        game().scene().uiLayer.addChild(*made);
        _made.push_back(made);
        return *made;
    }
    older::ItemGrid& gridAt(float x = 600, float y = 300, bool noEffect = false) {
        return older::ItemGrid::bind(cellAt(x, y), true, noEffect);
    }
    static std::string textOn(const older::ItemGrid& grid, std::string_view name) {
        const auto label = grid.decoration(name);
        if (!label || !label->isVisible()) return "(hidden)";
        return label->asWidget().as<zel::TextWidget>()->getText();
    }
    static bool shows(const older::ItemGrid& grid, std::string_view name) {
        const auto found = grid.decoration(name);
        return found && found->isVisible();
    }

    Owner listener;

private:
    std::vector<Shared<older::Control>> _made;
};

TEST_F(OlderItemGrid, CountsShortenToTenThousandsAndHundredMillions) {
    const std::string wan = lang(text::OlderTenThousand);
    const std::string yi = lang(text::OlderHundredMillion);
    const std::pair<std::int64_t, std::string> numbers[]{
        {1, ""}, {2, "2"}, {99999, "99999"}, {100000, "10" + wan}, {123456789, "1" + yi}, {100000000, "1" + yi}};
    auto& grid = gridAt();
    grid.setIcon(GEM_SHARD);
    for (const auto& [count, shown] : numbers) {
        grid.setCnt(count);
        EXPECT_EQ(textOn(grid, "cnt"), shown) << count;
        EXPECT_EQ(grid.getShowCnt(), count);
    }
    const std::pair<std::string, std::string> texts[]{
        {"150000", "15" + wan}, {"123456789", "12345" + wan}, {"3000", "3000"}, {"许多", "许多"}};
    for (const auto& [count, shown] : texts) {
        grid.setCnt(count);
        EXPECT_EQ(textOn(grid, "cnt"), shown) << count;
    }
    EXPECT_EQ(grid.getShowCnt(), 0) << "a text that is no number counts nothing";
    grid.setCnt("1e300");
    EXPECT_EQ(grid.getShowCnt(), std::numeric_limits<std::int64_t>::max()) << "a number past any count counts the most";
    grid.setCnt("inf");
    EXPECT_EQ(textOn(grid, "cnt"), "inf");
    EXPECT_EQ(grid.getShowCnt(), 0);
    grid.setCnt(std::nullopt);
    EXPECT_FALSE(shows(grid, "cnt"));
    EXPECT_EQ(grid.getShowCnt(), 0);
}

TEST_F(OlderItemGrid, EachKindShowsItsFrameAndStepLabel) {
    auto& grid = gridAt();
    grid.setIcon(ORANGE_SWORD);
    EXPECT_TRUE(shows(grid, "color"));
    EXPECT_FALSE(grid.decoration("step")) << "no strength, no step label";
    grid.setIcon(ORANGE_SWORD, {}, 0, 3);
    ASSERT_TRUE(grid.decoration("step"));
    EXPECT_EQ(grid.decoration("step")->asWidget().as<zel::BitmapLabel>()->getText(), "+3");
    EXPECT_EQ(grid.getIcon()->getTextureUrl(), "ui/icon/item/26010005.jpg");

    grid.setIcon(RUBY);
    EXPECT_EQ(grid.decoration("step")->asWidget().as<zel::BitmapLabel>()->getText(), lang(text::OlderStoneLevel, 3));

    grid.setIcon(ORANGE_BELL);
    EXPECT_FALSE(shows(grid, "color")) << "equipment shows its quality frame instead";
    EXPECT_TRUE(shows(grid, "quality"));
    EXPECT_EQ(grid.getQuality(), 4);
    EXPECT_TRUE(shows(grid, "qualityEffect")) << "orange glows";

    grid.setIcon(99999999);
    EXPECT_FALSE(grid.isValid()) << "an id without a row empties the cell";
    EXPECT_FALSE(grid.getIcon()->isVisible());
}

TEST_F(OlderItemGrid, TheLabelsSitInsideTheIconsCorners) {
    auto& grid = gridAt();
    grid.setIcon(ORANGE_SWORD, {}, 0, 3, GameData::get().getServerTime() + 3600);
    grid.setCnt(12);
    grid.setRightBottomLabel("绑");
    const engine::Size icon = grid.getIcon()->getContentSize();
    ASSERT_GT(icon.width, 0);
    struct Corner {
        std::string_view label;
        float x;  // of the corner given
        float y;
        bool isRight;
        bool isTop;
    };
    for (const Corner& corner :
         {Corner{"cnt", icon.width - 2, 1, true, false}, Corner{"rightBottom", icon.width - 2, 1, true, false},
          Corner{"rightTop", icon.width - 2, icon.height - 2, true, true},
          Corner{"step", 1, icon.height - 1, false, true}}) {
        const engine::Rect box = grid.decoration(corner.label)->getBoundingBox();
        ASSERT_GT(box.width, 0) << corner.label;
        EXPECT_NEAR(corner.isRight ? box.x + box.width : box.x, corner.x, 0.5) << corner.label;
        EXPECT_NEAR(corner.isTop ? box.y + box.height : box.y, corner.y, 0.5) << corner.label;
    }
}

TEST_F(OlderItemGrid, TheExpiryLabelTellsExpiredFromTimeLimited) {
    const std::int64_t now = GameData::get().getServerTime();
    auto& grid = gridAt();
    grid.setIcon(GEM_SHARD, {}, 0, 0, 0);
    EXPECT_FALSE(shows(grid, "rightTop"));
    grid.setIcon(GEM_SHARD, {}, 0, 0, now - 60);
    EXPECT_EQ(textOn(grid, "rightTop"), lang(text::OlderExpired));
    grid.setIcon(GEM_SHARD, {}, 0, 0, now + 3600);
    EXPECT_EQ(textOn(grid, "rightTop"), lang(text::OlderTimeLimited));
}

TEST_F(OlderItemGrid, GreyHidesTheGlowsAndGreysTheCornerUntilThePlainLookReturns) {
    auto& grid = gridAt();
    grid.setIcon(GEM_SHARD, {}, 0, 0, GameData::get().getServerTime() + 3600);
    const auto glow = grid.decoration("color")->getChild("colorEffect");
    ASSERT_TRUE(glow) << "orange has a glow";
    const auto corner = grid.decoration("rightTop")->asWidget().as<zel::Label>();
    grid.shader(Shader::SHADER_TYPE_GRAY);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(corner->getTextColor(), engine::Color::rgb(142, 138, 127));
    grid.shader();
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(corner->getTextColor(), Color::RED);
}

TEST_F(OlderItemGrid, ACellThatGlowsOnlyWhenChosenAndClearing) {
    auto& grid = gridAt(600, 300, true);
    grid.setIcon(GEM_SHARD);
    EXPECT_FALSE(grid.decoration("color")->getChild("colorEffect"));
    grid.chosen(true);
    EXPECT_TRUE(grid.decoration("color")->getChild("colorEffect"));
    grid.chosen(false);
    EXPECT_FALSE(grid.decoration("color")->getChild("colorEffect"));

    grid.setCnt(5);
    grid.setLock(true);
    grid.isTop(true);
    grid.clearGrid();
    EXPECT_FALSE(grid.isValid());
    EXPECT_FALSE(shows(grid, "cnt"));
    EXPECT_FALSE(shows(grid, "lock"));
    EXPECT_TRUE(shows(grid, "top")) << "the best mark stays";

    auto& empty = gridAt(400, 300);
    empty.clearGrid();
    EXPECT_FALSE(empty.isValid());
}

TEST_F(OlderItemGrid, ATouchOpensTheTipOfTheKindAndAnEmptyCellNone) {
    auto& grid = gridAt();
    click(grid.getCell().asWidget());
    advance(200ms);
    EXPECT_FALSE(isOpen<TipHudView>());
    grid.setIcon(GEM_SHARD);
    click(grid.getCell().asWidget());
    advance(200ms);
    EXPECT_TRUE(game().ui().isOpened("TipItemView"));
    tap({20, 360});
    advance(200ms);
    grid.setIcon(ORANGE_SWORD);
    click(grid.getCell().asWidget());
    advance(200ms);
    EXPECT_TRUE(game().ui().isOpened("TipEquipView"));
}

TEST_F(OlderItemGrid, ASecondArrivalWhileGrownPushesTheRestBack) {
    older::TargetPulse pulse;
    pulse.arrive();
    pulse.step(0.1);
    pulse.arrive();
    EXPECT_DOUBLE_EQ(pulse.getHoldUntil(), 0.4) << "during the growth nothing moves";
    pulse.step(0.2);
    pulse.arrive();
    EXPECT_DOUBLE_EQ(pulse.getHoldUntil(), 0.8) << "but the extra time has grown for the later arrival";
    EXPECT_DOUBLE_EQ(pulse.getShrunkAt(), 1.0);
    EXPECT_DOUBLE_EQ(pulse.getEndsAt(), 1.4);
    EXPECT_FLOAT_EQ(pulse.step(0.2).scale, 1.2F) << "it still holds its grown size";
    EXPECT_FALSE(pulse.step(0.5).hasEnded);
    EXPECT_TRUE(pulse.step(0.5).hasEnded);

    older::TargetPulse late;
    late.arrive();
    late.step(0.7);
    late.arrive();
    EXPECT_DOUBLE_EQ(late.getEndsAt(), 1 + 1.2 * 0.2) << "an arrival in the light lengthens only the light";
    EXPECT_TRUE(late.step(0).isHighlighted);
}

TEST_F(OlderItemGrid, AFlightToTheBagPulsesItsCopyOffersQuickUseAndTellsTheGain) {
    const Heard<Event::ItemFastUse> fastUse;
    auto& potion = gridAt(300, 300);
    potion.setIcon(GOLD_CARD);
    auto& target = cellAt(1100, 600, "bag");
    potion.moveIcon(target);
    step();
    EXPECT_TRUE(fastUse.empty()) << "gold ids do not fly";

    auto& shard = gridAt(400, 300);
    shard.setIcon(GEM_SHARD);
    shard.setCnt(3);
    int arrivals = 0;
    shard.moveIcon(target, {listener, [&arrivals] { ++arrivals; }});
    shard.moveIcon(target);
    const auto copy = older::ItemGrid::getTargetCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getName(), "targetIcon0") << "the first flight makes the copy, the second shares it";
    advance(700ms);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(showsText("×3"));
    EXPECT_TRUE(fastUse.empty()) << "the shard is not for quick use";
    advance(200ms);
    EXPECT_FLOAT_EQ(copy->getScale(), 1.2F);
    advance(1500ms);
    EXPECT_FALSE(older::ItemGrid::getTargetCopy()) << "the pulse has ended";

    auto& copper = gridAt(500, 300);
    copper.setIcon(COPPER);
    copper.moveIcon(target, {}, false, true);
    advance(800ms);
    EXPECT_FALSE(older::ItemGrid::getTargetCopy()) << "no copy without the pulse";

    shard.moveIcon(target);
    advance(800ms);
    EXPECT_TRUE(older::ItemGrid::getTargetCopy()) << "the run may end while a pulse goes on";
}

TEST_F(OlderItemGrid, APictureOfCellsWithTheirMarks) {
    const std::int64_t now = GameData::get().getServerTime();
    // A small window of two rows, the second starting under the first.
    auto& backdrop = cellAt(330, 302, "backdrop");
    backdrop.asWidget().as<zel::Picturebox>()->setPictureName("panel_window.png");
    backdrop.asWidget()->place({330, 302, 612, 268});
    const auto title = makeShared<zel::Label>();
    title->setStyle("title");
    title->setText("物品格");
    backdrop.asWidget()->addChild(title);
    title->setAnchorPoint(0.5F, 0.5F);
    title->setPosition({306, 230});
    gridAt(354, 420).setIcon(ORANGE_SWORD, {}, 0, 3);
    auto& bell = gridAt(450, 420);
    bell.setIcon(ORANGE_BELL);
    bell.setLock(true);
    auto& ruby = gridAt(546, 420);
    ruby.setIcon(RUBY);
    ruby.setCnt(12);
    auto& shard = gridAt(642, 420);
    shard.setIcon(GEM_SHARD, {}, 0, 0, now + 3600);
    shard.setCnt(123456);
    auto& copper = gridAt(738, 420);
    copper.setIcon(COPPER);
    copper.setCnt(25);
    copper.chosen(true);
    auto& old = gridAt(834, 420);
    old.setIcon(GEM_SHARD, {}, 0, 0, now - 60);
    old.shader(Shader::SHADER_TYPE_GRAY);
    old.setForbid(true);
    auto& empty = gridAt(354, 324);
    empty.setPlus(true);
    auto& best = gridAt(546, 324);
    best.setIcon(ORANGE_SWORD);
    best.isTop(true);
    auto& chosen = gridAt(450, 324);
    chosen.setIcon(RUBY);
    chosen.setClearBtn(true, true);
    chosen.setLvup(true);
    advance(500ms);
    inspect<HudView>("olderItemCells");
}
