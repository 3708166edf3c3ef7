// The base of the tips that count an item's time limit down.
#pragma once

#include "core/mvc/BaseView.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/model/ItemTipTexts.h"

/// Its layout has the label `panel.labTime`.
template <class Layout>
class TimedItemTip : public View<Layout> {
public:
    using View<Layout>::View;

    void deactive() override { this->clearTimer(); }

protected:
    void setItem(const Item& item) {
        _item = item;
        this->clearTimer();
        refreshOutTime();
        if (item->getIsLimitTime()) this->setTimer(1, [this] { refreshOutTime(); });
    }

    Item _item;

private:
    void refreshOutTime() {
        this->_ui.panel.labTime->setVisible(_item->getIsLimitTime());
        this->_ui.panel.labTime->setText(ItemTipTexts::timeLimit(*_item));
    }
};
