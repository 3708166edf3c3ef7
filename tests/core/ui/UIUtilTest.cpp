/*
 * Tests the helpers that decorate widgets: red dots, name colours, stars, rolling numbers,
 * effects, wings, figures, flying coins and fades. The fixture writes small config tables,
 * launches the game on them and hangs a holder of 200 by 100 under the root widget. A test then
 * calls a helper, advances the clock and looks at the holder's children. Most helpers may be
 * called again on the same widget, so many tests call them twice to see whether the first result
 * is reused, replaced or restarted.
 */
#include "core/ui/IconPaths.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIEffect.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/net/codec/TableFile.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/bars/StarBar.h"
#include "schema/dress.h"
#include "schema/effect.h"
#include "schema/title.h"
#include "schema/wing_model.h"
#include "support/GameTest.h"

namespace {

class UIUtilTest : public GameTest {
protected:
    /// These two have files; the first lasts 0.8 s.
    static constexpr int SHIMMER = 1000;
    static constexpr int COIN = 70073;

    UIUtilTest() {
        // The tables have to be written before the launch that reads them. COIN has no row among
        // the effects, so it plays without an offset or delay.
        give(table::effect, {{.id = SHIMMER, .delay = 0.1, .offsetX = 7, .scalex = 2}});
        give(table::dress, {{.id = 1, .show_id = SHIMMER}, {.id = 2, .show_id = COIN}});
        give(table::wing_model, {{.id = 1, .show_id = COIN}});
        give(table::suffix_title, {{.id = 3}});
        launch();
        holder = zel::WidgetManager::get().getRootWidget()->createChild("holder");
        holder->setSize({200, 100});
    }

    // Writes the rows as a packed table under the name the game loads, in place of the table's
    // usual content.
    template <class Row>
    void give(TableName<Row> table, const std::vector<Row>& rows) {
        std::vector<std::string> encoded;
        for (const Row& row : rows) encoded.push_back(ZV::encode(row));
        writable.write("package/config/" + std::string(table.name) + ".bin", ZV::packTableFile(encoded));
    }

    Ptr<zel::Widget> holder;
    Owner owner;
    int done = 0;
    Callback<> count{owner, [this] { ++done; }};
};

TEST_F(UIUtilTest, ARedDotIsMadeOnceAndFollowsItsCorner) {
    UIUtil::setRedDocVisible(nullptr, true);
    // Hiding a dot that was never made must not make one, nor may a null widget do harm.
    UIUtil::setRedDocVisible(holder, false);
    EXPECT_TRUE(holder->getWidgets().empty());

    UIUtil::setRedDocVisible(holder, true, 3, -2);
    UIUtil::setRedDocVisible(holder, false);
    EXPECT_FALSE(UIUtil::isRedDocVisible(holder));
    // The dot exists by now, so the new offsets of 50 are ignored and it keeps 3 and -2. It must
    // also move along when the holder widens from 200 to 300.
    UIUtil::setRedDocVisible(holder, true, 50, 50);
    holder->setWidth(300);
    const zel::Rect dot = holder->getChild("redDocNotice")->getDerivedRect();
    EXPECT_EQ(dot.right(), holder->getDerivedRect().right() + 3);
    EXPECT_EQ(dot.top(), holder->getDerivedRect().top() - 2);
}

// A fame title's picture exists only for a title of the table: none for 0, nor for one that a server makes up.
TEST_F(UIUtilTest, FameTitlesHavePicturesOnlyInTheirTable) {
    EXPECT_EQ(IconPaths::getFameTitleIcon(3), "icons/fame/chengHao_1_03.png");
    EXPECT_EQ(IconPaths::getFameTitleLiteIcon(3), "icons/fame/chengHao_2_03.png");
    for (const int outside : {0, 4, 999}) {
        EXPECT_EQ(IconPaths::getFameTitleIcon(outside), "") << outside;
        EXPECT_EQ(IconPaths::getFameTitleLiteIcon(outside), "") << outside;
    }
}

TEST_F(UIUtilTest, QualitiesGiveColoursAndStars) {
    const auto label = holder->createChild<zel::Label>("name");
    // The last argument asks for the outline as well. A label rejects a quality outside the list
    // by throwing, unlike the rich text below.
    UIUtil::setNameColorByStep(label, 2, NameColors::ExceptBag, true);
    EXPECT_EQ(label->getTextColor(), engine::Color::hex(0x006cff));
    EXPECT_EQ(label->getTextStyle().outlineColor, engine::Color::hex(0x01538e));
    EXPECT_ANY_THROW(UIUtil::setNameColorByStep(label, 7));
    EXPECT_EQ(QualityLooks::inNameColor("剑", 3, NameColors::ExceptBag), "<font color='#d36aff'>剑</font>");
    // Rich text takes a quality from data that runs past the list as its nearest end, rather than throwing.
    EXPECT_EQ(QualityLooks::inNameColor("<b>剑</b>", -1), "<font color='#f0f0f0'><b>剑</b></font>");
    EXPECT_EQ(QualityLooks::inNameColor("剑", 9), "<font color='#fff600'>剑</font>");

    const auto stars = holder->createChild<zel::StarBar>("stars");
    // Five stars are the most the bar shows; step 6 keeps the value at 5 and is told apart by its
    // picture. The big stars are set last, so theirs is the picture that remains.
    for (int step = 0; step <= 6; ++step) {
        UIUtil::setStarImgByStep(stars, step);
        UIUtil::setBigStarImgByStep(stars, step);
        EXPECT_EQ(stars->getValue(), std::min(step, 5));
    }
    EXPECT_EQ(stars->getActivePicture(), "img_bigBigstar_white.png");
}

TEST_F(UIUtilTest, ALabelRollsToItsNewestTargetAndStopsThere) {
    const auto label = holder->createChild<zel::Label>("number");
    const auto doomed = holder->createChild<zel::Label>("doomed");
    label->setText(0);
    UIUtil::labelAddChangeTo(label, 100);
    UIUtil::labelAddChangeTo(doomed, 100);
    // A label may go while it is still rolling, and its roll has to end with it.
    doomed->removeSelf();
    advance(0.52s);
    EXPECT_EQ(label->getText(), "50");
    // The second call comes halfway, at 50, and replaces the target of 100, so the number now runs
    // down to 7.
    UIUtil::labelAddChangeTo(label, 7);
    advance(2s);
    EXPECT_EQ(label->getText(), "7");
    UIUtil::labelAddChangeTo(label, 9);
    advance(1s);
    EXPECT_EQ(label->getText(), "9");
}

TEST_F(UIUtilTest, AGainFloatsFromTheSamePlaceEveryTime) {
    const auto label = holder->createChild<zel::Label>("gain");
    label->setPosition(0, -20);
    // The label ends at -12. A second flight that set out from there, and not from the first
    // starting place, would end somewhere else.
    for (int times = 0; times < 2; ++times) {
        UIUtil::flyAddValue(label, 5);
        advance(1s);
        EXPECT_NEAR(label->getPositionY(), -12, 0.01);
        EXPECT_FALSE(label->isVisible());
    }
}

TEST_F(UIUtilTest, AWidgetHoldsOneEffectOfAnIdAndSuffix) {
    const auto effect = UIUtil::addEffect(holder, SHIMMER, {.scale = 0});
    EXPECT_EQ(UIUtil::addEffect(holder, SHIMMER), effect);
    // The holder's middle is (100, 50), and the table's offsetX of 7 moves the effect to 107. An
    // offset given by the caller replaces the table's instead of adding to it, which makes (100,
    // 55) below.
    EXPECT_EQ(effect->getPosition(), zel::Vec2(107, 50));
    EXPECT_EQ(UIUtil::addEffectRo(holder, SHIMMER, {.offset = {{0, 5}}, .suffix = "b"})->getPosition(),
              zel::Vec2(100, 55));
    UIUtil::removeEffect(holder, SHIMMER);
    UIUtil::removeEffect(holder, COIN);
    // Removing without a suffix leaves the effect with suffix "b", and removing one that was never
    // added changes nothing.
    EXPECT_EQ(holder->getWidgets().size(), 1U);
}

TEST_F(UIUtilTest, AnEffectPlayedOnceReportsOnceAndCanBePlayedAgain) {
    const Weak<zel::SpriteWidget> effect = UIUtil::addEffect(holder, SHIMMER, {.once = true, .onDone = count});
    advance(3s);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(effect->isPlaying());

    // The widget is still there, so this plays the same one again, as the weak pointer shows. With
    // the delay of 0.1 s and its own 0.8 s it lasts 0.9 s: present after 0.5 s, gone after 1 s.
    UIUtil::addEffect(holder, SHIMMER, {.once = true, .remove = true, .onDone = count});
    advance(0.5s);
    EXPECT_TRUE(effect);
    advance(0.5s);
    EXPECT_FALSE(effect);
    EXPECT_EQ(done, 2);
}

TEST_F(UIUtilTest, WingsAreMirroredAndReplacedAndStandApartOnlyAroundAMiddlePart) {
    auto wing = UIUtil::addWingEffect(holder, SHIMMER, COIN, {}, {30, 4});
    EXPECT_EQ(wing->getWidgets().size(), 3U);
    // Each half stands 30 from the middle, and the table's offset of 7 shifts both to the right:
    // 30 + 7 = 37 and -30 + 7 = -23.
    EXPECT_EQ(wing->getChild("right")->getScreenCenter() - holder->getScreenCenter(), zel::Vec2(37, 4));
    EXPECT_EQ(wing->getChild("left")->getScreenCenter() - holder->getScreenCenter(), zel::Vec2(-23, 4));
    wing = UIUtil::addWingEffect(holder, SHIMMER, 0, {}, {30, 4});
    EXPECT_EQ(wing->getWidgets().size(), 2U) << "replaced";
    EXPECT_EQ(wing->getChild("right")->getScreenCenter(), wing->getChild("left")->getScreenCenter())
        << "without a middle part the two halves meet, the mirrored one spreading the other way";
    // Its animation is mirrored, once, so that a measure of what the figure draws sees the mirrored half.
    const auto left = wing->getChild("left").as<zel::SpriteWidget>();
    ASSERT_TRUE(left);
    // Mirroring the widget as well would turn the picture back.
    EXPECT_TRUE(left->getAnimation().isFlippedX());
    EXPECT_FALSE(left->isFlippedX());
}

TEST_F(UIUtilTest, AFigureReplacesOnlyWhatChanged) {
    WidgetFigure figure = UIUtil::createPlayerFigure(holder);
    figure.updateFigure(1);
    const auto dress = figure.dressEffect;
    figure.updateFigure(1, 1);
    EXPECT_TRUE(dress);
    // The changed dress destroys the old effect, but a wing of 0 leaves the wings that are already
    // there.
    figure.updateFigure(2, 0);
    EXPECT_FALSE(dress);
    EXPECT_EQ(holder->getChild<zel::SpriteWidget>("figure/wings")->getSpriteFile(), "effect/70073/70073.csprite");
    figure.removeFigure();
    EXPECT_TRUE(figure.widget->getWidgets().empty());
}

TEST_F(UIUtilTest, EveryCoinOfOverlappingFlightsArrives) {
    // The three flights start while earlier coins may still be in the air. The callback runs seven
    // times in total, which is neither once a flight nor the sum of 2, 7 and 1.
    UIUtil::goldFlyEffect(holder, {600, 300}, {50, 700}, 2, count);
    advance(1s);
    UIUtil::goldFlyEffect(holder, {600, 300}, {50, 700}, 7, count);
    advance(0.5s);
    UIUtil::goldFlyEffect(holder, {600, 300}, {50, 700}, 1, count);
    advance(2s);
    EXPECT_EQ(done, 7);
    EXPECT_TRUE(holder->getWidgets().empty());
}

TEST_F(UIUtilTest, ANewFadeOutStartsOverAndAFlashNeverEnds) {
    UIUtil::runFadeOutAction(holder);
    advance(1.5s);
    UIUtil::runFadeOutAction(holder);
    advance(1s);
    // The fade takes 2 s. Had the second call not started over, the holder would have been gone
    // half a second ago.
    EXPECT_NEAR(holder->getAlpha(), 0.5, 0.03);
    advance(1.1s);
    EXPECT_FALSE(holder->isVisible());

    UIEffect::runFlash(holder, 2);
    advance(10s);
    EXPECT_NEAR(holder->getAlpha(), 1, 0.03);
}

TEST_F(UIUtilTest, FightPowerAndFlyupLevelComeFromTheTables) {
    const std::vector<std::pair<int, int>> attributes{{201, 10}, {205, 6}, {422, 100}, {9999, 5}};
    EXPECT_EQ(UIUtil::transformAttrToFight(attributes), 52);
    EXPECT_EQ(UIUtil::transformPlayerLevelWithFlyup(80, 0, 3).text, "80");
    EXPECT_EQ(UIUtil::transformPlayerLevelWithFlyup(199, 2, 3).text, "道玄3");
    // A flyup of 9 falls back to the plain level, as 0 does.
    EXPECT_EQ(UIUtil::transformPlayerLevelWithFlyup(199, 9).text, "199");
}

}  // namespace
