// The windows that end a pet dungeon fight. The win window shows the awards of one stage or of what the runs banked,
// the pets' experience and the next big award; the defeat window, which the pet boss shares, offers the ways to grow
// stronger and another look at the fight. Their buttons close the battle screen beneath.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BattleDefeat.h"
#include "layout/BattleSuccess.h"
#include "protocol/ProtocolType.h"

class PetDungeonGetAwardView : public View<layout::BattleSuccess> {
public:
    using View::View;

    /// `state` is a PetDungeonConst::Status: one won fight, or the collection of a run's awards.
    void active(int state, const std::vector<RewardRecord>& awards, int stage);
    void deactive() override;

private:
    /// What the model area shows: an item's figure, or the pet that a card holds.
    enum ModelKind { ItemFigure = 1, PetFigure = 2 };

    void bindAllEvents() override;
    void showPets();
    void showAwards();
    void onAwardAdd(const zel::ItemEvent& event);
    void showStage();
    void showNextAward();
    void showBestBanked();
    void showModel(int stage);
    void clearModel();
    void onModelClicked();
    void startLevelCountUp();
    void countLevels();
    void leave();

    int _state = 0;
    std::vector<RewardRecord> _awards;
    int _stage = 1;
    std::int64_t _gained = 0;
    /// The showcase that the model area shows, and how.
    int _modelItem = 0;
    int _modelEffect = 0;
    ModelKind _modelKind = ItemFigure;
    int _ticks = 0;
    int _ticksPerLevel = 1;
    int _levelsShown = 0;
    TimerId _countTimer{};
};

class PetDungeonDefeatView : public View<layout::BattleDefeat> {
public:
    using View::View;

    /// A PetConst::FormationType: the pet dungeon's or the pet boss's.
    void active(int formationType);

private:
    void bindAllEvents() override;
    void leave();

    int _formationType = 0;
};
