// The settings window from the HUD's menu: a safety lock set on its tab, with a question and its answer, made to
// guard the destroying of items and engaged; then a destroy from the bag asks for the password, refuses a wrong one
// and goes through after the right one.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace {

constexpr std::string_view LOCK_PASSWORD = "135790";
constexpr std::string_view WRONG_PASSWORD = "246802";
/// The second question, and its answer.
constexpr int LOCK_QUESTION = 2;
constexpr auto LOCK_ANSWER = "阿青";
/// Spare mount pills, which the player destroys.
constexpr int SPARE_PILL = 2010001;
constexpr int SPARE_PILLS = 3;

const SafetyLockState& safetyLock() {
    return SettingController::getModel();
}

std::int64_t sparePills() {
    return BagModel::get().getCntByItemTId(SPARE_PILL);
}

}  // namespace

class PlayThroughSettings : public PlayThrough {
protected:
    /// Taps the password box and the digits on the number pad that it brings.
    void typeOnPad(std::string_view box, std::string_view digits) {
        click(box);
        waitFor("TipNumPadView");
        for (const char digit : digits) click(fmt::format("key{}", digit));
        click("btnOk");
        awaitThat("the pad away", [] { return !game().ui().isOpened("TipNumPadView"); });
    }
    /// From the bag, the pills' destroy button.
    void destroyPills() {
        tapBagItem(SPARE_PILL);
        click("wtUse/btn_delete");
        advance(0.5s);
    }
};

TEST_F(PlayThroughSettings, ASafetyLockSetFromTheSettingsWindowGuardsADestroyUntilTheRightPassword) {
    gm("level 40");
    // Pills that the shop sold before.
    gm(fmt::format("item {} {}", SPARE_PILL, SPARE_PILLS));
    awaitThat("the pills", [] { return sparePills() == SPARE_PILLS; });
    playWhatComes();

    tapHud("btnSetting");
    waitFor("SettingView");
    tapTab("SettingSafetyLockTabView");
    click("btnSetPW");
    advance(0.5s);
    typeOnPad("ebNewPwd", LOCK_PASSWORD);
    click("btnQuestion");
    click(fmt::format("lvDropList/{}", LOCK_QUESTION - 1));
    type("ebQesSafetyAns", LOCK_ANSWER);
    click("btnSure");
    awaitThat("the password", [] { return safetyLock().hasSafetyLockPwd(); });
    EXPECT_EQ(safetyLock().getLockQuesId(), LOCK_QUESTION);
    advance(0.5s);
    // The first kind guards destroying items.
    click(fmt::format("lvLockContent/{}", SettingDefine::DropProp - 1));
    awaitThat("the guarded destroy", [] { return safetyLock().isGuarded(SettingDefine::DropProp); });
    click("btnOpen");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the engaged lock", [] { return safetyLock().getSafetyLockState(); });
    backToHud();

    destroyPills();
    waitFor("SafetyLockView");
    EXPECT_EQ(sparePills(), SPARE_PILLS);
    typeOnPad("ebLockPwd", WRONG_PASSWORD);
    click("btnSure");
    advance(1s);
    EXPECT_TRUE(safetyLock().getSafetyLockState()) << "a wrong password opens nothing";
    EXPECT_TRUE(game().ui().isOpened("SafetyLockView"));
    typeOnPad("ebLockPwd", LOCK_PASSWORD);
    click("btnSure");
    awaitThat("the open lock",
              [] { return !safetyLock().getSafetyLockState() && !game().ui().isOpened("SafetyLockView"); });
    backToHud();

    destroyPills();
    click("btn_sure");
    awaitThat("the pills destroyed", [] { return sparePills() == 0; });
    backToHud();
}
