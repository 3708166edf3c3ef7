// The level-up panel of the development window: the template's attributes, eight a page, with the pet's values and
// what the next step level adds; the cost of that level.
#pragma once

#include <vector>

#include "layout/Godpetcultivate.h"
#include "platform/base/Owner.h"
#include "protocol/ProtocolType.h"

class GodPetVo;
class PetInfoVo;

class GodPetUpgradePanel : public Owner {
public:
    using Ui = layout::Godpetcultivate::ScPanel::WtUpGrade;

    explicit GodPetUpgradePanel(const Ui& ui);

    void fill(const GodPetVo& god, const PetInfoVo& pet);
    int pageCount() const;

private:
    void fillPage(int page, Ptr<zel::Widget> item);
    void updateArrows();
    void turn(int by);

    Ui _ui;
    std::vector<AttrEntry> _attrs;
    std::vector<AttrEntry> _next;
    Ptr<const PetInfoVo> _pet;
    int _page = 0;
};
