/*
 * Sorts a newly obtained pet into a popup form, then gives the form's two button kinds and their
 * text ids.
 */
#include "zelgame/pet/model/obtain/ObtainedForms.h"

#include "texts/common.h"
#include "texts/pet.h"

namespace ObtainedForms {

Form formOf(const ObtainedPetRecord& record) {
    // First outranks new, and both outrank the advice to give up, which therefore counts only for
    // a repeat.
    if (record.isFirst) return Form::FirstGet;
    if (record.isNew) return Form::NewGet;
    if (!record.adviseGiveUp) return Form::RepeatGet;
    return Form::GiveUpAdvice;
}

TwoButtons buttonsOf(Form form, const ObtainedPetRecord& record, bool isMergeGuide) {
    if (isMergeGuide) return {.advise = Merge, .noAdvise = Get};
    switch (form) {
        case Form::RepeatGet:
            if (record.adviseType == ObtainedPetRecord::Merge) return {.advise = Merge, .noAdvise = Get};
            return {.advise = Get, .noAdvise = Merge};
        case Form::GiveUpAdvice: return {.advise = Drop, .noAdvise = Get};
        // FirstGet and NewGet land here, with Get on both buttons.
        default: return {};
    }
}

int textOf(BtnType kind) {
    switch (kind) {
        case Merge: return text::MergePet;
        case Drop: return text::GiveUpPet;
        default: return text::KeepPet;
    }
}

}  // namespace ObtainedForms
