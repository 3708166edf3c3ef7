// The controller of the extraterritorial field: its requests, entering the field with an action to run on arrival,
// and what follows a change of map. The field's packets are its topic's.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
struct SC_DUP_MULTI_REGION_PANEL;
class ExtraterritorialWarModel;
struct BagRefreshInfo;
namespace Event {
struct MapChange;
struct NewFuncOpen;
}  // namespace Event

class ExtraterritorialWarController : public Controller<ExtraterritorialWarController, ExtraterritorialWarModel> {
public:
    /// How long after arriving in the field the pending action runs.
    static constexpr double ACTION_DELAY = 0.5;

    void gameStartCallback() override;
    void reconnect() override;
    void backLogin() override;

    void requestExtraterritorialWarData();
    void requestEnterWar();
    void requesetQuitWar();
    void requesetDropAward();
    void requestReceiveActiveAward(int boxIndex);
    /// In the field the action runs at once; elsewhere it waits for the arrival that the request brings.
    void enterWarAndChallenge(Callback<> action = {}, std::optional<int> showType = {});

    Ptr<BaseView> openMainView() { return notYetBuilt(nullptr); }
    void openExtraterritorialDupMainView(bool) { notYetBuilt(); }
    void openExtraterritorialBossMainView() { notYetBuilt(); }
    /// The entrance window of one region dungeon.
    void openExtraterritorialDupEntranceView(int /*dupId*/) { notYetBuilt(); }
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
    void openExtraterritorialWarTraceView() { notYetBuilt(); }
    void openExtraterritorialTaskMainView(bool) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    /// A change of the bag makes its dungeon tickets enough or no longer so.
    bool checkTicketCountEnough(const BagRefreshInfo& /*change*/) const { return notYetBuilt(false); }
    /// The boss tickets bought, the entry deadlines and the entries of the boss dungeons.
    void onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet);

private:
    void addAllGlobalEventHandler() override;
    void onMapChange(const Event::MapChange& event);
    void onNewFuncOpen(const Event::NewFuncOpen& event);
    void onSystemReset();
    static bool isUnlocked();
};
