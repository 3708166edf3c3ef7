// The convert page of the smithy: items of one family turned into a chosen other, so many at a time, for a fee.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/ItemTransform.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/forging/view/FoldOutList.h"

struct ItemConvertRow;

namespace Event {
struct BagDel;
struct BagAdd;
struct BagUpdate;
}  // namespace Event

class ForgingConvertView : public View<layout::ItemTransform> {
public:
    using View::View;

    /// The tab frame's own value comes first.
    void active(int subIndex = 0, std::optional<int> source = {});
    void deactive() override;

    int selectedSource() const { return _selectedItemTid; }
    int conversions() const { return _rate; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshClassList();
    void fillClass(Ptr<zel::Widget> row, int convertClass, bool isOpen);
    void fillSource(Ptr<zel::Widget> row, int source);
    void onClassClicked(int convertClass);
    void onSourceClicked(int source);
    void refreshConvertArea();
    void onTargetAdd(const zel::ItemEvent& event);
    void chooseTarget(int index);
    void refreshState(int times = 1);
    // At least 1 even when nothing can be converted; the button's tag then holds back the request.
    int getMaxRate() const;
    const RewardRecord& target() const;
    void onMax();
    // Returns whether the count changed.
    bool step(bool isUp);
    void onTyped();
    void onConvert();
    void refreshSource(int source);
    void refreshRedDots();
    void onBagDel(const Event::BagDel& event);
    void onBagAdd(const Event::BagAdd& event);
    void onBagUpdate(const Event::BagUpdate& event);

    FoldOutList _list{_ui.pgvList, {.classRow = "wtItemClass", .entryRow = "wtSubItem"}};
    // The open class, 0 when all are folded; the selected source can belong to another class.
    int _selectedIndex = 0;
    // Stays set while its class is folded or its row is filtered out.
    int _selectedItemTid = 0;
    bool _isOnlyShowCanConvert = false;
    // Counts from 1 into the materials of the selected source and returns to 1 when the convert
    // area is refilled.
    int _selectedTargetIndex = 1;
    // Conversions, not target items: 3 at 5 items each show as 15 in the box. Kept at 1 or more.
    int _rate = 1;
    HoldRepeater _hold;
};
