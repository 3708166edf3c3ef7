// Giving flowers to a friend: a flower kind and a count held up or down, then the gift. Nothing opens it while giving
// flowers is closed, but it stands ready.
#pragma once

#include <string>

#include "layout/SendGift.h"
#include "zelgame/common/CountStepper.h"
#include "zelgame/common/frames/FramedView.h"

class SendGift : public UnFullScreenViewMaster<layout::SendGift> {
public:
    explicit SendGift(const ViewContext& context);

    void active() {}
    void deactive() override { _count.stop(); }
    void open(const std::string& targetId);

private:
    void bindAllEvents() override;
    void onCreate() override;
    void onGiftItemClick(int flowerId, std::int64_t held, Ptr<zel::Widget> cell);

    CountStepper _count;
    std::string targetId;
    int selecetId = 1;
    Weak<zel::Widget> selecetItem;
};
