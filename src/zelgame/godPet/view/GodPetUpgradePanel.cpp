/*
 * Shows a god pet's attributes in a paged grid, each with the pet's value and the gain from the
 * next level. fill() gathers the data and resets the grid, whose ItemAdd events then have
 * fillPage() write the cells. The page number is shared by swipes, arrow taps and the arrows'
 * visibility.
 */
#include "zelgame/godPet/view/GodPetUpgradePanel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/god_pet_step.h"
#include "schema/pet_cfg.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/view/pet/PetShowParts.h"

namespace {

constexpr int CELLS_A_PAGE = 8;
constexpr double ATTR_SCROLL_SECONDS = 0.1;

using Page = layout::Godpetcultivate::ScPanel::WtUpGrade::AttrPage;

// The order here is the order of slots on a page. fillPage() reads CELLS_A_PAGE entries with at(),
// so a shorter list would throw.
std::vector<layout::GodPetAttrCell> cellsOf(const Page& page) {
    return {page.wtAttribute01, page.wtAttribute02, page.wtAttribute03, page.wtAttribute04,
            page.wtAttribute05, page.wtAttribute06, page.wtAttribute07, page.wtAttribute08};
}

/// The template's attributes that levels raise, in display order.
std::vector<AttrEntry> levelledAttrs(int godTid) {
    using namespace AttributeConsts;
    const auto row = ConfigManager::getPetCfg(godTid);
    // A copy, since the filter and the sort below must leave the configuration row alone. A
    // template without a row gives an empty list.
    std::vector<AttrEntry> attrs = row ? row->thattributes : std::vector<AttrEntry>();
    std::erase_if(attrs, [](const AttrEntry& attr) {
        return attr.type == CTRL_DAMAGE_DEEPEN || attr.type == CTRL_DAMAGE_REDUCE;
    });
    // Attributes of equal order keep their configured sequence, and one without a display entry
    // sorts as order 0.
    std::ranges::stable_sort(attrs, {}, [](const AttrEntry& attr) {
        const auto display = Attr(attr.type);
        return display ? display->order : 0;
    });
    return attrs;
}

}  // namespace

GodPetUpgradePanel::GodPetUpgradePanel(const Ui& ui) : _ui(ui) {
    _ui.pgvAttrs->subscribeEvent(zel::ItemAdd,
                                 {this, [this](const zel::ItemEvent& event) { fillPage(event.index, event.item); }});
    // A swipe moves the grid without turn(), so the page is read back from the grid here.
    _ui.pgvAttrs->subscribeEvent(zel::ContainerMoved, {this, [this](const zel::WidgetEvent&) {
                                                           _page = _ui.pgvAttrs->getCurrentPage();
                                                           updateArrows();
                                                       }});
    _ui.btnAttrLeft->subscribeEvent(zel::Clicked, {this, [this](const zel::TouchEvent&) { turn(-1); }});
    _ui.btnAttrRight->subscribeEvent(zel::Clicked, {this, [this](const zel::TouchEvent&) { turn(1); }});
}

void GodPetUpgradePanel::fill(const GodPetVo& god, const PetInfoVo& pet) {
    // The panel keeps a pointer to the caller's pet, not a copy. Pet, attributes and gains are all
    // set before the reset, because the pages are filled from them.
    _pet = &pet;
    _attrs = levelledAttrs(god.getPetTid());
    const auto next = GodPetController::getModel().getCfgByLv(god.getPetTid(), god.getStep() + 1, god.getStepLv() + 1);
    // Without a row for the next level the list is empty, and the cells show no gain.
    _next = next ? next->attr : std::vector<AttrEntry>();
    _page = 0;
    _ui.pgvAttrs->reset(pageCount());
    _ui.pgvAttrs->jumpToPage(0);
    updateArrows();
}

int GodPetUpgradePanel::pageCount() const {
    // Rounds up: 17 attributes give (17 + 7) / 8 = 3 pages, 16 give 2, and none give 0.
    return (countOf(_attrs) + CELLS_A_PAGE - 1) / CELLS_A_PAGE;
}

void GodPetUpgradePanel::fillPage(int page, Ptr<zel::Widget> item) {
    const auto cells = cellsOf(Page{item});
    for (int slot = 0; slot < CELLS_A_PAGE; ++slot) {
        const auto& cell = cells.at(static_cast<std::size_t>(slot));
        // Slot 2 of page 1 is attribute 10. Slots past the last attribute are hidden.
        const int index = page * CELLS_A_PAGE + slot;
        cell->setVisible(index < countOf(_attrs));
        if (index >= countOf(_attrs)) continue;
        const AttrEntry& attr = _attrs.at(static_cast<std::size_t>(index));
        PetShowParts::showAttr(cell.labName, cell.labValue,
                               {.type = attr.type, .value = _pet ? _pet->getAttrByKey(attr.type) : 0}, true);
        // An attribute without a name is shown by its id.
        if (AttributeConsts::getAttrDes(attr.type).empty()) cell.labName->setText(std::to_string(attr.type));
        const auto gain = std::ranges::find(_next, attr.type, &AttrEntry::type);
        cell.labNext->setVisible(gain != _next.end());
        if (gain != _next.end()) cell.labNext->setText(AttributeLines::valueText(attr.type, gain->value));
    }
}

void GodPetUpgradePanel::updateArrows() {
    // With no attributes this is -1, and both arrows hide.
    const int last = pageCount() - 1;
    _ui.btnAttrLeft->setVisible(_page > 0);
    _ui.btnAttrRight->setVisible(_page < last);
}

void GodPetUpgradePanel::turn(int by) {
    const int target = _page + by;
    if (target < 0 || target >= pageCount()) return;
    // Set before the scroll ends, so that the arrows answer the tap at once.
    _page = target;
    _ui.pgvAttrs->scrollToPage(target, ATTR_SCROLL_SECONDS);
    updateArrows();
}
