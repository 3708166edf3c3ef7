// The controller of the tower competition: its entry, requests and reports, the windows it opens, the tower map's
// hook and the exit confirmation. Its protocol also carries the quiz, whose requests it sends and whose replies it
// hands, field by field, to the quiz's model.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"

class TowerPVPModel;
struct SC_PVPPT_PERSON_INFO;
struct SC_PVPPT_SCORE;
struct SC_PVPPT_TOP_INFO;
struct SC_PVPPT_UPDATE_CUR_BOX_INFO;
struct SC_PVPPT_BOX_POS;
struct SC_PVPPT_RESULT;
struct SC_PVPPT_LOG;
struct SC_PVPPT_ERRCODE;
struct SC_ANSWER_INFO;
struct SC_ANSWER_TOPIC;
struct SC_ANSWER_WAIT;
struct SC_ANSWER_QUESTION;
struct SC_ANSWER_RANK;
struct SC_ANSWER_SETTLE;
struct SC_ANSWER_MAPINDEX;
struct SC_ANSWER_RIGHT_COUNT;
struct SC_ANSWER_SHOW;
namespace Event {
struct MapChange;
struct UpdateActivityNotice;
}  // namespace Event

class TowerPVPController : public Controller<TowerPVPController, TowerPVPModel> {
public:
    void openEnter() override { openEnter(std::nullopt); }
    /// The entry window, once the function is open; `lookType` points its arrow at an award of that ranking kind.
    bool openEnter(std::optional<int> lookType);
    void openRankUI();
    void openLvAwardListUI();
    void openResultUI(const SC_PVPPT_RESULT& result);
    void openNewFloorTip();
    /// Only while the tip is not open.
    void openBoxRefreshTip(int seconds);
    /// Auto-battle by the map's kind.
    void startPVP();
    /// The current floor has changed.
    void lvChange();
    void exitPVP();
    /// Asks first, in words that depend on whether the player holds the box.
    void sendExit();
    void doExit() { sendExit(); }
    /// The tower's panel goes, and the next account starts from nothing.
    void backLogin() override;

    void sendEnter();
    void sendTopInfo();
    void sendLog();

    void onSCPvpptPersonInfo(const SC_PVPPT_PERSON_INFO& packet);
    void onSCPvpptScore(const SC_PVPPT_SCORE& packet);
    void onSCPvpptTopInfo(const SC_PVPPT_TOP_INFO& packet);
    void onSCPvpptUpdateCurBoxInfo(const SC_PVPPT_UPDATE_CUR_BOX_INFO& packet);
    void onSCPvpptBoxPos(const SC_PVPPT_BOX_POS& packet);
    void onSCPvpptResult(const SC_PVPPT_RESULT& packet);
    void onSCPvpptLog(const SC_PVPPT_LOG& packet);
    void onSCPvpptErrcode(const SC_PVPPT_ERRCODE& packet);

    // The quiz's requests.
    /// Joins the quiz once the team lets the player change maps.
    void sendAnswerInfo();
    /// Where the player stands: 0 in no answer area, 1 area A, 2 area B.
    void sendAnswerQuestion(int choice);
    void sendAnswerRank();
    void sendAnswerExit();
    void sendAnswerGetAward();

    void onSCAnswerInfo(const SC_ANSWER_INFO& packet);
    void onSCAnswerTopic(const SC_ANSWER_TOPIC& packet);
    void onSCAnswerWait(const SC_ANSWER_WAIT& packet);
    void onSCAnswerQuestion(const SC_ANSWER_QUESTION& packet);
    void onSCAnswerRank(const SC_ANSWER_RANK& packet);
    void onSCAnswerSettle(const SC_ANSWER_SETTLE& packet);
    void onSCAnswerMapindex(const SC_ANSWER_MAPINDEX& packet);
    void onSCAnswerRightCount(const SC_ANSWER_RIGHT_COUNT& packet);
    void onSCAnswerShow(const SC_ANSWER_SHOW& packet);

private:
    void addAllGlobalEventHandler() override;
    void onMapChange(const Event::MapChange& change);
    void onActivityNotice(const Event::UpdateActivityNotice& notice);
};
