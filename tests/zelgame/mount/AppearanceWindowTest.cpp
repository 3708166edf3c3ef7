#include "Mounting.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/animation/AnimationNode.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceLvUpView.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceMasterView.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceView.h"

namespace {

class AppearanceWindow : public Mounting {
protected:
    static constexpr int BLAZE = 10013;
    static constexpr int CLOUD_HORSE = 10014;  // has a percentage attribute for the pet
    static constexpr int SEA_DRAGON = 10015;   // time-limited

    void openAt(int kind, std::optional<int> modelId = {}) {
        ChangeAppearanceController::get().openEnter(kind, modelId);
        advance(1s);
    }
    ChangeAppearanceView& page() { return view<ChangeAppearanceView>(); }
};

TEST_F(AppearanceWindow, OpeningAtAnActFigureShowsTheActListAtIt) {
    report(MOUNT, 4);
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 2, 0}}});
    hold(30010001, 1);
    openAt(MOUNT, BLAZE);
    ASSERT_TRUE(isOpen<ChangeAppearanceMasterView>());
    EXPECT_TRUE(page().isActList());
    EXPECT_EQ(page().selectedRow()->modelId, BLAZE);
    EXPECT_EQ(textOf("blabClassNum"), "二\n阶");
    inspect<ChangeAppearanceMasterView>("act list");
    // The sea dragon's time-limit mark is a corner badge: the figure's icon and its lock stay in sight.
    const engine::Rect mark = widget("dressList/2/imgLimist").getDerivedRect();
    const engine::Rect icon = widget("dressList/2/MountsIcon").getDerivedRect();
    EXPECT_LE(mark.width * mark.height, icon.width * icon.height / 3);
    click("btnCheck");
    inspect<ChangeAppearanceMasterView>("total attributes");
}

TEST_F(AppearanceWindow, TheStepListLocksStepsNotReachedAndOffersToAdvance) {
    report(MOUNT, 2);
    openAt(MOUNT);
    EXPECT_FALSE(page().isActList());
    EXPECT_EQ(page().selectedIndex(), 2);
    inspect<ChangeAppearanceMasterView>("step list");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("dressList"))) << "brought to the chosen step";
    EXPECT_TRUE(showsText("已获得该形象"));
    EXPECT_FALSE(isVisible("strenState")) << "a step reached offers no action";
    click("btnRight");
    advance(1s);
    EXPECT_EQ(page().selectedIndex(), 3);
    EXPECT_TRUE(isVisible("btn_gotoup"));
    EXPECT_TRUE(showsText("达到三阶后获得"));
    click("btnLeft");
    advance(1s);
    EXPECT_FALSE(isVisible("strenState")) << "nor after a step that did";
}

TEST_F(AppearanceWindow, AFigureDraggedBackPastWhereTheDragBeganGoesHome) {
    report(MOUNT, 2);
    openAt(MOUNT);
    click("btnLeft");
    advance(1s);
    ASSERT_EQ(page().selectedIndex(), 1);
    zel::Widget& stage = widget("Model");
    const Ptr<zel::Widget> figure = stage.getWidgets().back();
    const engine::Vec2 home = figure->getPosition();
    const engine::Vec2 at = stage.getScreenCenter();
    const auto touch = [&](zel::EventType<zel::TouchEvent> event, float across) {
        stage.raise(event, {{}, at + engine::Vec2(across, 0), at});
        step();
    };
    touch(zel::TouchBegan, 0);
    touch(zel::TouchMoved, -30);  // towards the next figure: it follows
    EXPECT_FLOAT_EQ(figure->getPosition().x, home.x - 30);
    touch(zel::TouchMoved, 10);  // back past the start, where none comes before the first
    touch(zel::TouchEnded, 10);
    advance(1s);
    EXPECT_EQ(figure->getPosition(), home);
    EXPECT_EQ(page().selectedIndex(), 1);
}

TEST_F(AppearanceWindow, ARunOutFigureNeedsItsItemAgainAndChoosingWaitsForTheServer) {
    report(MOUNT, 4);
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, SEA_DRAGON, 1, now() + 2}, {MOUNT, CLOUD_HORSE, 1, 0}}});
    openAt(MOUNT, SEA_DRAGON);
    EXPECT_TRUE(isVisible("wtLimitTime"));
    EXPECT_TRUE(isVisible("btnTrans"));
    advance(3s);
    EXPECT_TRUE(showsText("已过期"));
    EXPECT_FALSE(isVisible("btnTrans")) << "a figure that ran out cannot be chosen";
    click("btnLeft");
    advance(1s);
    click("btnTrans");
    EXPECT_EQ(lastSent<CS_CHOOSE_FIGURE>().figure_id, CLOUD_HORSE);
}

const engine::AnimationNode* firstAnimationIn(const engine::Node& node) {
    for (const auto& child : node.getChildren()) {
        if (const auto* art = dynamic_cast<const engine::AnimationNode*>(child.get())) return art;
        if (const auto* found = firstAnimationIn(*child)) return found;
    }
    return nullptr;
}

TEST_F(AppearanceWindow, TheWeaponTabShowsItsShowLevels) {
    openAt(3);
    inspect<ChangeAppearanceMasterView>("weapons");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("dressList"))) << "six whole looks";
    EXPECT_TRUE(showsText("武器属性"));
    EXPECT_TRUE(showsText("伤害加深"));
    EXPECT_FALSE(showsText(",伤害加深")) << "no comma stands before a name that has no prefix";
    const auto* weapon = firstAnimationIn(widget("Model"));
    ASSERT_TRUE(weapon);
    const engine::Rect drawn = nth(weapon->getCurrentAnimationData()->getFrames(), weapon->getFrameNumber()).target;
    const engine::Rect stage = widget("Model").getDerivedRect();
    const float middle = weapon->convertToWorldSpace(drawn.center()).y;
    EXPECT_GT(middle, stage.y + stage.height / 4) << "the weapon stands in its stage, not under it";
}

// The request names no level: a second tap before the answer would pay for the level after.
TEST_F(AppearanceWindow, AStrengtheningIsSentOnceUntilItsAnswer) {
    report(MOUNT, 4);
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 1, 0}}});
    hold(30010001, 10);
    openAt(MOUNT, BLAZE);
    click("btn_Levelup");
    click("btn_Levelup");
    EXPECT_EQ(sent<CS_STEP_ACT_FIGURE>().size(), 1U);
    receive(SC_UPDATE_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 2, 0}}});
    close<ChangeAppearanceLvUpView>();
    click("btn_Levelup");
    EXPECT_EQ(sent<CS_STEP_ACT_FIGURE>().size(), 2U);
}

TEST_F(AppearanceWindow, ActivationUsesTheItemFromTheBag) {
    report(WING, 3);
    hold(30020001, 1);
    openAt(WING);
    click("imgSelect");
    click("btnNormal");
    advance(1s);
    EXPECT_TRUE(page().isActList());
    inspect<ChangeAppearanceMasterView>("wings");
    click("btnActive");
    EXPECT_EQ(lastSent<CS_USE_BY_TID>().tid, 30020001);
    click("btnRight");
    advance(1s);
    click("btn_Gotoget");
    inspect<ChangeAppearanceMasterView>("get-way panel");
    EXPECT_TRUE(showsText("元宝商城"));
    const engine::Rect ways = widget("getPathPanel").getDerivedRect();
    EXPECT_FALSE(ways.intersects(widget("btn_Gotoget").getDerivedRect()))
        << "the panel leaves the button that opened it in sight";
    EXPECT_FALSE(ways.intersects(widget("wtGoToGet").getDerivedRect())) << "and the material it tells the ways to";
}

}  // namespace

namespace {

// A wing is two mirrored halves round its middle and a weapon stands aslant, with stars twinkling about them: on the
// stage, which is narrower than the mount page's, every star stays inside it and off the figure's name and its step
// plate, whichever the stars lit at the moment.
TEST_F(AppearanceWindow, AFiguresStarsStayOnTheStageAndOffItsNameAndStep) {
    constexpr int MOMENTS = 12;
    constexpr auto FRAME = 0.14s;
    report(WING, 12);
    receive(SC_SEND_ACT_FIGURE_INFO{{{WING, 10011, 1, 0}}});
    struct Figure {
        int kind;
        std::optional<int> modelId;
        const char* name;
    };
    for (const auto& [kind, modelId, name] : {Figure{WING, 10005, "青羽's fifth step"}, Figure{WING, 10010, "九天羽"},
                                              Figure{WING, 10011, "凤凰天翼"}, Figure{3, {}, "青锋剑"}}) {
        SCOPED_TRACE(name);
        openAt(kind, modelId);
        advance(2s);
        engine::Director& director = game().director();
        const engine::Rect stage = widget("Model").getDerivedRect();
        const Ptr<zel::Widget> figure = widget("Model").getChild("figure");
        ASSERT_TRUE(figure);
        for (int moment = 0; moment < MOMENTS; ++moment) {
            const engine::Rect drawn = PictureLook::drawnArea(director, *figure);
            EXPECT_GT(drawn.x, stage.x) << "cut at the stage's left edge, moment " << moment;
            EXPECT_LT(drawn.x + drawn.width, stage.x + stage.width) << "cut at its right edge, moment " << moment;
            for (const char* over : {"mountName", "imgClassBg"}) {
                EXPECT_EQ(PictureLook::pixelsDrawnOver(director, *figure, widget(over).getDerivedRect()), 0)
                    << "on " << over << ", moment " << moment;
            }
            advance(FRAME);
        }
        close<ChangeAppearanceMasterView>();
    }
}

// A wing's showcase is one half drawn and the same half mirrored: the drawn half spreads to the left of the figure's
// middle and its mirror to the right, whether or not a middle part stands between them, so that the two never cross
// over the middle as a tangle of feathers.
TEST_F(AppearanceWindow, AWingsTwoHalvesSpreadToEitherSideOfItsMiddle) {
    // The share of a half's width that the two halves may have in common: about the root where they meet and the
    // stars that twinkle there. Crossed halves share two thirds.
    constexpr float MOST_SHARED = 0.5F;
    // Of what a middle part draws on its own, the share that stays in sight between the halves.
    constexpr float LEAST_SHOWN_OF_A_MIDDLE = 0.6F;
    report(WING, 12);
    receive(SC_SEND_ACT_FIGURE_INFO{{{WING, 10011, 1, 0}}});
    for (const auto& [modelId, name] : {std::pair{10005, "青羽, no middle part"}, std::pair{10011, "凤凰天翼"}}) {
        SCOPED_TRACE(name);
        openAt(WING, modelId);
        advance(2s);
        engine::Director& director = game().director();
        const Ptr<zel::Widget> figure = widget("Model").getChild("figure");
        ASSERT_TRUE(figure);
        const float middle = figure->getScreenCenter().x;
        const auto shownWing = [&]() -> Ptr<zel::Widget> {
            for (const char* part : {"wing", "wingstand"}) {
                const auto holder = figure->getChild(part);
                const auto halves = holder ? holder->getChild("wing") : nullptr;
                if (halves && holder->isVisible() && halves->getChild("right")) return halves;
            }
            return nullptr;
        };
        const auto halfOf = [&](const char* side) {
            const auto wing = shownWing();
            return wing ? PictureLook::drawnArea(director, *wing->getChild(side)) : engine::Rect{};
        };
        const engine::Rect drawn = halfOf("right"), mirrored = halfOf("left");
        ASSERT_GT(drawn.width, 0);
        ASSERT_GT(mirrored.width, 0);
        const float overlap = std::max(
            0.0F, std::min(drawn.x + drawn.width, mirrored.x + mirrored.width) - std::max(drawn.x, mirrored.x));
        EXPECT_LT(drawn.x + drawn.width / 2, middle) << "the drawn half spreads left of the middle";
        EXPECT_GT(mirrored.x + mirrored.width / 2, middle) << "its mirror spreads right";
        EXPECT_LT(overlap, drawn.width * MOST_SHARED) << "the halves share " << overlap << " of " << drawn.width;
        if (const auto middle = shownWing()->getChild("middle")) {
            // The middle part shows between the halves, not as a rim round their inner edges.
            const engine::Rect stage = widget("Model").getDerivedRect();
            const int shown = PictureLook::pixelsDrawnOver(director, *middle, stage);
            for (const char* side : {"right", "left"}) shownWing()->getChild(side)->setVisible(false);
            const int alone = PictureLook::pixelsDrawnOver(director, *middle, stage);
            for (const char* side : {"right", "left"}) shownWing()->getChild(side)->setVisible(true);
            EXPECT_GT(shown, alone * LEAST_SHOWN_OF_A_MIDDLE) << shown << " of its " << alone << " pixels in sight";
        }
        close<ChangeAppearanceMasterView>();
    }
}

}  // namespace
