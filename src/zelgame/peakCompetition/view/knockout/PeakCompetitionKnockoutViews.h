// The knockout's fight: the panel of the two fighters and their pets with shadowed HP bars and the fight clock, the
// knock-out animation, and the won or lost result that leaves the knockout.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionSingleCombatBattleView.h"
#include "layout/PeakCompetitionSingleCombatFailView.h"
#include "layout/PeakCompetitionSingleCombatKoView.h"
#include "layout/PeakCompetitionSingleCombatSuccessView.h"
#include "zelgame/common/CountedCountdown.h"

namespace zel {
class ProgressBar;
class Picturebox;
class Label;
}  // namespace zel

namespace Event {
struct UpdatePeakCompetitionSingleCombatPlayerHp;
struct UpdatePeakCompetitionSingleCombatPetHp;
struct UpdatePeakCompetitionSingleCombatPetJoinState;
}  // namespace Event

/// One fighter's or pet's part of the fight panel.
struct KnockoutPanel {
    Ptr<zel::Widget> root;
    Ptr<zel::Picturebox> head;
    Ptr<zel::Label> name;
    Ptr<zel::Label> level;
    Ptr<zel::Label> fight;
    Ptr<zel::ProgressBar> hp;
    Ptr<zel::ProgressBar> shadow;
    Ptr<zel::Widget> buff;
    /// Pets only.
    Ptr<zel::Label> death;
};

namespace KnockoutBars {

/// HP as a share of the most, at most 100; an empty bar for a most of 0.
double percentOf(std::int64_t hp, std::int64_t maxHp);

}  // namespace KnockoutBars

class PeakCompetitionSingleCombatBattleView : public View<layout::PeakCompetitionSingleCombatBattleView> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void addAllGlobalEventHandler() override;
    void fillPlayers();
    void fillPets();
    void showBars(KnockoutPanel& panel, std::map<std::string, double>& shown, const std::string& id, std::int64_t hp,
                  std::int64_t maxHp, bool animates);
    void onPlayerHp(const Event::UpdatePeakCompetitionSingleCombatPlayerHp& event);
    void onPetHp(const Event::UpdatePeakCompetitionSingleCombatPetHp& event);
    void onPetJoin(const Event::UpdatePeakCompetitionSingleCombatPetJoinState& event);
    void startClock();
    void showClock(std::int64_t secondsLeft);

    KnockoutPanel _players[2];
    KnockoutPanel _pets[2];
    std::map<std::string, int> _playerPanelOf;
    std::map<std::string, int> _petPanelOf;
    std::map<std::string, double> _playerShown;
    std::map<std::string, double> _petShown;
    CountedCountdown _clock{*this};
};

class PeakCompetitionSingleCombatKoView : public View<layout::PeakCompetitionSingleCombatKoView> {
public:
    using View::View;

    void active(std::function<void()> callBack = {});
    void deactive() override;

private:
    std::function<void()> _callBack;
    Owner _pendingDelay;
};

/// The won and the lost result share their countdown and their way out.
template <class Layout>
class PeakKnockoutResult : public View<Layout> {
public:
    using View<Layout>::View;

protected:
    void onCreate() override;
    void bindAllEvents() override;
    void deactive() override;
    /// `awardRow` 0 shows no award.
    void show(int state, int awardRow, int effectId);

private:
    void showPanelUnderEffect(int effectId);
    void confirm();

    CountedCountdown _countdown{*this};
};

class PeakCompetitionSingleCombatSuccessView
    : public PeakKnockoutResult<layout::PeakCompetitionSingleCombatSuccessView> {
public:
    using PeakKnockoutResult::PeakKnockoutResult;

    void active();
};

class PeakCompetitionSingleCombatFailView : public PeakKnockoutResult<layout::PeakCompetitionSingleCombatFailView> {
public:
    using PeakKnockoutResult::PeakKnockoutResult;

    void active();
};
