/*
 * Fills the totals panel with one row per attribute, each with its total and the gain that the
 * chosen pet adds, and with the total fight. The constructor takes the base rows and then the
 * element rows from the layout; addNewAttr() appends the advanced ones behind them, so the first
 * BASE and ELEMENT entries of _rows keep their places. refreshTotalData() writes rows and gains at
 * once, while runLabelChange() brings the totals up to date with the gains rising beside them.
 */
#include "zelgame/pet/view/fit/FitTotals.h"

#include <string>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

/// From this player level the holy attack, skill hit and block rows show.
constexpr int ADVANCED_LEVEL = 120;
constexpr float GAIN_REST_Y = 15;
// GAIN_RISE above this is GAIN_REST_Y: -15 + 30 = 15, so the first rise ends where a resting gain
// stands. The three have to change together.
constexpr float GAIN_START_Y = -15;
constexpr float FIGHT_GAIN_START_Y = -5;
constexpr float GAIN_RISE = 30;

PetModel& fitModel() {
    return PetController::getModel();
}

/// The gain rises from `from`, stays and fades out, rising again as it goes.
void riseGain(Ptr<zel::Label> gain, float from) {
    using namespace engine::action;
    // The two sequences run side by side and meet at STAY: up within 0.2 s, still until 2 s, then
    // fading and rising for 0.3 s. A row's gain goes from -15 to 15 and, as it vanishes, to 45.
    constexpr double FIRST_RISE = 0.2, STAY = 2, FADE = 0.3, SECOND_RISE = 0.3;
    gain->stopAllActions();
    gain->setPositionY(from);
    gain->setAlpha(1);
    gain->setVisible(true);
    gain->runAction(spawn({sequence({moveBy(FIRST_RISE, {0, GAIN_RISE}), delay(STAY - FIRST_RISE),
                                     engine::action::fadeOut(FADE), engine::action::hide()}),
                           sequence({delay(STAY), moveBy(SECOND_RISE, {0, GAIN_RISE})})}));
}

}  // namespace

bool FitAttributes::isAdvanced() {
    return MainPlayData::get().level >= ADVANCED_LEVEL;
}

FitTotals::FitTotals(const layout::PetCombine::Lefttop::Total& ui) : _ui(ui) {
    for (std::size_t i = 0; i < FitAttributes::BASE.size(); ++i) {
        const auto& row = _ui.baseRows.attr.at(i);
        _rows.push_back({FitAttributes::BASE.at(i), row.labName, row.labValue, row.labGain});
    }
    for (std::size_t i = 0; i < FitAttributes::ELEMENT.size(); ++i) {
        const auto& row = _ui.elementRows.element.at(i);
        _rows.push_back({FitAttributes::ELEMENT.at(i), row.labName, row.labValue, row.labGain});
    }
    for (const FitAttrRow& row : _rows) row.name->setText(AttributeConsts::getAttrDes(row.attribute));
}

void FitTotals::refreshTotalData(const Pet& chosen) {
    const bool canFit = chosen && PetController::get().isCanBeCombine(chosen->getId());
    // Has to come before the loop, so that rows added now get their figures in this same pass.
    if (FitAttributes::isAdvanced()) addNewAttr();
    for (const FitAttrRow& row : _rows) {
        const auto total = Common::Rounding(fitModel().getTotalAttrByKey(row.attribute));
        row.value->setText(AttributeLines::valueText(row.attribute, total));
        const std::int64_t added = chosen ? chosen->getAddAttrByKey(row.attribute) : 0;
        row.gain->setVisible(canFit && added > 0);
        row.gain->setText(AttributeLines::valueText(row.attribute, added));
        // riseGain() leaves a label above its resting height, so the height is set again here.
        row.gain->setPositionY(GAIN_REST_Y);
    }
    _ui.labFightGain->setVisible(canFit);
    if (chosen) _ui.labFightGain->setText("+" + std::to_string(chosen->getAddFight()));
}

void FitTotals::addNewAttr() {
    // The exchange returns the former value: the first call passes and sets the flag, and later
    // ones return, or each refresh would append the rows again.
    if (std::exchange(_hasAdvancedRows, true)) return;
    for (const int attribute : FitAttributes::ADVANCED) {
        const auto row = _ui.extraTemplate->clone();
        _ui.extraRows->addChild(row);
        row->setVisible(true);
        const layout::PetCombine::Lefttop::Total::ExtraTemplate cells{row};
        cells.labName->setText(AttributeConsts::getAttrDes(attribute));
        _rows.push_back({attribute, cells.labName, cells.labValue, cells.labGain});
    }
}

void FitTotals::refreshTotalFight() {
    _ui.labTotalFight->setText(Common::Rounding(static_cast<double>(fitModel().getCombineFight())));
}

void FitTotals::hideGains() {
    for (const FitAttrRow& row : _rows) row.gain->setVisible(false);
    _ui.labFightGain->setVisible(false);
}

void FitTotals::runLabelChange(const Pet& chosen) {
    UIUtil::labelAddChangeTo(_ui.labTotalFight, Common::Rounding(static_cast<double>(fitModel().getCombineFight())));
    // The advanced rows keep their figures until the next refresh.
    for (std::size_t i = 0; i < FitAttributes::BASE.size() + FitAttributes::ELEMENT.size(); ++i) {
        const FitAttrRow& row = _rows.at(i);
        const auto value = Common::Rounding(fitModel().getTotalAttrByKey(row.attribute));
        row.value->setText(AttributeLines::valueText(row.attribute, value));
        // The gain's text is not written here: what rises is the figure from the last
        // refreshTotalData(). Rows to which the pet adds nothing stay still.
        if (chosen && chosen->getAddAttrByKey(row.attribute) > 0) riseGain(row.gain, GAIN_START_Y);
    }
    riseGain(_ui.labFightGain, FIGHT_GAIN_START_Y);
}
