// The set of functions that the server has opened for the player, and what follows when one more opens.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseModel.h"

struct FunctionOpenRow;

/// The set outlives a lost connection, until the server's next list replaces it. A return to the login screen empties
/// it: the next account has nothing open of the last one's, also while parts of its data come before its own list.
class FuncOpenModel : public BaseModel {
public:
    void initServerOpenList(const std::vector<int>& funcIds);
    void newFuncOpen(int funcId);
    /// What the opening of that function brings (its show, the icon's flight, the HUD's guide) has run its course:
    /// a guide that did not start lets the player go.
    void settleOpening(int funcId);
    bool isFuncOpen(int funcId) const { return _openIds.contains(funcId); }

    Ptr<const FunctionOpenRow> getFuncOpenCfg(int funcId) const;
    /// 0 for a function without a row.
    int getFuncOpenLevel(int funcId) const;

    /// The caption over the player's head holds the middle of the screen for a moment; an unlock show waits for it.
    void onPlayerLevelUp();
    /// A show plays, or waits for its turn.
    bool isShowing() const { return _presented.has_value() || !_waitingShows.empty(); }
    /// The shows that still wait belong to the game that is left.
    void dropWaitingShows();
    void forgetOpenList() { _openIds.clear(); }

    /// The sons of the HUD's merged folder.
    std::vector<int> mergedSonIds;

private:
    void presentUnlock(const FunctionOpenRow& row);
    /// One show at a time, each in its turn, and none over the level-up caption, the combat-power popup, a window
    /// over the HUD or a guide under way.
    void openUnlockShow(int funcId);
    /// Opens the show whose turn it is once the stage is free.
    void showNextWhenFree();
    bool isStageTaken() const;

    std::set<int> _openIds;
    TimerId _levelUpTimer = 0;
    TimerId _waitTimer = 0;
    /// The openings whose shows wait, in turn.
    std::deque<int> _waitingShows;
    /// The show under way until its icon has landed and its guide has started, or could not.
    std::optional<int> _presented;
    TimerId _presentedTimer = 0;
};
