// The gem page of the character window: the eight worn slots, the 15 holes of the chosen one around its piece, and
// a right panel for the slot's attributes, the bag's gems for the chosen hole, or where to get one.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/GemMain.h"

namespace Event {
struct GemHoleChange;
struct GemEquipChange;
struct GemHoleLevUp;
}  // namespace Event

class GemHoleVo;

class EquipGemView : public View<layout::GemMain> {
public:
    using View::View;

    /// The tab frame's own value comes first.
    void active(int tab = 0);

    int chosenPosition() const { return _position; }
    int chosenHole() const { return _hole; }
    /// Answers whether the hole could be chosen.
    bool chooseHole(int hole, bool isForced = false);
    void choosePosition(int position, bool isForced = false);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    Ptr<zel::Widget> cellOf(int position) const;
    const layout::GemHole& holeWidget(int hole) const;
    void refreshCell(int position);
    void refreshHole(int hole);
    void refreshCentre();
    void refreshBadge();
    void refreshOneKeyDot();
    void refreshRightPanel();
    void showAttributes();
    void showGems(GemHoleVo& hole);
    void showWaysToGet(int gemTid, const std::string& title, bool withBack);
    void turnRings();
    void onHoleClicked(int hole);
    void onOneKey();
    void inlay(int gemTid);
    void onHoleChange(const Event::GemHoleChange& event);
    void onEquipChange(const Event::GemEquipChange& event);
    void onHoleLevelUp(const Event::GemHoleLevUp& event);

    int _position = 1;
    int _hole = 0;
    std::int64_t _lastOneKey = 0;
    float _innerRest = 0;
    float _outerRest = 0;
    bool _isFirstRun = false;
};
