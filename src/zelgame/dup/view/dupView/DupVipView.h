// The VIP dungeon page of the dungeon lobby: one card a VIP dungeon with its boss, its VIP level and what may be
// done with it today (challenge, sweep, reset for gold), and the awards of the chosen one.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/VIPdup.h"
#include "zelgame/common/ModelCells.h"

class DupVipVo;
struct DupVipState;

namespace zel {
struct ItemEvent;
}

class DupVipView : public View<layout::VIPdup> {
public:
    using View::View;

    void active(const ViewArgs& /*frameArgs*/ = {});
    void deactive() override;

    int getSelectedPosition() const { return _position; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onDupAdd(const zel::ItemEvent& event);
    void onAwardAdd(const zel::ItemEvent& event);
    void onPanelUpdate();
    void select(int position);
    void showState(layout::VIPdup::ConDup cell, int dupId) const;
    void challenge(int dupId);
    void reset(int dupId);

    Ptr<DupVipVo> vo() const;
    int dupIdAt(int position) const;

    int _position = 1;
    bool _asksBeforeReset = true;
    ModelCells _models;
};
