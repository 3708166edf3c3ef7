/*
 * Shows the skill slots and the revive switch for auto-battle, and stores a change as soon as a
 * box is clicked. Slots count from 1, both in the layout rows and in _slots. refresh() reads
 * everything again from the model, and the click handlers end with it, so the boxes follow the
 * stored values.
 */
#include "zelgame/setting/view/SettingHangTabView.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/setting.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/tip/TipController.h"

void SettingHangTabView::bindAllEvents() {
    // Auto-battle always uses the first slot.
    _ui.wtSkill.front().pbBox->setGrayEnabled(true);
    // Starts at 2, so the first slot gets no click handler and can't be switched off here.
    for (int slot = 2; slot <= SettingDefine::SKILL_SLOT_COUNT; ++slot) {
        bindEvent(nth(_ui.wtSkill, slot), [this, slot] { onSkillClicked(slot); });
    }
    _ui.wtTp.labTp->setText(lang(text::ReviveUnasked));
    bindEvent(_ui.wtTp, &SettingHangTabView::onReviveClicked);
}

void SettingHangTabView::onShow() {
    View::onShow();
    refresh();
}

void SettingHangTabView::refresh() {
    const SettingModel& settings = SettingController::getModel();
    _slots = settings.getSkillInfos();
    for (int slot = 1; const SkillSlotInfo& skill : _slots) {
        const auto& row = nth(_ui.wtSkill, slot++);
        // A slot whose skill id is 0 is hidden. A skill not yet learned stays visible, but gray
        // and with a lock.
        row->setVisible(skill.id != 0);
        row.pbIcon->setPictureName(skill.icon);
        row.pbIcon->setGrayEnabled(!skill.isHas);
        row.pbLock->setVisible(!skill.isHas);
        row.labName->setText(skill.name);
        row.pbBox->setSelected(skill.isSelected);
    }
    _ui.wtTp.pbBox->setSelected(static_cast<bool>(settings.getValue(SettingDefine::AutoTP)));
}

void SettingHangTabView::onSkillClicked(int slot) {
    const SkillSlotInfo& skill = nth(_slots, slot);
    if (!skill.isHas) return TipController::get().showMsgOnNode(lang(text::SkillNotLearnedYet));
    // The new value is the opposite of what the last refresh() read. That call replaces _slots, so
    // the skill reference must not be used after it.
    SettingController::getModel().setValue(skill.key, !skill.isSelected);
    refresh();
}

void SettingHangTabView::onReviveClicked() {
    SettingModel& settings = SettingController::getModel();
    // An absent value counts as off, so the first click stores true.
    settings.setValue(SettingDefine::AutoTP, !settings.getValue(SettingDefine::AutoTP));
    refresh();
}
