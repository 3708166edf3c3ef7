// The notice of a flower received: thank the giver in a private chat, or give flowers back.
#pragma once

#include <string>

#include "layout/ReceiveGift.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"

class ReceiveGift : public UnFullScreenViewMaster<layout::ReceiveGift> {
public:
    /// It closes by itself one second after it shows 0.
    static constexpr int SECONDS_SHOWN = 10;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active() {}
    void deactive() override { _countdown.stop(); }
    void open(const std::string& senderId, const std::string& senderName, int flowerId);

private:
    void bindAllEvents() override;

    std::string sendId;
    std::string sendName;
    ServerCountdown _countdown{*this};
};
