// Replays turn-based pet battles that the server has computed, on a screen of their own.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "zelgame/petFight/model/constData/FightSetup.h"

class PetFightModel;
namespace Event {
struct UIOpen;
struct UIClose;
}  // namespace Event

class PetFightController : public Controller<PetFightController, PetFightModel> {
public:
    /// Shows the report on the battle screen, which an open screen starts anew. A report without actions shows
    /// nothing and ends at once, before this returns.
    void playPetBattle(const PetBattleReport& report, const FightSetup& setup);
    /// For a caller that shows its own result: `then` runs once this replay has ended, at once for a report without
    /// actions. A return to the login screen drops it.
    void playPetBattleThen(const PetBattleReport& report, const FightSetup& setup, Callback<> then);
    using BaseController::openEnter;
    void openEnter(const PetBattleReport& report, const FightSetup& setup);
    void closeFightView();
    /// Only over a battle screen that shows.
    void openReportEndView(const std::string& text);
    void closeReportEndView();
    /// The health in which the report leaves every fighter that started it.
    std::map<int, std::int64_t> getBattleResult() const;
    bool isWaitingForReplay() const { return !_afterReplay.empty(); }

    void backLogin() override;

private:
    void addAllGlobalEventHandler() override;
    void onUIOpen(const Event::UIOpen& event);
    void onUIClose(const Event::UIClose& event);
    void onReplayEnd();

    std::vector<Callback<>> _afterReplay;
};
