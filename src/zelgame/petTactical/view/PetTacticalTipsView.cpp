/*
 * Fills the tip of one spell skill from the pet's record, a row of the array table and the skill
 * config that the row names. The skill's state first decides which step's row is read, then which
 * text is written: finished, active with its next step, or not active. The step shown can differ
 * from the pet's own step, so the two are tracked apart.
 */
#include "zelgame/petTactical/view/PetTacticalTipsView.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/spell_array.h"
#include "texts/common.h"
#include "texts/petTactical.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/model/PetTacticalDefine.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"

namespace {

using namespace PetTacticalDefine;
constexpr std::string_view GREEN = "#00b011";
constexpr std::string_view RED = "#fb1a1a";
constexpr int FIRST_LEVEL = 1;

std::string colored(std::string_view color, const std::string& text) {
    return fmt::format("<font color= {}>{}</font>", color, text);
}

// Picks the text for the skill's next effect or its present one and fills it with the same
// attributes. Without a skill config the text is empty, and the caller still adds its line.
std::string effectText(Ptr<const SpellArraySkillRow> skill, bool next) {
    if (!skill) return {};
    return lang(next ? skill->language2 : skill->language1, skill->attr);
}

}  // namespace

void PetTacticalTipsView::addEntry(const std::string& text) {
    _ui.lvEffects->addItem<layout::PetMagicSkillTips::Entry>()->setText(text);
}

void PetTacticalTipsView::active(const SpellTipArgs& args) {
    // Clearing comes before the lookups, so that a pet or row that is not found leaves no effect
    // lines or cost from an earlier tip.
    _ui.lvEffects->clearItems();
    _ui.labCost->setText("");
    const auto pet = PetController::getModel().getPetInfo(args.petID);
    if (!pet) return;
    const PetTacticalModel& model = PetTacticalController::getModel();
    const int step = pet->getSpellStep();
    const int state = PetTacticalModel::getSpellState(args.spellID, *pet);
    Ptr<const SpellArrayCfgRow> row;
    int shownStep = step;
    int nextStep = step + 1;
    if (state == Complete) {
        row = model.getSpellArrayCfgVo(args.spellID, MAX_STEP, SPELL_SKILL_LEVEL);
        shownStep = MAX_STEP;
    } else if (state == Active && step > 1 && args.spellID >= pet->getSpellID()) {
        // The spell being raised and those after it have not been through the pet's present step
        // yet. With the pet at step 3 on spell 2, spell 3 shows step 2 with step 3 as its next,
        // while spell 1 shows step 3 with step 4 as its next.
        row = model.getSpellArrayCfgVo(args.spellID, step - 1, FIRST_LEVEL);
        shownStep = step - 1;
        nextStep = step;
    } else {
        row = model.getSpellArrayCfgVo(args.spellID, step, FIRST_LEVEL);
    }
    if (!row) return;
    const auto skill = ConfigManager::getSpellArraySkillCfg(row->array_skill);
    _ui.labName->setText(skill ? skill->array_name : row->name);
    // Picture states count from 0, spell ids and steps from 1.
    _ui.imgIcon->setState(args.spellID - 1);
    _ui.imgFrame->setState(shownStep - 1);
    _ui.imgTop->setState(shownStep - 1);
    _ui.labType->setText(lang(text::SpellSkillKind));
    _ui.labLevel->setText(lang(text::LevelN, step));

    if (state == Complete) {
        addEntry(lang(text::SpellCurrentEffect) + " " + lang(text::SpellFullLevel));
        addEntry(effectText(skill, false));
        return;
    }
    if (state == Active) {
        addEntry(lang(text::SpellCurrentEffect) + " " + colored(GREEN, lang(text::SpellActivated)));
        addEntry(effectText(skill, false));
        // When the table has no row for the next step, the tip ends after the current effect.
        if (const auto next = model.getSpellArrayCfgVo(args.spellID, nextStep, FIRST_LEVEL)) {
            const std::string how =
                fmt::format("({}{}{})", next->name, lang(text::StepN, nextStep), lang(text::SpellActivates));
            addEntry(lang(text::SpellNextEffect) + " " + colored(RED, how));
            addEntry(effectText(ConfigManager::getSpellArraySkillCfg(next->array_skill), true));
        }
        return;
    }
    addEntry(lang(text::SpellCurrentEffect) + " " + colored(RED, lang(text::SpellNotActivated)));
    addEntry(effectText(skill, false));
    _ui.labCost->setText(row->name + lang(text::StepN, 1) + lang(text::SpellActivatesAtEight));
}
