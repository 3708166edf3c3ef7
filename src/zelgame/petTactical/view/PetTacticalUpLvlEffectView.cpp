/*
 * Draws a line for each power tier, lit or dim by what the model says of it, and sets the bar from
 * the highest tier reached. The result does not depend on the pet id passed in.
 */
#include "zelgame/petTactical/view/PetTacticalUpLvlEffectView.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/spell_array.h"
#include "texts/petTactical.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/model/PetTacticalDefine.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"

namespace {

constexpr std::string_view REACHED = "#00de2b";
constexpr std::string_view NOT_REACHED = "#a9a9bc";
enum MarkState { Reached = 0, NotReached = 1 };
constexpr int BAR_STEP = 25;

}  // namespace

void PetTacticalUpLvlEffectView::active(const std::string&) {
    _ui.labDes->setText(lang(text::SpellPowerDes));
    const PetTacticalModel& model = PetTacticalController::getModel();
    int lastReached = 0;
    for (int tier = 1; tier <= PetTacticalDefine::POWER_TIERS; ++tier) {
        const auto& line = _ui.tier.at(static_cast<std::size_t>(tier - 1));
        const auto row = ConfigManager::getSpellArrayPower(tier);
        const bool reached = model.getSpellSkillProgress(tier);
        // Keeps the highest tier reached, since the tiers are walked upwards.
        if (reached) lastReached = tier;
        line.mark->setState(reached ? Reached : NotReached);
        line.text->setText(row ? lang(row->language, reached ? REACHED : NOT_REACHED) : "");
    }
    // The first tier stands at the bar's start, so its step is not counted: tier 1 gives 0, tier 3
    // gives 50 and tier 5 gives 100.
    _ui.barTiers->setValue((lastReached - 1) * BAR_STEP, 100);
}
