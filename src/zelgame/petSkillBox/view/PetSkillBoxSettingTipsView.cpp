/*
 * Shows the three super-open colours as checkboxes, filled from the player's preferences each time
 * the window becomes active. Only the sure button writes them back; cancel and close drop the
 * changes.
 */
#include "zelgame/petSkillBox/view/PetSkillBoxSettingTipsView.h"

#include <algorithm>

#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "texts/petSkillBox.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"

using namespace PetSkillBoxDefine;

void PetSkillBoxSettingTipsView::bindAllEvents() {
    bindEvent(_ui.btn_sure, [this] {
        // Unticked boxes are saved too, so a choice of no colour at all is remembered as such.
        SuperOpenColors::write(_ui.cbGreen->isSelected(), _ui.cbBlue->isSelected(), _ui.cbPurple->isSelected());
        close();
    });
    bindEvent(_ui.btn_cancel, [this] { close(); });
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetSkillBoxSettingTipsView::active() {
    _ui.labContent->setText(lang(text::SuperOpenSettingText));
    // For a player who never saved, this brings green and blue, so purple starts unticked.
    const std::vector<int>& selected = PetSkillBoxController::getModel().getColorSelect();
    // Each row ties a checkbox to its label, text and colour. A further colour would also need a
    // preference key and a parameter in SuperOpenColors.
    const struct {
        Ptr<zel::Checkbox> box;
        Ptr<zel::Label> label;
        int text;
        int color;
    } marks[] = {{_ui.cbGreen, _ui.labGreen, text::SuperOpenGreen, GREEN},
                 {_ui.cbBlue, _ui.labBlue, text::SuperOpenBlue, BLUE},
                 {_ui.cbPurple, _ui.labPurple, text::SuperOpenPurple, PURPLE}};
    for (const auto& mark : marks) {
        mark.label->setText(lang(mark.text));
        QualityLooks::setNameColorByStep(mark.label, mark.color, NameColors::ExceptBag);
        mark.box->setSelected(std::ranges::find(selected, mark.color) != selected.end());
    }
}
