// The field dungeons side by side: each with its name, open level, tickets held, drops and red dot, and the way to
// its NPC on the field map; markers at the edges say on which side more lie.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialDupMainView.h"
#include "zelgame/extraterritorialWar/view/FieldReturnFlag.h"

struct RegionDupRow;
namespace zel {
struct ItemEvent;
}
namespace Event {
struct BagRefresh;
struct UpdateExtraterritorialDupRedDot;
}  // namespace Event

class ExtraterritorialDupMainView : public View<layout::ExtraterritorialDupMainView> {
public:
    using Cell = layout::ExtraterritorialDupMainView::ConDupItem;

    using View::View;

    void active(bool returnsToMain = false);
    /// The edge markers by the list's offset: the left at the right end, the right at the left end.
    static void edgeMarkers(float offset, int count, float cellWidth, float spacing, bool& left, bool& right);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onItemAdd(const zel::ItemEvent& event);
    void drawRow(const Cell& cell, int position);
    void onGo(const RegionDupRow& row);
    void onBagRefresh(const Event::BagRefresh& change);
    void onRedDot(const Event::UpdateExtraterritorialDupRedDot& event);
    void refreshEdges();

    FieldReturnFlag _return;
};
