/*
 * Shows the result of an activation, a break or a star, with the rise in attributes or bonus and
 * in power. The model must hold the new state before the window opens, since the earlier state is
 * worked out by taking one step back from the present record.
 */
#include "zelgame/holyShield/view/HolyShildeUpgradeView.h"

#include "core/Audio.h"
#include "core/ui/UIEffect.h"
#include "platform/base/Numbers.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/holyShield/view/ShieldLooks.h"

void HolyShildeUpgradeView::active(int kind, int shieldId) {
    const auto shield = HolyShieldController::getModel().getShieldInfoById(shieldId);
    // A shield that is not active has nothing to show, so the window closes before anything is
    // drawn.
    if (!shield) return close();
    ShieldLooks::showModel(_ui.wtModel, shieldId);
    _ui.spTitle->setState(kind - 1);
    _ui.lvAttr->destroyAllChildren();
    _ui.lvAttr->setVisible(kind != Star);
    _ui.wtUpstar->setVisible(kind == Star);
    // Every kind other than Star and Break is shown as an activation.
    kind == Star ? showStar(*shield) : showAttributes(*shield, kind == Break);
}

void HolyShildeUpgradeView::onShow() {
    View::onShow();
    Audio::get().playEffect(Audio::CONSUME_LV_UP);
    UIEffect::runTurn(_ui.imgLight);
}

void HolyShildeUpgradeView::showAttributes(const HolyShieldRecord& shield, bool isBreak) {
    const HolyShieldModel& model = HolyShieldController::getModel();
    // Only the breaks go back by one; level and stars stay as they are now, so the difference is
    // due to the break alone.
    const ShieldStage unbroken{.breaks = shield.break_times - 1};
    const auto now = isBreak ? model.getTotalAddAttr(shield.id) : HolyShieldModel::getFirstAttr(shield.id);
    const auto before = isBreak ? model.getTotalAddAttr(shield.id, unbroken) : std::vector<AttrEntry>();
    int position = 0;
    for (const AttrEntry& attribute : now) {
        const auto previous = findNth(before, ++position);
        const auto row = ShieldLooks::addAttrRow(_ui.lvAttr, attribute, false);
        row.imgArrow->setVisible(true);
        row.labAdd->setVisible(true);
        // A break from 240 to 300 shows 60. An activation has nothing before it, so the whole
        // value counts as added.
        row.labAdd->setText(attribute.value - (previous ? previous->value : 0));
    }
    showPower(shield.id, isBreak ? model.getTotalAddFight(shield.id, unbroken) : 0);
}

void HolyShildeUpgradeView::showStar(const HolyShieldRecord& shield) {
    const int bonus = HolyShieldModel::getStarBonus(shield.id, shield.star);
    // For the first star this asks for star 0, which has no row and gives 0. A bonus of 1500 after
    // 1000 shows a rise of 500 ten-thousandths, or five percent.
    const int bonusBefore = HolyShieldModel::getStarBonus(shield.id, shield.star - 1);
    _ui.wtUpstar.spbStar->setValue(shield.star);
    _ui.wtUpstar.simgName->setState(shield.id - 1);
    _ui.wtUpstar.blabAddStar->setText("+" + ShieldLooks::percentText(bonus));
    _ui.wtUpstar.blabAddValue->setText(ShieldLooks::percentText(bonus - bonusBefore));
    showPower(shield.id, HolyShieldController::getModel().getTotalAddFight(shield.id, {.star = shield.star - 1}));
}

// The caller gives the power before the step, 0 for an activation, in which case the rise equals
// the whole power.
void HolyShildeUpgradeView::showPower(int shieldId, std::int64_t before) {
    const std::int64_t power = HolyShieldController::getModel().getTotalAddFight(shieldId);
    _ui.wtPower.powerNum->setText(power);
    _ui.wtPower.powerAdd->setText(power - before);
}
