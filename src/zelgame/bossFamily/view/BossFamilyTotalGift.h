// The awards of the player's boss kills, newest first: the boss of each with its floor, when the player made the kill
// (or that the drops were picked up), and the items.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyTotalGift.h"

namespace zel {
struct ItemEvent;
}

class BossFamilyTotalGift : public View<layout::BossFamilyTotalGift> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuild();
    void onRowAdd(const zel::ItemEvent& event);
};
