/*
 * Fills the two small windows of soul refining from the soul state and the character model. The
 * star tip builds one rich text and then places itself beside the given point; the level-up window
 * lists what the completed step gave, next to the new totals. Both pass their gains through
 * SoulLooks, so names and units match the page.
 */
#include "zelgame/character/view/growth/SoulPopups.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIEffect.h"
#include "layout/GrowthAttr.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/growth/SoulLooks.h"
#include "zelgame/props/model/vo/ItemTemplate.h"

namespace {

std::string soulStarText(const std::vector<SoulAttrGain>& gains, int step, int star) {
    std::string text = "<font color='#ffdd80'>【激活加成】</font>";
    for (const SoulAttrGain& gain : SoulLooks::shown(gains)) {
        const int place = SoulLooks::placeOf(gain);
        text += fmt::format("<br/><font color='#ffdd80'>{}：</font>{}", SoulLooks::nameAt(place),
                            SoulLooks::valueText(place, gain.base));
    }
    const CharacterModel& model = CharacterController::getModel();
    const int current = model.getCurSoulIndex();
    // A star is lit if its step lies behind the current one or its number is within the lit count.
    // With step 3 current and 4 stars lit, star 4 of step 3 is active and star 5 is not.
    if (step < current || star <= model.getCurSoulStarNum()) return "<font color='#00b011'>已激活</font><br/>" + text;

    text += "<br/><br/><font color='#ffdd80'>【激活消耗】</font><br/>";
    text += fmt::format("<font color='#FF0000'>{}x{}</font><br/>",
                        ItemTemplate(SoulState::getSoulMaterialTid(current)).getName(),
                        SoulState::getSoulMaterialNum(current));
    if (star > 1) text += "<br/><font color='#ffdd80'>点亮前置星后可激活</font><br/>";
    return "<font color='#FF0000'>未激活</font><br/>" + text;
}

}  // namespace

void TipSoulAttributeView::setContentAndPosition(const std::vector<SoulAttrGain>& gains, float x, float y, int step,
                                                 int star) {
    const auto& panel = _ui.wtPanel;
    panel.labContent->setText(soulStarText(gains, step, star));
    const engine::Size size = panel->getSize();
    // Shifts the panel back by its own height if it would pass the root's edge: with a root of
    // 640, y 500 and height 200 reach 700, so y becomes 300. The left edge is held at 0 or more.
    const bool fitsAbove = y + size.height <= getRootWidget()->getHeight();
    panel->setDerivedPosition({std::max(0.0F, x - size.width), fitsAbove ? y : y - size.height});
}

void SoulLevelUpView::active(std::int64_t oldPower, bool isTop) {
    const CharacterModel& model = CharacterController::getModel();
    const auto& panel = _ui.Panel;
    const int step = model.getCurSoulIndex();
    panel.wtPower.powerNum->setText(model.getSoulFightPower());
    // Shows the difference to the power before the step, so the default of 0 would show the whole
    // power as gained.
    panel.wtPower.powerAdd->setText(model.getSoulFightPower() - oldPower);

    // After a step-up the current index already points to the new step, so the gains are those of
    // the one before: index 4 reads step 3. At the top there is no next step, and the index itself
    // is the completed one.
    const int completed = std::max(isTop ? step : step - 1, CharacterDefine::SoulMinStepIndex);
    // Rows are created anew on each call, so those of an earlier one must go first.
    panel.lvAttr->destroyAllChildren();
    for (const SoulAttrGain& gain : SoulLooks::shown(SoulState::getSoulBreachAttribute(completed))) {
        const int place = SoulLooks::placeOf(gain);
        const auto row = panel.lvAttr->createLayout<layout::GrowthAttr>();
        row.labName->setText(SoulLooks::nameAt(place));
        row.labValue->setText(SoulLooks::valueText(place, SoulLooks::totalAt(place)));
        row.labAdd->setText(SoulLooks::valueText(place, gain.base));
    }
    // Soul types count from 1, sprite states from 0.
    panel.spTotem->setState(SoulState::getSoulType(step) - 1);
    panel.spName->setState(SoulState::getSoulType(step) - 1);
    panel.imgTop->setVisible(isTop);
    panel.labStep->setText(SoulLooks::levelText(step));
    UIEffect::runTurn(panel.imgLight);
}
