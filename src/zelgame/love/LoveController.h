// The love track: its window's entry, the two claims and the packets that the player protocol hands on.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class LoveModel;
struct SC_PLAYER_QINGYUAN;
struct SC_PLAYER_QINGYUAN_AWARD;
struct SC_QINGYUAN_STAGE_AWARD;
struct SC_UPDATE_QINGYUAN_INFO;
namespace Event {
struct NewFuncOpen;
}

class LoveController : public Controller<LoveController, LoveModel> {
public:
    LoveController();
    bool isOpen() const;
    void openEnter() override { openEnter(std::nullopt); }
    /// At a position in the window's tabs, from 1; nothing at all while the function is closed.
    void openEnter(std::optional<int> tab);
    /// The overview's guide light, while the overview shows.
    void showGuideLight();

    void csPlayerQingyuan();
    /// Each claim is sent once until its answer: a second tap meanwhile sends nothing.
    void csPlayerQingyuanAward(int taskId);
    void csQingyuanStageAward(int stage);

    void onSCPlayerQingyuan(const SC_PLAYER_QINGYUAN& packet);
    void onSCPlayerQingyuanAward(const SC_PLAYER_QINGYUAN_AWARD& packet);
    void onSCQingyuanStageAward(const SC_QINGYUAN_STAGE_AWARD& packet);
    void onSCUpdateQingyuanInfo(const SC_UPDATE_QINGYUAN_INFO& packet);

private:
    void addAllGlobalEventHandler() override;
    void onNewFuncOpen(const Event::NewFuncOpen& event);

    RequestLatches _taskClaims;
    RequestLatches _stageClaims;
};
