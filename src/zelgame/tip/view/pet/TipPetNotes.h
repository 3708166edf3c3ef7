// Two small pet tips: the ways to the locked sixth fit slot, and the line of a critical skill-experience gain.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetCombineTips.h"
#include "layout/XiuLianJiesuan.h"

class TipOpenFitSoltView : public View<layout::PetCombineTips> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};

class TipSkillExpCritView : public View<layout::XiuLianJiesuan> {
public:
    using View::View;

    /// The text is markup.
    void active(const std::string& text);
    void deactive() override;
};
