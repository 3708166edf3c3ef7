/*
 * Shows the weapon figures one at a time beside two attribute panels, for the reached row and the
 * next. The panels depend only on the player's own suit level and are filled once in active;
 * _showLv, moved by the arrows, drives just the model and the blade state. Putting a figure on
 * goes through CharacterController, and the WeaponChange event then brings the blade state up to
 * date, so putOn itself redraws nothing.
 */
#include "zelgame/forging/view/EquipStrengShowView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/player_artifact_data.h"
#include "texts/forging.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/forging/model/topics/StrengthRules.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float MODEL_SCALE = 0.8F;

Ptr<const PlayerArtifactRow> suitRow(int level) {
    return conf(table::player_artifact_data).find(level);
}

// The row of the player's own suit, read anew at each call; it is unrelated to _showLv.
int reachedRow() {
    return WeaponModels::reachedLevel(BagModel::get().getEquipSuitLevel());
}

}  // namespace

void EquipStrengShowView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.showArea.left, [this] { step(-1); });
    bindEvent(_ui.showArea.right, [this] { step(1); });
    bindEvent(_ui.scBladeState.changeFigure, &EquipStrengShowView::putOn);
    bindEvent(_ui.btnMore, &EquipStrengShowView::leave);
}

void EquipStrengShowView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::WeaponChange>([this] {
        TipController::get().showMsgOnNode(lang(text::WeaponLookChanged));
        refreshBladeState();
    });
}

void EquipStrengShowView::active(int strengthLevel) {
    _ui.showArea.effect->setTouchEnabled(false);
    _ui.showArea.wtActive->setVisible(false);
    // Another player's level comes from the server, which may send one below 0.
    _showLv = WeaponModels::reachedLevel(strengthLevel);
    refreshPanels();
    refreshModels();
}

void EquipStrengShowView::deactive() {
    _weapons.release();
}

void EquipStrengShowView::fillAttributes(const std::array<layout::LegendAttr, 6>& labels,
                                         const PlayerArtifactRow& row) {
    for (std::size_t index = 0; index < labels.size(); ++index) {
        // A row with two entries fills two labels and hides the other four; entries beyond the
        // sixth are not shown.
        const bool hasEntry = index < row.artifact.size();
        labels.at(index)->setVisible(hasEntry);
        if (!hasEntry) continue;
        const auto& entry = row.artifact.at(index);
        labels.at(index).attr->setText(AttributeConsts::getAttrDes(entry.type));
        // Percent attributes are stored in hundredths: 250 is shown as 2.5%.
        labels.at(index).value->setText(AttributeConsts::PercentShowAttr(entry.type)
                                            ? fmt::format("{}%", numberText(entry.value / 100.0))
                                            : std::to_string(entry.value));
    }
}

void EquipStrengShowView::refreshPanels() {
    const int reached = reachedRow();
    if (const auto row = suitRow(reached)) {
        _ui.upper.fight->setText(std::to_string(row->combat));
        _ui.upper.nowlv->setText(row->strlevel == 0 ? lang(text::SuitNotReached)
                                                    : lang(text::SuitLevelAt, row->strlevel));
        _ui.upper.enabel->setVisible(false);
        fillAttributes(_ui.upper.lab, *row);
        _ui.label->setText(lang(text::SuitOfWeapon, row->strlevel));
    }
    const auto next = suitRow(reached + 1);
    // State 1 stands for no next row, either because the last is reached or because the table has
    // none. Returning here also keeps next from being read when null.
    if (reached >= ForgingConst::MaxWeaponLv || !next) return _ui.lower->setState(1);
    _ui.lower->setState(0);
    _ui.lower.fight->setText(std::to_string(next->combat));
    _ui.lower.nextlevel->setText(lang(text::SuitLevelAt, next->strlevel));
    int reaching = 0;
    for (int position = 1; position <= BagDefine::PlayerEquipMaxNum; ++position) {
        // Counts slots at or above the level the next row asks for. If that is 6, slots at 7, 6
        // and 5 add two.
        if (BagModel::get().getStrengLevelByPos(position) >= next->strlevel) ++reaching;
    }
    _ui.lower.count->setText(fmt::format("({}/8)", reaching));
    fillAttributes(_ui.lower.lab, *next);
}

void EquipStrengShowView::refreshModels() {
    _ui.showArea.left->setVisible(_showLv > 1);
    _ui.showArea.right->setVisible(_showLv < ForgingConst::MaxWeaponLv);
    refreshBladeState();
    _weapons.show(_ui.showArea.effect, _showLv, MODEL_SCALE);
}

void EquipStrengShowView::refreshBladeState() {
    // State 1 is a figure not yet reached, 2 the one now worn, and 0 one that can be put on.
    if (_showLv > reachedRow()) {
        _ui.scBladeState->setState(1);
        _ui.scBladeState.txtLabel->setText(lang(text::WeaponOpensAt, _showLv));
        return;
    }
    _ui.scBladeState->setState(WeaponModels::modelIdOf(_showLv) == MainPlayData::get().weapon ? 2 : 0);
}

void EquipStrengShowView::step(int by) {
    const int level = _showLv + by;
    // Keeps _showLv within the table's rows even if a hidden arrow is triggered.
    if (level < 1 || level > ForgingConst::MaxWeaponLv) return;
    _showLv = level;
    refreshModels();
}

void EquipStrengShowView::putOn() {
    // Turns the row back into the lowest strengthening level of its band, which is what the call
    // takes. Row 1 gives 0; with a band of 3, row 3 gives 6.
    CharacterController::get().weaponIllusion((_showLv - 1) * StrengthSlot::BAND);
}

void EquipStrengShowView::leave() {
    close();
    ChangeAppearanceController::get().openEnter(MountDefine::MOUNT_TYPE::TYPE_SB, std::nullopt);
}
