// What all bonds give together: the complete bonds, the summed training levels, the attributes and their fight value.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetRelationshipAttributeTips.h"

class FettersTotalAttrView : public View<layout::PetRelationshipAttributeTips> {
public:
    using View::View;

    void active();

private:
    void onCreate() override;
};
