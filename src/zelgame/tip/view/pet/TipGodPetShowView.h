// The read-only window of a god pet: its name and figure, its god attribute and field, and on the right its skills,
// the exclusive god xinfa's multiplier and its fate attributes.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GodPetShowTips.h"

struct AttrEntry;
struct PetShowKind;

class TipGodPetShowView : public View<layout::GodPetShowTips> {
public:
    using View::View;

    void active() {}
    void refreshWithPetTid(int petTid);
    void refreshPetShow(int petTid);
    void refreshRightView(int petTid);

private:
    void bindAllEvents() override;
    void onTipsClicked();
    void addEntry(const std::string& text);
    void addAttrRows(const std::vector<AttrEntry>& list, bool byGrade);
    void addExclusiveBlock(int petTid);

    Weak<zel::Widget> _figure;
};
