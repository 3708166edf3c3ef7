// The controller of the dice board: the throw, box, reset and log requests, the server's board, and the windows'
// openers, behind the unlock of its function.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

class BaseView;
class DiceTreasureHuntModel;
struct SC_YAOPOOL_TREASURE_INFO;
struct SC_YAOPOOL_TREASURE_LOG_RETURN;
struct SC_YAOPOOL_TREASURE_RETURN;
struct SC_YAOPOOL_TREASURE_BOX_RETURN;
struct SC_YAOPOOL_TREASURE_RESET_RETURN;

/// What an encounter shows: its panel and its award.
struct DiceEncounter {
    int awardType = 1;
    RewardRecord awardData{};
};

class DiceTreasureHuntController : public Controller<DiceTreasureHuntController, DiceTreasureHuntModel> {
public:
    void backLogin() override;
    /// The board, when the function is open and it is not open yet.
    Ptr<BaseView> openMainView();
    void openEnter() override { openMainView(); }
    bool isFunctionOpen(bool tellsWhy = false) const;
    void closeDiceTreasureHuntView();
    void openDiceTreasureHuntResultView();
    void openDiceTreasureHuntAwardView(const DiceEncounter& encounter);
    void openDiceTreasureHuntResetView(std::optional<int> panelType = {});
    void closeDiceTreasureHuntResetView();

    void requestRecordData();
    void requestTreasureHunt(bool isAutoBuy);
    void requestGridBoxAward(int gridIndex);
    void requestResetTreasureHunt();

    void onSCYaopoolTreasureInfo(const SC_YAOPOOL_TREASURE_INFO& packet);
    void onSCYaopoolTreasureLogReturn(const SC_YAOPOOL_TREASURE_LOG_RETURN& packet);
    void onSCYaopoolTreasureReturn(const SC_YAOPOOL_TREASURE_RETURN& packet);
    void onSCYaopoolTreasureBoxReturn(const SC_YAOPOOL_TREASURE_BOX_RETURN& packet);
    void onSCYaopoolTreasureResetReturn(const SC_YAOPOOL_TREASURE_RESET_RETURN& packet);

private:
    void addAllGlobalEventHandler() override;
};
