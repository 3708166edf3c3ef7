// The companion page of the preview tip, which the tips of a pet record and of a chip share: the figure, the
// nature panel, the gift and the skills.
#pragma once

#include <string>

#include "layout/ShowTips.h"

struct PetCfgRow;

namespace PetShowPage {

using Ui = layout::ShowTips;

/// The first level's description of a skill: 0 the main one, else the variant. Empty without one.
std::string firstDes(int skillId, int variant = 0);
/// The colour frame of a quality from 1, as the rows show it.
void showFrame(Ptr<zel::StatePicture> frame, int quality);

/// Empties the list, shows the page and hides the nature panel until it is filled.
void begin(const Ui& ui);
/// Replaces the figure with a looping effect; `figure` is the widget the last call made.
void showFigure(const Ui& ui, Weak<zel::Widget>& figure, int effectId);
void clearFigure(Weak<zel::Widget>& figure);
void showName(const Ui& ui, const std::string& name, int quality);
/// The quality stars of a kind, and the aptitude and intimacy of its card's quality.
void showKindNature(const Ui& ui, const PetCfgRow& pet, int cardQuality);
/// The gift of a kind. `drawn` puts the skill's look into the icon; otherwise only its picture is set.
void addKindGift(const Ui& ui, const PetCfgRow& pet, int cardQuality, bool drawn);
/// The kind's first own skill, and its description when it has one. Gives the skill's fight power.
std::int64_t addKindSkill(const Ui& ui, const PetCfgRow& pet, int cardQuality);
/// The description row under a skill's row: the two draw one card, the skill its head and the description its foot.
void addDescription(const Ui& ui, zel::Widget& skillRow, const std::string& text, const std::string& name = {});

}  // namespace PetShowPage
