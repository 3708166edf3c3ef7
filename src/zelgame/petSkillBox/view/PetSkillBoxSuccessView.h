// What a super open won: one cell per item, appearing one by one, with the experience and the chips gained.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PetSkillBoxViewSuccess.h"
#include "platform/base/Owner.h"

namespace zel {
struct ItemEvent;
}

class PetSkillBoxSuccessView : public View<layout::PetSkillBoxViewSuccess> {
public:
    using View::View;

    /// Shows the model's last super-open result.
    void active();
    void deactive() override;

    /// One item template per won copy, the best colours first; never more than the depot holds.
    static std::vector<int> expandCells();

private:
    void bindAllEvents() override;
    void onItemAdd(const zel::ItemEvent& event);
    void showCell(Ptr<zel::Widget> cell, int index);
    void showAmounts();
    void startScrolling();

    std::vector<int> _cells;
    bool _oneByOne = true;
    Owner _cellTimers;
    Weak<zel::Widget> _lastEffect;
};
