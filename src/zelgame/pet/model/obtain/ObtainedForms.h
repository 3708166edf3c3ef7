// Which form the new-companion popup takes, and what its two advice buttons do, worked out without a window.
#pragma once

#include "zelgame/pet/model/topics/PetAdvice.h"

namespace ObtainedForms {

enum class Form { FirstGet, NewGet, RepeatGet, GiveUpAdvice };
/// The kinds of a button: keep, take to the merge tab, give up.
enum BtnType { Get = 1, Merge = 2, Drop = 3 };

struct TwoButtons {
    BtnType advise = Get;
    BtnType noAdvise = Get;
};

Form formOf(const ObtainedPetRecord& record);
/// The advised action and the other one, of a two-button form; the merge guide always advises the merge.
TwoButtons buttonsOf(Form form, const ObtainedPetRecord& record, bool isMergeGuide);
/// The text id of a button's kind.
int textOf(BtnType kind);

}  // namespace ObtainedForms
