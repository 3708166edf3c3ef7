// The controller of the extraterritorial field: its requests, entering the field with an action to run on arrival,
// what follows a change of map or a click on a field NPC, the walks to the field's NPCs, the boss-refresh reminder and
// the window openers. The field's packets are its topic's.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"

class BaseView;
struct SC_DUP_MULTI_REGION_PANEL;
class ExtraterritorialWarModel;
struct BagRefreshInfo;
namespace Event {
struct MapChange;
struct NewFuncOpen;
struct NPCClicked;
}  // namespace Event

class ExtraterritorialWarController : public Controller<ExtraterritorialWarController, ExtraterritorialWarModel> {
public:
    /// How long after arriving in the field the pending action runs.
    static constexpr double ACTION_DELAY = 0.5;

    ExtraterritorialWarController();

    void gameStartCallback() override;
    void reconnect() override;
    void backLogin() override;

    void requestExtraterritorialWarData();
    void requestEnterWar();
    void requesetQuitWar();
    void requesetDropAward();
    /// Nothing while a claim is in flight.
    void requestReceiveActiveAward(int boxIndex);
    /// In the field the action runs at once; elsewhere it waits for the arrival that the request brings.
    void enterWarAndChallenge(Callback<> action = {}, std::optional<int> showType = {});

    /// Walks to the field boss's NPC, whose entrance opens on arrival.
    void mainPlayerMoveToBossNpc(Callback<> onArrive = {});
    /// Walks to a field dungeon's NPC, whose entrance opens on arrival.
    void mainPlayerMoveToDupNpc(int dupId, int mapId, int x, int y, Callback<> onArrive = {}, double stopRadius = 0,
                                bool autoFind = true);

    void openEnter() override { openMainView(); }
    /// The field's main window, for a link to restore its own window behind; nothing inside a dungeon or while locked.
    Ptr<BaseView> openMainView();
    void closeExtraterritorialWarView();
    // A window opened with the return flag opens the main window again when its close button closes it.
    void openExtraterritorialMonsterMainView(bool returnsToMain = false);
    void openExtraterritorialBossMainView(bool returnsToMain = false);
    void openExtraterritorialDupMainView(bool returnsToMain = false);
    void openExtraterritorialTaskMainView(bool returnsToMain = false);
    void openExtraterritorialBossEntranceView();
    /// The entrance window of one region dungeon, or the chooser of its group; the dungeon's red dot is cleared.
    void openExtraterritorialDupEntranceView(int dupId);
    /// The field's trace panel, on the page that the last entry chose.
    void openExtraterritorialWarTraceView();
    bool isFunctionOpen(bool tellsWhy = false) const;
    /// A change of the bag touched a field dungeon's tickets (their entrances' marks are cleared).
    bool checkTicketCountEnough(const BagRefreshInfo& change);
    /// The boss tickets bought, the entry deadlines and the entries of the boss dungeons.
    void onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet);

    /// The reminder follows each announced boss refresh time.
    void onNextBossTime() { remindBossRefresh(); }

private:
    void addAllGlobalEventHandler() override;
    void onMapChange(const Event::MapChange& event);
    void onNewFuncOpen(const Event::NewFuncOpen& event);
    void onSystemReset();
    void onNpcClicked(const Event::NPCClicked& event);
    /// Asks whether to go to the bosses that refresh, for a player who wants to be reminded.
    void remindBossRefresh();
    static bool isUnlocked();
};
