// The controller of entering, tracing and leaving dungeons: the flow that every kind shares, which asks the kind's
// row and sub-controller wherever kinds differ.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"

class DupModel;

namespace Event {
struct MapChange;
}

class DupMainController : public Controller<DupMainController, DupModel> {
public:
    DupMainController();
    void addAllGlobalEventHandler() override;
    /// Asks for every lobby's data; the player's own room starts empty.
    void gameStartCallback() override;
    void backLogin() override;

    /// Opens the lobby at the kind's tab; true when it opened. The limit dungeon opens its own window instead.
    bool openEnter(int type);
    void openEnter() override { openEnter(DupDefine::ExpType); }
    void closeDupView();
    void openBossNotice();
    void showBossWarning();
    /// The player's experience of a source; a dungeon's counts in its trace.
    void onSCDupExpCharacter(int source, std::int64_t gain);
    /// The player touches a buff lying in a multi-player dungeon.
    void requestActivityDupBuff(int buffId, int x, int y);
    void onSCDupExpPet(int source, std::int64_t gain);
    /// The game starts inside a dungeon map: which dungeon it is comes from the map.
    void enterGameInDupSceneCallback();
    /// The invitations received, from the HUD's button.
    void openDupMultiApplyList();
    /// Asks again for what a lobby shows.
    void requestPanel(DupDefine::Panel panel);

    /// Asks to enter a dungeon, from a normal map only. `declined` runs when the player would not leave his ring team
    /// for it.
    void requestEnterDup(int dupId, int enterFlag = 0, int payFlag = 0, Callback<> declined = {});
    /// Leaves the dungeon; the flag is 1 for a story task without a start position.
    void requestExitDup(int flag = 0);
    void requestDupReport();
    void requestSweepDup(int dupId);
    void requestReceiveSweepAward(int type);
    void requestReslutAward();
    void requsetContinueFight(int dupId);
    void requestDupNext(int dupId) { requsetContinueFight(dupId); }
    void requsetLottery();
    void requestLotteryAward();
    /// Runs instead of the usual requests when the player next leaves a dungeon.
    void setDupFailViewCallBack(Callback<> callback) { _failCallback = std::move(callback); }
    /// A trace panel has asked the player to confirm leaving.
    void setShowExitTips(bool show);

    void onSCDupApply(const SC_DUP_APPLY& packet);
    void onSCDupEnterCd(const SC_DUP_ENTER_CD& packet);
    void onSCDupPassPrompt(const SC_DUP_PASS_PROMPT& packet);
    void onSCDupExitPrompt(const SC_DUP_EXIT_PROMPT& packet);
    void onSCDupReport(const SC_DUP_REPORT& packet);
    void onSCDupResultAward(const SC_DUP_RESULT_AWARD& packet);
    void onSCDupSweep(const SC_DUP_SWEEP& packet);
    void onSCDupRollList(const SC_DUP_ROLL_LIST& packet);
    void onSCDupRoll(const SC_DUP_ROLL& packet);

    // The tutorial's steps in the dungeon windows.
    /// Closes the experience dungeon's result window.
    void guideExitExpDup();
    void guideEnterStressDup(Callback<> declined = {}) {
        requestEnterDup(DupDefine::StressDupBeginId, 0, 0, std::move(declined));
    }
    /// Presses exit in the boss challenge's result window.
    void guideExitStressDup();
    /// Presses challenge in the open advance page.
    void guideEnterPetDup();
    /// Presses exit in the advance dungeon's result window.
    void guideExitPushDup();

private:
    void onMapChange(const Event::MapChange& change);
    void onArrive(int newMapType);
    void beginRun();
    void onLeave();
    void askAfterLeaving(const DupDefine::DupTypeRow& kind);
    void promptPass(const DupDefine::DupTypeRow& kind);
    void cancelPending();
    void openExitTips(int seconds);
    void onLotteryClosed();
    /// The row of the entered kind; empty, and logged, while none is entered.
    Ptr<const DupDefine::DupTypeRow> enteredKind() const;

    std::optional<TimerId> _hookRestart;
    std::optional<TimerId> _exitTips;
    Callback<> _failCallback;
};
