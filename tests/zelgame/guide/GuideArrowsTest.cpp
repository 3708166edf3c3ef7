// Where the tutorial's arrow and its bubble stand beside their target, and what its mask and the copy of the target
// under it take.
#include <cmath>
#include <vector>

#include "core/ui/UIDefine.h"
#include "core/utils/Lang.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "texts/guide.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/GuideArrowLayout.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

class GuideArrows : public InGame {
protected:
    GuideController& guide() { return GuideController::get(); }
};

}  // namespace

TEST(GuideArrowLayout, PlacesTheBubbleOnTheSideItIsTold) {
    const GuideArrowLayoutInput base{
        .target = {100, 40}, .textWidth = 200, .head = {80, 90}, .cloud = {60, 30}, .arrow = {40, 50}};
    const float w = 200 + GuideDefine::GUIDE_ARROWS_BG_LENGTH + 80;

    GuideArrowLayoutInput left = base;
    left.dir = Dir::LEFT;
    const GuideArrowLayout atLeft = layoutGuideArrow(left);
    EXPECT_FLOAT_EQ(atLeft.bubble.width, w);
    EXPECT_FLOAT_EQ(atLeft.bubble.height, 104);
    EXPECT_FLOAT_EQ(atLeft.arrowRotation, 270);
    EXPECT_FLOAT_EQ(atLeft.rest.x, -w / 2 - GuideDefine::GUIDE_ARROWS_LENGTH1 - 50);
    EXPECT_FLOAT_EQ(atLeft.far.x, -w / 2 - GuideDefine::GUIDE_ARROWS_LENGTH2 - 50);
    EXPECT_FLOAT_EQ(atLeft.rest.y, 20);
    EXPECT_FLOAT_EQ(atLeft.head.x, -w / 2 + 40);
    EXPECT_TRUE(atLeft.cloudMirrored);

    GuideArrowLayoutInput bottom = base;
    bottom.dir = Dir::BOTTOM;
    bottom.arrowPos = Dir::RIGHT;
    const GuideArrowLayout below = layoutGuideArrow(bottom);
    EXPECT_FLOAT_EQ(below.arrowRotation, 180);
    EXPECT_FLOAT_EQ(below.rest.x, 50 - w / 2 + 40);
    EXPECT_FLOAT_EQ(below.arrow.y, 52 + 25 - 3);
    EXPECT_FLOAT_EQ(below.label.x, w / 2 - 100 - 30);

    // Without an end for the arrow, nothing is placed and nothing moves.
    bottom.arrowPos = 0;
    const GuideArrowLayout unplaced = layoutGuideArrow(bottom);
    EXPECT_FALSE(unplaced.bobs);
    EXPECT_FLOAT_EQ(unplaced.rest.x, 0);
    EXPECT_FLOAT_EQ(unplaced.head.x, 0);

    // A hidden head with a width of its own is exactly that wide.
    GuideArrowLayoutInput headless = base;
    headless.dir = Dir::RIGHT;
    headless.isShowHead = false;
    headless.width = 150;
    EXPECT_FLOAT_EQ(layoutGuideArrow(headless).bubble.width, 150);
    EXPECT_FALSE(layoutGuideArrow(headless).headVisible);
}

TEST(GuideArrowLayout, ATwoLineBubbleBreaksItsTextOnlyAfterAPauseNearTheMiddle) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    for (const auto& [text, first, second] : {
             Case{"路途遥远，用飞鞋直达", "路途遥远，", "用飞鞋直达"},
             Case{"去做悬赏任务，提升等级(5)", "去做悬赏任务，", "提升等级(5)"},
             Case{"做得好，点这里关闭界面", "做得好，", "点这里关闭界面"},
             Case{"Tap here to go", "Tap here", "to go"},
             // A long text without a pause, near its middle and never inside a word.
             Case{"这位美人就要收集完成了", "这位美人就要", "收集完成了"},
             Case{"带上Velmira一起去冒险吧", "带上Velmira", "一起去冒险吧"},
             // A soft break marks where a short text without a pause may break, and shows as nothing.
             Case{"点击开启\u200B心法宝箱", "点击开启", "心法宝箱"},
         }) {
        const auto lines = brokenInTwo(text);
        ASSERT_TRUE(lines) << text;
        EXPECT_EQ(lines->first, first);
        EXPECT_EQ(lines->second, second);
    }
    // A Chinese text runs its words together: a short one without a pause is not broken, nor where a line would keep
    // only one or two characters of a phrase, nor a text on lines already.
    for (const char* text :
         {"点击开始战斗", "点击穿上时装", "点击任意位置继续", "好，点这里", "点击确定，好", "前往", "一行\n两行"}) {
        EXPECT_FALSE(brokenInTwo(text)) << text;
    }
}

TEST(GuideArrowLayout, AnArrowAboveOrBelowItsTargetStopsShortOfItAtBothEndsOfItsBob) {
    constexpr float ARROW = 52;
    struct Case {
        int dir;
        float targetHeight;
    };
    for (const auto [dir, height] :
         {Case{Dir::TOP, 30}, Case{Dir::TOP, 80}, Case{Dir::BOTTOM, 30}, Case{Dir::BOTTOM, 80}}) {
        const GuideArrowLayout out = layoutGuideArrow({.dir = dir,
                                                       .arrowPos = Dir::RIGHT,
                                                       .target = {100, height},
                                                       .textWidth = 200,
                                                       .head = {80, 90},
                                                       .cloud = {60, 30},
                                                       .arrow = {ARROW, ARROW}});
        for (const engine::Vec2 end : {out.rest, out.far}) {
            // From the target's bottom edge: the top one points down, the bottom one up.
            if (dir == Dir::TOP) {
                EXPECT_GE(end.y + out.arrow.y - ARROW / 2, height) << "above a target " << height << " tall";
            } else {
                EXPECT_LE(end.y + out.arrow.y + ARROW / 2, 0) << "below a target " << height << " tall";
            }
        }
    }
    // Over a low target the bubble stands where the fixed height puts it.
    const GuideArrowLayout low = layoutGuideArrow(
        {.dir = Dir::TOP, .arrowPos = Dir::RIGHT, .target = {100, 30}, .textWidth = 200, .arrow = {ARROW, ARROW}});
    EXPECT_FLOAT_EQ(low.rest.y, 104 - GuideDefine::GUIDE_ARROWS_LENGTH1 + ARROW);
}

// Off a target's corner the arrow points aslant at that corner from the bubble's corner, and bobs along the diagonal;
// the bubble stands wholly beyond the corner, on the hand away from the arrow's end.
TEST(GuideArrowLayout, ABubbleOffTheTargetsCornerPointsItsArrowAslantAtThatCorner) {
    constexpr float ARROW = 52;
    constexpr engine::Size TARGET{100, 40};
    struct Case {
        int dir;
        int arrowPos;
        float rotation;
        engine::Vec2 corner;
        /// The way from the corner to the bubble, each way.
        engine::Vec2 away;
    };
    for (const auto& [dir, arrowPos, rotation, corner, away] :
         {Case{Dir::TOP, Dir::RIGHT, 315, {0, 40}, {-1, 1}}, Case{Dir::TOP, Dir::LEFT, 45, {100, 40}, {1, 1}},
          Case{Dir::BOTTOM, Dir::RIGHT, 225, {0, 0}, {-1, -1}}, Case{Dir::BOTTOM, Dir::LEFT, 135, {100, 0}, {1, -1}}}) {
        SCOPED_TRACE(rotation);
        const GuideArrowLayout out = layoutGuideArrow({.dir = dir,
                                                       .arrowPos = arrowPos,
                                                       .corner = true,
                                                       .target = TARGET,
                                                       .textWidth = 132,
                                                       .textHeight = 30,
                                                       .cloud = {44, 26},
                                                       .arrow = {ARROW, ARROW},
                                                       .height = 56,
                                                       .isShowHead = false});
        EXPECT_FLOAT_EQ(out.arrowRotation, rotation);
        ASSERT_TRUE(out.bobs);
        const engine::Vec2 bubbleCorner{out.rest.x - away.x * out.bubble.width / 2,
                                        out.rest.y - away.y * out.bubble.height / 2};
        const engine::Vec2 arrow = out.rest + out.arrow;
        // The arrow's middle lies on the diagonal through the corner, beyond it, and its back over the bubble's corner.
        const engine::Vec2 fromCorner = arrow - corner;
        EXPECT_NEAR(fromCorner.x * away.y, fromCorner.y * away.x, 0.01F) << "on the diagonal";
        EXPECT_GT(fromCorner.x * away.x, 0);
        const float tipFromCorner = std::hypot(fromCorner.x, fromCorner.y) - ARROW / 2;
        EXPECT_GT(tipFromCorner, 0) << "the tip stops short of the target";
        EXPECT_LT(tipFromCorner, 10);
        EXPECT_LT(std::hypot(arrow.x - bubbleCorner.x, arrow.y - bubbleCorner.y), ARROW / 2)
            << "at the bubble's corner";
        // The bubble beyond the corner both ways, and further off at the far end of its bob.
        for (const engine::Vec2 at : {out.rest, out.far}) {
            const engine::Rect bubble{at.x - out.bubble.width / 2, at.y - out.bubble.height / 2, out.bubble.width,
                                      out.bubble.height};
            EXPECT_FALSE(bubble.intersects({0, 0, TARGET.width, TARGET.height}));
            EXPECT_TRUE(away.x > 0 ? bubble.x > corner.x : bubble.right() < corner.x);
            EXPECT_TRUE(away.y > 0 ? bubble.y > corner.y : bubble.top() < corner.y);
        }
        const engine::Vec2 bob = out.far - out.rest;
        EXPECT_GT(bob.x * away.x, 0);
        EXPECT_NEAR(bob.x * away.y, bob.y * away.x, 0.01F) << "along the diagonal";
    }
}

// The cloud stands at the bubble's foot, at the end near the arrow: below one line of text in a standard bubble, and
// beside the text in a low one or one of two lines, which keep their text clear of it.
TEST(GuideArrowLayout, TheTextKeepsClearOfTheCloudAndTheArrowHangsFromTheBubblesEdge) {
    constexpr float ARROW = 52;
    constexpr engine::Size CLOUD{44, 26};
    struct Case {
        const char* what;
        float height;
        float textHeight;
        bool isShowHead;
    };
    for (const auto& [what, height, textHeight, isShowHead] :
         {Case{"standard, one line", 0, 30, true}, Case{"standard, headless", 0, 30, false},
          Case{"low, one line", 56, 30, false}, Case{"two lines", 84, 58, false},
          Case{"two lines with the head", 104, 58, true}}) {
        SCOPED_TRACE(what);
        for (const int dir : {Dir::LEFT, Dir::RIGHT, Dir::TOP, Dir::BOTTOM}) {
            const GuideArrowLayout out = layoutGuideArrow({.dir = dir,
                                                           .arrowPos = Dir::RIGHT,
                                                           .target = {100, 40},
                                                           .textWidth = 132,
                                                           .textHeight = textHeight,
                                                           .head = {92, 92},
                                                           .cloud = CLOUD,
                                                           .arrow = {ARROW, ARROW},
                                                           .height = height,
                                                           .isShowHead = isShowHead});
            const engine::Rect text{out.label.x - 66, out.label.y - textHeight / 2, 132, textHeight};
            const engine::Rect cloud{out.cloud.x - CLOUD.width / 2, out.cloud.y - CLOUD.height / 2, CLOUD.width,
                                     CLOUD.height};
            EXPECT_FALSE(text.intersects(cloud)) << "dir " << dir;
            const engine::Rect bubble{-out.bubble.width / 2, -out.bubble.height / 2, out.bubble.width,
                                      out.bubble.height};
            EXPECT_EQ(bubble.intersection(text), text) << "dir " << dir;
            if (dir == Dir::TOP) {
                EXPECT_NEAR(out.arrow.y + ARROW / 2, -out.bubble.height / 2, 5) << "the arrow hangs from its foot";
            }
        }
    }
    // A standard bubble of one line is laid out as ever: the text 30 in from the end near the arrow.
    const GuideArrowLayout standard = layoutGuideArrow(
        {.dir = Dir::LEFT, .textWidth = 132, .textHeight = 30, .head = {92, 92}, .cloud = CLOUD, .arrow = {52, 52}});
    EXPECT_FLOAT_EQ(standard.label.x, standard.bubble.width / 2 - 66 - 30);
}

TEST_F(GuideArrows, AnArrowAboveOrBelowAButtonDrawsNothingOverItAsItBobs) {
    const auto target = guideTargetButton();
    const engine::Rect face = target->getDerivedRect();
    for (const int dir : {Dir::TOP, Dir::BOTTOM}) {
        guide().createGuideArrow({.parentNode = target, .content = "立即前往", .Dir = dir, .arrowPos = Dir::RIGHT});
        step();
        // At rest, and at the far end of its bob.
        for (const auto wait : {0ms, 500ms}) {
            advance(wait);
            EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), widget("guideArrows/bg/arrow"), face), 0)
                << (dir == Dir::TOP ? "above, " : "below, ") << wait.count() << " ms on";
        }
        guide().removeGuideArrow();
    }
}

TEST_F(GuideArrows, AStepOnAHiddenWidgetRunsItsActionAtOnce) {
    const auto target = guideTargetButton();
    target->setVisible(false);
    Heard<Event::GuideNextStep> next;
    guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 2);
    EXPECT_TRUE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 2));
    EXPECT_EQ(next.size(), 1U);
    EXPECT_FALSE(showsGuideMask());
    EXPECT_FALSE(target->isVisible());

    // Another feature clears the state; the step stays recorded but counts no longer.
    guide().setGuideState(false);
    EXPECT_FALSE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 2));
}

TEST_F(GuideArrows, TheMaskTakesTouchesAndOnlyANextStepStepPassesOnIt) {
    const auto target = guideTargetButton();
    guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 3);
    ASSERT_TRUE(showsGuideMask());
    EXPECT_FALSE(target->isVisible());
    tap({100, 600});
    EXPECT_TRUE(showsGuideMask()) << "a step without NextStep only pulses";
    EXPECT_FALSE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 3));
    // Its bubble swells and settles again.
    advance(150ms);
    EXPECT_GT(widget("guideArrows").getScale(), 1.15F);
    advance(250ms);
    EXPECT_FLOAT_EQ(widget("guideArrows").getScale(), 1);

    guide().removeGuideArrow();
    Heard<Event::GuideNextStep> next;
    guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 2);
    tap({100, 600});
    step();
    EXPECT_FALSE(showsGuideMask());
    EXPECT_TRUE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 2));
    EXPECT_EQ(next.size(), 1U);
}

TEST_F(GuideArrows, ATapOnTheCopyClearsTheArrowAndRunsTheStep) {
    // Also when the pointed widget holds cells of its own that take touches, as a list does.
    for (const bool hasCell : {false, true}) {
        SCOPED_TRACE(hasCell);
        const auto target = guideTargetButton(hasCell ? "listTarget" : "guideTarget");
        if (hasCell) {
            const auto cell = target->createChild("cell");
            cell->setSize(target->getSize());
            cell->setTouchEnabled(true);
            cell->setSwallowTouches(true);
        }
        guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 2);
        EXPECT_TRUE(showsText(lang(text::GuideTreasureGains)));
        click("guideBtn");
        step();
        EXPECT_FALSE(showsGuideMask());
        EXPECT_TRUE(target->isVisible());
        EXPECT_FALSE(isVisible("guideArrows"));
        EXPECT_TRUE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 2));
        target->destroy();
        guide().stopGuide();
    }
}

// As a list laid out again once its answer comes: the copy goes with the widget that it stands in for, and the tap
// where the widget now shows takes the step.
TEST_F(GuideArrows, TheCopyOfAWidgetThatMovesUnderTheMaskFollowsIt) {
    const auto target = guideTargetButton();
    guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 3);
    // Low on the field, clear of the player's figure and of the HUD's buttons.
    target->setDerivedPosition({800, 200});
    advance(100ms);
    const engine::Rect place = target->getDerivedRect();
    const engine::Rect copy = widget("guideBtn").getDerivedRect();
    EXPECT_NEAR(copy.x, place.x, 0.5);
    EXPECT_NEAR(copy.y, place.y, 0.5);
    const engine::Rect bubble = widget("guideArrows/bg").getDerivedRect();
    EXPECT_LT(bubble.x + bubble.width, place.x) << "the bubble still stands at its left";
    EXPECT_NEAR(bubble.y + bubble.height / 2, place.y + place.height / 2, place.height);
    tap(target->getScreenCenter());
    step();
    EXPECT_FALSE(showsGuideMask());
    EXPECT_TRUE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 3));
}

TEST_F(GuideArrows, ABubbleThatWouldLeaveTheScreenGoesToTheOtherSideOfItsTarget) {
    const auto target = guideTargetButton();
    target->setDerivedPosition({1200, 300});
    const auto arrow = guide().createGuideArrow(target, "点击完成任务", Dir::RIGHT);
    const engine::Rect bubble = arrow->getPointer()->getChild("bg")->getDerivedRect();
    const engine::Rect place = target->getDerivedRect();
    EXPECT_GE(bubble.x, 0);
    EXPECT_LE(bubble.x + bubble.width, zel::WidgetManager::get().getScreenSize().width);
    EXPECT_LT(bubble.x + bubble.width, place.x + place.width / 2) << "it points at the target from its left";
}

// A window that is still coming in when the bubble is made: its side is the one that fits where the window comes to
// rest, not where the window stood at that moment.
TEST_F(GuideArrows, ABubbleMadeWhileItsWindowComesInTakesTheSideThatFitsWhereTheWindowStops) {
    const auto window = zel::WidgetManager::get().getRootWidget()->createChild("arrivingWindow");
    window->setAnchorPoint(0, 0);
    window->setSize({400, 200});
    window->setOrder(UIDefine::UI_ORDER_HUD);
    window->setDerivedPosition({-300, 200});
    const auto target = window->createChild<zel::Button>("guideTarget");
    target->setAnchorPoint(0.5F, 0.5F);
    target->setSize({120, 60});
    target->setPosition({340, 100});
    const auto arrow = guide().createGuideArrow(target, "点击领取", Dir::RIGHT);
    const auto bubble = [&] { return arrow->getPointer()->getChild("bg")->getDerivedRect(); };
    ASSERT_GT(bubble().x, target->getDerivedRect().x) << "at the screen's left edge it stands at the target's right";

    window->setDerivedPosition({600, 200});
    advance(100ms);
    const engine::Rect place = target->getDerivedRect();
    EXPECT_LT(bubble().x + bubble().width, place.x + place.width / 2) << "at rest it points from the target's left";
    EXPECT_GT(bubble().y + bubble().height, place.y) << "beside the target, not above it";
    EXPECT_LT(bubble().y, place.y + place.height);
}

// As a window's close button at the screen's top right corner: below it the bubble would run past the right edge,
// above it it would stand off the screen, so it takes a lower shape beside it.
TEST_F(GuideArrows, ABubbleInTheScreensCornerStaysWholeOnTheScreen) {
    const auto target = guideTargetButton();
    target->setSize({52, 52});
    target->setDerivedPosition({1238, 688});
    const auto arrow = guide().createGuideArrow(
        {.parentNode = target, .content = "做得好，点这里关闭界面", .Dir = Dir::BOTTOM, .arrowPos = Dir::RIGHT});
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    for (const char* part : {"bg", "bg/arrow"}) {
        const engine::Rect box = arrow->getPointer()->getChildByPath(part)->getDerivedRect();
        EXPECT_GE(box.x, 0) << part;
        EXPECT_GE(box.y, 0) << part;
        EXPECT_LE(box.right(), screen.width) << part;
        EXPECT_LE(box.top(), screen.height) << part;
    }
}

// A window's line of text just above its button, as a hint over a start button: the bubble at the button's left
// stands lower, its arrow still at the button's middle, and leaves the line to be read; a line beside the button
// sends the bubble to the other side.
TEST_F(GuideArrows, ABubbleLeavesTheTextRoundItsTargetInSight) {
    struct Case {
        const char* what;
        engine::Vec2 line;
        bool staysLeft;
    };
    for (const auto& [what, linePlace, staysLeft] :
         {Case{"a line above", {330, 145}, true}, Case{"a line beside", {200, 100}, false}}) {
        SCOPED_TRACE(what);
        // A window's panel, over the HUD and the field.
        const auto window = zel::WidgetManager::get().getRootWidget()->createChild<zel::UI>("hintWindow");
        window->setAnchorPoint(0, 0);
        window->setSize({1100, 300});
        window->setDerivedPosition({100, 200});
        window->setOrder(UIDefine::UI_ORDER_WINDOW);
        window->setBackground("panel_card.png");
        const auto target = window->createChild<zel::Button>("guideTarget");
        target->setAnchorPoint(0.5F, 0.5F);
        target->setSize({200, 56});
        target->setPosition({600, 100});
        const auto line = window->createChild<zel::Label>("hint");
        line->setAnchorPoint(0.5F, 0.5F);
        line->setSize({300, 24});
        line->setText("通关越快星级越高，奖励也越丰厚");
        line->setPosition(linePlace);
        step();
        const auto arrow = guide().createGuideArrow(target, "点击开始挑战", Dir::LEFT);
        const engine::Rect bubble = arrow->getPointer()->getChild("bg")->getDerivedRect();
        const engine::Rect place = target->getDerivedRect();
        EXPECT_FALSE(bubble.intersects(line->getDerivedRect()));
        EXPECT_EQ(bubble.x + bubble.width < place.x + place.width / 2, staysLeft);
        const engine::Rect pointer = arrow->getPointer()->getChildByPath("bg/arrow")->getDerivedRect();
        EXPECT_NEAR(pointer.center().y, place.center().y, 1) << "the arrow points at the button's middle";
        guide().removeGuideArrow();
        window->removeFromParent();
        step();
    }
}

// The guide speaks its line: a bubble keeps the guide's head where some place round the target is clear for it, though
// one without the head would fit beside the target.
TEST_F(GuideArrows, ABubbleKeepsTheGuidesHeadWhereAPlaceWithItIsClear) {
    const auto window = zel::WidgetManager::get().getRootWidget()->createChild<zel::UI>("hintWindow");
    window->setAnchorPoint(0, 0);
    window->setSize({1100, 560});
    window->setDerivedPosition({100, 80});
    window->setOrder(UIDefine::UI_ORDER_WINDOW);
    window->setBackground("panel_card.png");
    const auto target = window->createChild<zel::Button>("guideTarget");
    target->setAnchorPoint(0.5F, 0.5F);
    target->setSize({160, 56});
    target->setPosition({600, 270});
    step();
    // How wide the bubble is with the head, and without it.
    auto arrow = guide().createGuideArrow(target, "点击开始挑战", Dir::LEFT);
    const float targetLeft = target->getDerivedRect().x;
    const float reach = targetLeft - arrow->getPointer()->getChild("bg")->getDerivedRect().x +
                        GuideDefine::GUIDE_ARROWS_LENGTH2 - GuideDefine::GUIDE_ARROWS_LENGTH1;
    const float head = arrow->getPointer()->getChild("headIcon")->getDerivedRect().width;
    guide().removeGuideArrow();
    step();
    // A line on the left leaves room for the narrower bubble only; others stand right, above and below the target.
    const auto addLine = [&window](const char* name, engine::Vec2 place, float width) {
        const auto line = window->createChild<zel::Label>(name);
        line->setAnchorPoint(0.5F, 0.5F);
        line->setSize({width, 24});
        line->setText(width > 100 ? "通关越快星级越高" : "奖励丰厚");
        line->setPosition(place);
        return line;
    };
    const float leftLineEnd = targetLeft - reach + head / 2 - window->getDerivedRect().x;
    const std::vector lines{addLine("left", {leftLineEnd - 100, 270}, 200), addLine("right", {780, 270}, 200),
                            addLine("above", {600, 340}, 80), addLine("below", {600, 200}, 80)};
    step();
    arrow = guide().createGuideArrow(target, "点击开始挑战", Dir::LEFT);
    const auto pointer = arrow->getPointer();
    EXPECT_TRUE(pointer->getChild("headIcon")->isVisible());
    const engine::Rect bubble = pointer->getChild("bg")->getDerivedRect();
    for (const auto& line : lines) EXPECT_FALSE(bubble.intersects(line->getDerivedRect())) << line->getName();
    guide().removeGuideArrow();
    window->removeFromParent();
    step();
}

// A window that draws its tabs after its page, as a frame round its pages does: the bubble of a step on the page
// would stand under them on their side, out of sight, and takes another.
TEST_F(GuideArrows, ABubbleStandsClearOfWhatItsOwnWindowDrawsAfterIt) {
    const auto window = zel::WidgetManager::get().getRootWidget()->createChild<zel::UI>("framedWindow");
    window->setAnchorPoint(0, 0);
    window->setSize(zel::WidgetManager::get().getScreenSize());
    window->setOrder(UIDefine::UI_ORDER_WINDOW);
    const auto page = window->createChild("page");
    page->setAnchorPoint(0, 0);
    page->setSize(window->getSize());
    page->setBackground("panel_card.png");
    const auto target = page->createChild<zel::Button>("guideTarget");
    target->setAnchorPoint(0.5F, 0.5F);
    target->setSize({120, 60});
    target->setPosition({300, 360});
    const auto tabs = window->createChild("tabs");
    tabs->setAnchorPoint(0, 0);
    tabs->setPosition({380, 0});
    tabs->setSize({900, 720});
    tabs->setBackground("panel_card.png");
    step();
    const auto arrow = guide().createGuideArrow(target, "点击提升", Dir::RIGHT);
    for (const char* part : {"bg", "bg/arrow"}) {
        EXPECT_FALSE(arrow->getPointer()->getChildByPath(part)->getDerivedRect().intersects(tabs->getDerivedRect()))
            << part;
    }
}

// A menu that unfolds round its button as the step begins: once its buttons have come in, the bubble stands clear of
// the one that came where it stood.
TEST_F(GuideArrows, ABubbleMadeAsAMenuUnfoldsStandsClearOfWhatTheMenuBrings) {
    const auto target = guideTargetButton();
    const auto arrow = guide().createGuideArrow(target, "点这里，打开美人界面", Dir::LEFT);
    const auto bubble = [&] { return arrow->getPointer()->getChild("bg")->getDerivedRect(); };
    const engine::Rect before = bubble();
    const auto brought = guideTargetButton("menuButton");
    brought->setSize({100, 80});
    brought->setDerivedPosition(before.center());
    brought->setBackground("panel_card.png");
    advance(100ms);
    ASSERT_TRUE(bubble().intersects(brought->getDerivedRect())) << "while the menu comes in";
    advance(1s);
    EXPECT_FALSE(bubble().intersects(brought->getDerivedRect()));
    EXPECT_TRUE(guideArrowPointsAt("guideTarget"));
}

// The step's mask dims the screen round the bright copy of its target; a step that shows a hole dims it less, and not
// in the hole, into its corners however far the hole's picture is stretched.
TEST_F(GuideArrows, AStepsMaskDimsTheScreenRoundTheBrightCopyOfItsTarget) {
    struct Case {
        const char* what;
        bool withHole;
        double dimmedTo;
    };
    for (const auto& [what, withHole, dimmedTo] : {Case{"plain", false, 0.7}, Case{"with a hole", true, 0.85}}) {
        SCOPED_TRACE(what);
        const auto target = guideTargetButton();
        target->setBackgroundColor(engine::Color::rgb(230, 200, 120));
        const auto hole = guideTargetButton("hole");
        hole->setDerivedPosition({900, 300});
        step();
        // Above the player's figure and the bubble, the hole as a whole and its lower left and upper right corners.
        constexpr float CORNER = 8;
        const engine::Rect holeBox = hole->getDerivedRect();
        const std::vector<engine::Rect> areas{{100, 500, 200, 150},
                                              target->getDerivedRect(),
                                              holeBox,
                                              {holeBox.x, holeBox.y, CORNER, CORNER},
                                              {holeBox.right() - CORNER, holeBox.top() - CORNER, CORNER, CORNER}};
        const auto brightness = [&areas] {
            const engine::Image screen = game().director().captureFrame();
            std::vector<double> values;
            for (const engine::Rect& area : areas) values.push_back(PictureLook::brightnessOf(area, screen));
            return values;
        };
        const std::vector<double> bare = brightness();

        guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 3, false, withHole ? hole : nullptr);
        step();
        const std::vector<double> shown = brightness();
        EXPECT_NEAR(shown[0] / bare[0], dimmedTo, 0.02);
        EXPECT_NEAR(shown[1] / bare[1], 1, 0.02) << "the copy is bright";
        for (std::size_t area = 2; withHole && area < areas.size(); ++area) {
            EXPECT_NEAR(shown[area] / bare[area], 1, 0.02) << "the hole is clear, area " << area;
        }
        guide().stopGuide();
        target->destroy();
        hole->destroy();
        step();
    }
}
