// What the bond box just gave: a drawn slot's reward (the bond material with its lucky mark), the wish award's bond
// material, or an exchanged pet card. It closes by itself after half a minute.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/LottryBoxSuccess.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/CountedCountdown.h"

class LotteryGetView : public View<layout::LottryBoxSuccess> {
public:
    static constexpr int TITLE_EFFECT = 70140;
    static constexpr int ITEM_EFFECT = 70072;
    static constexpr int SECONDS = 30;
    static constexpr auto SOUND = "ui_hdvm";

    using View::View;

    void active(std::optional<RewardRecord> reward = {}, bool lucky = false);
    void deactive() override;

private:
    void bindAllEvents() override;

    CountedCountdown _countdown{*this};
};
