// The fixture of the prompts for gained items: an empty bag, a player of level 60, and the queue of offers.
#pragma once

#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"

class WithGains : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 100});
        advance(500ms);
        MainPlayData::get().level = 60;
    }

    void gain(int id, int tid, int isBind = 1, int source = 0, std::int64_t count = 1) {
        receive(SC_BAG_UPDATE{
            .bag_kind = 1,
            .updates = {{.id = id, .tid = tid, .count = count, .pos = id, .is_bind = isBind, .source = source}}});
    }

    /// The templates of the waiting offers, in their order.
    static std::vector<int> offered() {
        std::vector<int> tids;
        for (const auto& entry : GetPropNotificationController::get().getQueue().entries)
            tids.push_back(entry.data->getTid());
        return tids;
    }
};
