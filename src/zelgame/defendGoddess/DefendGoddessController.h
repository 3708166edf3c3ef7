// The controller of the goddess defence event: its requests and the server's panel, trace, cooldowns, monsters and
// result; the prompts to join a running fight, the red dot, and the phase in the event map, where it keeps
// auto-battle walking to the monsters that are left.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

class DefendGoddessModel;
class MainPlayerSo;
struct SC_PANEL_INFO;
struct SC_FETCH_STAGE_AWARD;
struct SC_TRACE_PANEL;
struct SC_CALC_PANEL;
struct SC_RECEIVE_CONVENE;
struct SC_SKILL_CD;
struct SC_HEARSAY_MONSTER;
struct SC_EXPLODE_NOTICE;
struct SC_ADD_MONS;
struct SC_MOVE_MONS;
struct SC_REMOVE_MONS;
struct SC_MON_APPEAR_POS;
struct SC_GUARD_COLLECT;
namespace Event {
struct MapChange;
}  // namespace Event

class DefendGoddessController : public Controller<DefendGoddessController, DefendGoddessModel> {
public:
    /// Daily hours of the event, by the device's clock.
    static constexpr int FirstHour = 18;
    static constexpr int LastHour = 23;

    DefendGoddessController();

    void gameStartCallback() override;
    void backLogin() override;
    /// Asks for the panel, whose reply opens the main window; a closed cycle says so.
    void openEnter() override;

    void requestPanelInfo();
    /// One claim of a stage's box at a time, until the server has answered it.
    void rquestFetchAward(int stage);
    void requestSCConveneMember();
    void requestStart();
    /// Only from an ordinary field map, not while escorting, and past the team's map-change gate.
    void requestApplyEnter();
    /// `slot` is 1 to 3.
    void requestUseSkill(int slot);
    void requestExit();
    void setExitBySelf(bool isSelf) { _isExitBySelf = isSelf; }

    bool checkRedDoc() const;
    bool getAwardStage(int stage) const;
    bool checkInActivityTime() const;
    /// The keep-fighting step: with auto-battle on and no monster in sight, walk to one that is left.
    void checkMonster(bool force = false);
    void defendStartNotice();

    void onSCPanelInfo(const SC_PANEL_INFO& packet);
    void onSCFetchStageAward(const SC_FETCH_STAGE_AWARD& packet);
    void onSCTracePanel(const SC_TRACE_PANEL& packet);
    void onSCCalcPanel(const SC_CALC_PANEL& packet);
    void onSCReceiveConvene(const SC_RECEIVE_CONVENE& packet);
    void onSCSkillCd(const SC_SKILL_CD& packet);
    void onSCHearsayMonster(const SC_HEARSAY_MONSTER& packet);
    void onSCExplodeNotice(const SC_EXPLODE_NOTICE& packet);
    void onSCAddMons(const SC_ADD_MONS& packet);
    void onSCMoveMons(const SC_MOVE_MONS& packet);
    void onSCRemoveMons(const SC_REMOVE_MONS& packet);
    void onSCMonAppearPos(const SC_MON_APPEAR_POS& packet);
    void onSCGuardCollect(const SC_GUARD_COLLECT& packet);

private:
    void openMainView();
    void openSuccessView();
    void openWarningView(int number, int milliseconds, int noticeType);
    /// The notices, the count-down and the rules' tip.
    void closeEventMapWindows();

    void addAllGlobalEventHandler() override;
    void onMapChange(const Event::MapChange& change);
    void enterEventMap();
    void leaveEventMap();
    void confirmJoin(int textId);
    void pointOutTheWayOut();
    void stopKeepFighting();

    bool _isPanelRequested = false;
    bool _isOpenOnReply = false;
    bool _isExitBySelf = false;
    /// A fight ran while the player stood in the event map; its end there leads him out.
    bool _hasSeenFightHere = false;
    TimerId _keepFighting = 0;
    Weak<MainPlayerSo> _player;
    RequestLatches _stageClaims;
};
