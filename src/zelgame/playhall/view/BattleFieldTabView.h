// The hall's battlefield page: the competitive activities as cards, running ones first, red until looked at.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Battlefield.h"
#include "zelgame/playhall/model/PlayHallModel.h"

namespace zel {
struct ItemEvent;
}

class BattleFieldTabView : public View<layout::Battlefield> {
public:
    using View::View;

    void active(int tab = 0, int sub = 0);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void onItemAdd(const zel::ItemEvent& event);
    void onCardClicked(int id);

    std::vector<BattleFieldCard> _cards;
    /// The card whose button a finger went down on.
    std::optional<int> _pressedId;
};
