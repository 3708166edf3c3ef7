// The panels of the development window past the step levels: the breakthrough to the god form, the mind skill, the
// divine circle and the completed god pet. Each fills its own part of the layout; the window takes their costs.
#pragma once

#include <vector>

#include "layout/Godpetcultivate.h"
#include "layout/ItemCostPanel.h"
#include "platform/base/Owner.h"

class GodPetVo;
class PetInfoVo;
using GodPetDevPanels = layout::Godpetcultivate::ScPanel;

/// The god form's skill and gift, its aptitude and intimacy to come and its god attribute.
class GodPetBreakPanel : public Owner {
public:
    explicit GodPetBreakPanel(const GodPetDevPanels::WtBreakThrough& ui) : _ui(ui) {}

    void fill(int godTid, const PetInfoVo& pet);
    std::vector<layout::ItemCostPanel> costCells() const { return {_ui.wtConsume1, _ui.wtConsume2}; }

private:
    GodPetDevPanels::WtBreakThrough _ui;
};

/// The mind skill and the god attribute it raises, or the rebirths still wanting.
class GodPetMindPanel : public Owner {
public:
    explicit GodPetMindPanel(const GodPetDevPanels::WtOpenMindSkill& ui) : _ui(ui) {}

    void fill(const GodPetVo& god, const PetInfoVo& pet);
    /// Able with its costs, else the condition that is not met.
    void showAble(bool isAble, int neededRebirths);
    std::vector<layout::ItemCostPanel> costCells() const;

private:
    GodPetDevPanels::WtOpenMindSkill _ui;
};

/// The divine circle and the god attribute it raises, or the skills still wanting.
class GodPetCirclePanel : public Owner {
public:
    explicit GodPetCirclePanel(const GodPetDevPanels::WtOpenDivideCircle& ui) : _ui(ui) {}

    void fill(const GodPetVo& god, const PetInfoVo& pet);
    void showAble(bool isAble, int neededSkills);
    std::vector<layout::ItemCostPanel> costCells() const;

private:
    GodPetDevPanels::WtOpenDivideCircle _ui;
};

/// Everything the god pet has gained.
class GodPetCompletePanel : public Owner {
public:
    explicit GodPetCompletePanel(const GodPetDevPanels::WtComplete& ui) : _ui(ui) {}

    void fill(int godTid);

private:
    GodPetDevPanels::WtComplete _ui;
};
