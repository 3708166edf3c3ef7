// The battle screen: sets itself up for the kind of fight, shows both camps' names and fury, the round and the
// formation skill in use, and lets the player skip to the end or leave. The turn player plays the report on it.
#pragma once

#include <memory>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Turnbattlescene.h"
#include "zelgame/petFight/model/constData/FightSetup.h"
#include "zelgame/petFight/turnPlayer/BattleStage.h"

class TurnPlayer;
struct PetDungeonRow;

class PetFightView : public View<layout::Turnbattlescene>, public BattleStage {
public:
    explicit PetFightView(const ViewContext& context);
    ~PetFightView() override;

    void active(const PetBattleReport& report, const FightSetup& setup);
    void deactive() override;
    /// Plays another report on the open screen; the one it was showing ends.
    void initBattle(const PetBattleReport& report, const FightSetup& setup);
    TurnPlayer& turnPlayer() { return *_turnPlayer; }
    int getCurrentPetIndex() const { return _currentPetIndex; }

    Ptr<zel::Widget> getFightArea() override;
    Ptr<zel::Widget> getTitleTemplate(PetFightConst::CampType camp) override;
    void startEffect() override;
    void setSkipVisible(bool visible) override;
    void updateReportInfo(const BattleAction& action) override;
    void startSubstitute() override;
    void endSubstitute() override {}

private:
    void bindAllEvents() override;
    void onUpdate(double seconds) override;
    void initView(const PetBattleReport& report, const FightSetup& setup);
    void setUpStageFight(const FightSetup& setup, int stagesPerChapter);
    void setTitle(const std::string& title);
    void setUpDungeonStage(int pass);
    void showLevelRewardIcon(int itemTid);
    void onLevelRewardClicked();
    void setUpAwakenStage(int pass);
    void showStagePoints(int pass, int stagesPerChapter);
    void setUpDreamland(const FightSetup::Dreamland& dreamland);
    void showDreamlandPoints();
    void setUpPvp();
    void startFight(const PetBattleReport& report);
    void setFury(bool isAttack, int value);

    std::unique_ptr<TurnPlayer> _turnPlayer;
    FightSetup _setup;
    /// The last stage of the chapter fought, whose reward the screen shows.
    Ptr<const PetDungeonRow> _levelReward{};
    int _currentPetIndex = 1;
    TimerId _benchTimer{};
};
