// The exp dungeon page of the dungeon lobby: the exp dungeons as a sideways row of cards with the chosen one in the
// middle, its award preview, the day's and the best experience, the time and challenges left, and the challenge.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Expdup.h"

class DupExpVo;

namespace zel {
struct ItemEvent;
}

class DupExpView : public View<layout::Expdup> {
public:
    using View::View;

    void active(const ViewArgs& /*frameArgs*/ = {});
    void deactive() override;

    /// The chosen dungeon's place in the list, from 1.
    int getSelectedPosition() const { return _position; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;

    void refresh();
    void showPreview();
    void refreshChallenge();
    void refreshArrows();
    void onWaveAdd(const zel::ItemEvent& event);
    void onScrollEnded();
    void onScrolling();
    void onArrow(int step);
    void onChallenge();
    /// The refusals of a challenge, in order; true when one was told.
    bool refuseChallenge() const;

    void hideHighlight();
    void showHighlight(bool fades);
    void centreOn(int position, bool scrolls);

    int selectedDupId() const;
    int minLevelOf(int dupId) const;
    Ptr<DupExpVo> vo() const;

    int _position = 1;
    bool _isScrolling = false;
    bool _ignoresScrollEnd = false;
};
