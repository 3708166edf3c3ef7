/*
 * Packs the open buttons of a group into the places that the layout gave the whole group. The
 * constructor records the places and hides the buttons; show() then gives the first places to the
 * listed buttons and remembers the list for the next call.
 */
#include "zelgame/hud/view/ButtonSlots.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/hud/HudDefine.h"

namespace {

constexpr int SLIDE_TAG = 1201;

}  // namespace

ButtonSlots::ButtonSlots(Ptr<zel::Widget> holder, std::span<const int> order) : _holder(holder), _order(order) {
    for (const int btnId : order) {
        // Each number in the order must have its button in the holder, as the result is used
        // unchecked.
        const auto button = findButton(holder, btnId);
        _slots.push_back(button->getPosition());
        button->setVisible(false);
    }
}

Ptr<zel::Widget> ButtonSlots::findButton(Ptr<zel::Widget> holder, int btnId) {
    if (const auto row = FuncOpenDefine::FuncBtnInfo(btnId)) return holder->getDirectChild(row->btnName);
    log_error("按钮不存在 btnId = {}", btnId);
    return nullptr;
}

bool ButtonSlots::hasRedDot(Ptr<zel::Widget> holder) {
    return std::ranges::any_of(holder->getWidgets(), [](Ptr<zel::Widget> button) {
        return button->isVisible() && UIUtil::isRedDocVisible(button);
    });
}

int ButtonSlots::guideOf(int funcId) {
    const auto row = conf(table::function_open).find(funcId);
    return row && !row->guide_id.empty() ? row->guide_id.front() : 0;
}

void ButtonSlots::show(const std::vector<int>& btnIds) {
    // Stores the new list while walking the old one. Only buttons that drop out are hidden, so
    // those that stay count as visible below and can slide.
    for (const int btnId : std::exchange(_shown, btnIds)) {
        if (!Common::IsInList(btnIds, btnId)) findButton(_holder, btnId)->setVisible(false);
    }
    for (std::size_t index = 0; index < btnIds.size(); ++index) {
        const auto button = findButton(_holder, btnIds[index]);
        // Places go by position in the list: with three places, showing the first and third button
        // moves the third to the second place. A list longer than the order makes at() throw.
        const engine::Vec2 slot = _slots.at(index);
        // An earlier slide would otherwise go on pulling the button towards its old place.
        button->stopActionByTag(SLIDE_TAG);
        if (button->isVisible() && button->getPosition() != slot) {
            button->runAction(engine::action::moveTo(HudDefine::FuncBtnMoveT, slot), SLIDE_TAG);
        } else {
            button->setPosition(slot);
        }
        button->setVisible(true);
    }
}
