// The two small windows of a savvy step: the table of all six steps, and the popup of a step just taken.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetintimacyGradePreview.h"
#include "layout/PetintimacyUpGrade.h"

/// What each of the six steps gives, and how far the slot has come. Drawn once as it opens.
class PetAptitudeStepPreView : public View<layout::PetintimacyGradePreview> {
public:
    explicit PetAptitudeStepPreView(const ViewContext& context) : View(context) {}

    /// `pos` is a fit slot.
    void active(int pos);

private:
    void bindAllEvents() override;
};

/// The new step, its gains, and the multipliers that it brings or raises, under an endlessly turning light.
class PetAptitudeUpStepSuccessView : public View<layout::PetintimacyUpGrade> {
public:
    explicit PetAptitudeUpStepSuccessView(const ViewContext& context) : View(context) {}

    void active(int pos);
    void deactive() override;

private:
    void bindAllEvents() override;
};
