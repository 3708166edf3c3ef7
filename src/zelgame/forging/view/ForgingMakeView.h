// The make page of the smithy: companion equipment by reincarnation class, with its materials, its base attribute,
// the lucky attributes it may roll and the fight value they can add.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/EquipmentMake.h"
#include "zelgame/forging/view/FoldOutList.h"

class ForgingMakeView : public View<layout::EquipmentMake> {
public:
    using View::View;

    /// The tab frame's own value comes first; the piece when one is asked for.
    void active(int subIndex = 0, std::optional<int> tid = {});

    int selectedPiece() const { return _selectedItemTid; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshList();
    void fillClass(Ptr<zel::Widget> row, int makeClass, bool isOpen);
    void fillPiece(Ptr<zel::Widget> row, int tid);
    void refreshPieceRow(Ptr<zel::Widget> row, int tid);
    void onClassClicked(int makeClass);
    void onPieceClicked(int tid);
    void refreshMakeArea();
    void refreshButton();
    void refreshMarks();
    void onMake();
    void toReborn();

    FoldOutList _list{_ui.pgvList, {.classRow = "wtItemClass", .entryRow = "wtSubItem"}};
    int _selectedIndex = 0;
    int _selectedItemTid = 0;
    bool _isOnlyShowCanMake = false;
};
