/*
 * Drives the number pad's input rules directly, then the help bubbles, gold checks and attack mode
 * chooser through the running game. The plain test replays key strings on a fresh NumPadInput for
 * each case, while the others call TipController, click widgets by name and look at what opened,
 * closed or was sent. Money and level are written straight into the shared MainPlayData before the
 * call that reads them.
 */
#include "platform/ui/WidgetManager.h"
#include "protocol/PlayerProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/NumPadInput.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/tip/view/TipAttackModeView.h"
#include "zelgame/tip/view/TipAttributeView.h"
#include "zelgame/tip/view/TipInstructionView.h"
#include "zelgame/tip/view/TipNumPadView.h"

TEST(NumPad, KeepsTheTextWithinItsBounds) {
    struct Case {
        int min, max;
        bool isPassword;
        /// "<" deletes.
        std::string start, keys, text, messages;
    };
    // Typing "05" over "25" first gives 0, which is lifted to "1" and reports min, and the 5 is
    // then appended for "15". In "7<4" the minimum comes from an erase instead, so the 4 takes its
    // place rather than making "14". With bounds 1 and 0 the minimum is applied before the
    // maximum, so 0 ends as "0" and both are reported. For a password the bounds count digits: the
    // ninth key is dropped and leading zeros stay.
    const Case cases[] = {
        {1, 999, false, "25", "73", "73", ""},     {1, 999, false, "25", "05", "15", "min"},
        {1, 999, false, "", "1000", "999", "max"}, {1, 999, false, "", "7<4", "4", "min"},
        {1, 999, false, "1", "<", "1", "min"},     {0, 9, false, "0", "05", "05", ""},
        {1, 0, false, "1", "0", "0", "minmax"},    {6, 8, true, "", "001234567", "00123456", "max"},
        {6, 8, true, "", "1<<", "", "min"},
    };
    for (const Case& test : cases) {
        NumPadInput input;
        input.setBounds(test.min, test.max, test.isPassword);
        input.setText(test.start);
        // Makes the first digit overwrite the starting text, so "25" followed by 7 and 3 reads
        // "73" and not "2573".
        input.replaceOnNextDigit();
        std::string messages;
        for (const char key : test.keys) {
            const auto outcome = key == '<' ? input.erase() : input.typeDigit(key - '0');
            for (const auto bound : outcome.boundsMet) messages += bound == NumPadInput::Bound::Minimum ? "min" : "max";
        }
        EXPECT_EQ(input.getText(), test.text) << test.keys;
        EXPECT_EQ(messages, test.messages) << test.keys;
    }
}

class HelpTips : public InGame {};

TEST_F(HelpTips, ThePadTypesIntoItsLabelAndClosesWhenThatHasGone) {
    const auto label = zel::WidgetManager::get().getRootWidget()->createChild<zel::Label>("count", "field");
    label->setSize({120, 46});
    label->setPosition({460, 260});
    int changes = 0;
    TipController::get().showNumPad(label, {520, 260}, {.onChange = {*label, [&] { ++changes; }}, .max = 50});
    click("key7");
    click("key3");
    // The 7 is within bounds, but 73 exceeds 50 and is cut to it. The cut value still counts as a
    // change, hence two calls.
    EXPECT_EQ(label->getText(), "50");
    EXPECT_EQ(changes, 2);
    inspect<TipNumPadView>();
    label->destroy();
    // The closed pad is checked only after another key, which must not write to the destroyed
    // label.
    click("key1");
    EXPECT_FALSE(isOpen<TipNumPadView>());
}

TEST_F(HelpTips, TheBubbleTurnsAwayFromTheScreensEdgesAndClosesWithTheConnection) {
    const std::string rules = "1.每日可挑战3次，次日零点重置。<br/>2.击败首领后，伤害最高的玩家获得掉落归属。";
    TipController::get().showHelp(rules, {100, 100});
    EXPECT_NEAR(widget("panel").getDerivedRect().x, 100, 1);
    EXPECT_NEAR(widget("panel").getDerivedRect().y, 100, 1);
    const std::string longer =
        rules + "<br/>3.队伍成员共享挑战次数，离队后不可再领取本次奖励。<br/>4.活动结束时仍未击败的首领将自动离开。";
    TipController::get().showHelp(longer, {1200, 650});
    const engine::Rect turned = widget("panel").getDerivedRect();
    // Near the far corner the panel's right and bottom edges meet the given point, where at (100,
    // 100) its left and top edges did.
    EXPECT_NEAR(turned.x + turned.width, 1200, 1);
    EXPECT_NEAR(turned.y + turned.height, 650, 1);
    inspect<TipInstructionView>();
    TipController::get().disconnect();
    EXPECT_FALSE(isOpen<TipInstructionView>());

    TipController::get().showAttributeHelp(
        "攻击：提高造成的伤害。<br/>防御：降低受到的伤害。<br/>暴击：提高触发暴击的几率。");
    inspect<TipAttributeView>();
}

TEST_F(HelpTips, GoldIsComparedWithTheChosenHolding) {
    using enum TipDefine::GoldCostType;
    MainPlayData::get().gold = 30;
    MainPlayData::get().bindGold = 20;
    TipController& tips = TipController::get();
    // Having exactly the price is enough. Without a type only the 30 gold counts, and AllGold adds
    // both holdings: 30 + 20 = 50.
    EXPECT_TRUE(tips.isGoldEnough(30) && tips.isGoldEnough(20, BindGold) && tips.isGoldEnough(50, AllGold));
    EXPECT_FALSE(tips.isGoldEnough(31) || tips.isGoldEnough(21, BindGold) || tips.isGoldEnough(51, AllGold));
}

TEST_F(HelpTips, TheAttackModeChooserRefusesLowLevels) {
    MainPlayData::get().level = 29;
    open<TipAttackModeView>();
    inspect<TipAttackModeView>();
    click("mode3");
    EXPECT_TRUE(sent<CS_PLAYER_CHANGE_PKMODE>().empty());
    // The chooser stays open after the refusal and reads the level at the click, so the same
    // button works once level 30 is reached.
    MainPlayData::get().level = 30;
    click("mode3");
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_ALL);
    EXPECT_FALSE(isOpen<TipAttackModeView>());
}
