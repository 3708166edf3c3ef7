// The item cell that every window uses.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "platform/base/Ptr.h"

class PropsVo;

namespace zel {
class Widget;
}

class PropItem {
public:
    static void createItem(Ptr<zel::Widget> /*holder*/, const Shared<PropsVo>& /*item*/, bool /*hasNoTips*/ = false) {
        notYetBuilt();
    }
};
