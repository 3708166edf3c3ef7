// What the tip of a piece of equipment and that of its rival in a comparison share: the head, the list and the foot.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetEquipmentTips.h"
#include "zelgame/tip/model/EquipTipRows.h"
#include "zelgame/tip/view/TipOpening.h"

class EquipTipPanel : public View<layout::PetEquipmentTips> {
public:
    using View::View;

    /// The gem feature's list that stands beside the tip of a piece with gems.
    static constexpr auto GEM_LIST = "EquipGemTips";
    static void closeGemList() { closeIfOpen(GEM_LIST); }

    void deactive() override { clearRows(); }
    /// The middle of the panel, on the design screen.
    void placeAt(float x);
    void setWareShown(bool isWorn) { _ui.panel.head.imgWare->setVisible(isWorn); }

protected:
    /// Leaves it without buttons and marks.
    void fill(const Item& item, const EquipTipContent& content);
    void bindAllEvents() override;

private:
    void showHead(const Item& item);
    void addRow(const EquipTipRow& row, int quality);
    void clearRows();
    void scrollWideRowsInView();

    /// Rows wider than the list that have not yet scrolled to show their end.
    std::vector<Weak<zel::ScrollView>> _wideRows;
};
