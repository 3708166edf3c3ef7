// The boss challenges' page of the boss window: the bosses as a carousel of cards in the order of their levels, each
// with its model, level, name, the stars won on it and its awards; the card in the middle is the one challenged.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PressureDup.h"
#include "zelgame/common/ModelCells.h"

class DupStressVo;
struct DupStressConfigRow;

namespace zel {
struct ItemEvent;
}

class DupStressView : public View<layout::PressureDup> {
public:
    using View::View;

    void active(const ViewArgs& /*frameArgs*/ = {});
    void onShow() override;
    void deactive() override;

    /// The dungeon of the card in the middle; 0 when none stands there.
    int getCentredDupId() const;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onCardAdd(const zel::ItemEvent& event);
    void onCardRemove(const zel::ItemEvent& event);
    void onScrolled();
    void onScrollEnded();
    void onStart();
    void refresh();
    void showCount(bool withTotal);
    void showStars(layout::PressureDup::Panel::Monstercard card, int dupId) const;
    void refreshStart();

    /// The position, from 1, of the card in the middle; 0 past the list.
    int centredPosition() const;
    int dupIdAt(int position) const;
    Ptr<DupStressVo> vo() const;
    float pitch() const;

    /// The card to start at, and the one that starts at full size until it is filled.
    int _jumpTo = 1;
    int _jumpPosition = 0;
    ModelCells _models;
};
