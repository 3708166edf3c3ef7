#include "zelgame/tip/topics/TipCompanions.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/tip/view/pet/TipPetNotes.h"
#include "zelgame/tip/view/pet/TipPetPopups.h"

namespace {

/// A popup that shows is refilled where it stands, without starting its opening anew.
template <class Popup, class... Args>
void openOrSetData(const Args&... args) {
    if (const auto popup = game().ui().getOpenedUI<Popup>()) return popup->setData(args...);
    game().ui().open<Popup>(args...);
}

}  // namespace

void TipCompanions::showPetFitSuccess(const std::vector<AttrEntry>& attrs, std::int64_t playerFight,
                                      std::int64_t playerGain) {
    openOrSetData<TipPetFitView>(attrs, playerFight, playerGain);
}

void TipCompanions::showPetLevelUp(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain,
                                   int level) {
    openOrSetData<TipPetLevelUpView>(attrs, petFight, petGain, level);
}

void TipCompanions::showPetSkillUp(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                                   std::int64_t playerGain, std::int64_t petGain) {
    openOrSetData<TipPetSkillUpView>(attrs, playerFight, petFight, playerGain, petGain);
}

void TipCompanions::openFitSlotTips() {
    game().ui().open<TipOpenFitSoltView>();
}

void TipCompanions::showSkillExpCritView(const std::string& text) {
    game().ui().open<TipSkillExpCritView>(text);
}
