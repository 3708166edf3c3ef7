// The competition's short overlays: the knockout's start digits, the titled countdown of the battle royale's start
// and of the free-for-all, and the notices of eliminated players.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/DupBegainCutDown.h"
#include "layout/PeakCompetitionDeathNotice.h"
#include "layout/PeakCompetitionSingleCombatBeginView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/peakCompetition/view/notice/PeakCountdownRecord.h"

namespace Event {
struct UpdatePeakCompetitionEliminationView;
}

// Shows each count as a picture that shrinks into place.
class PeakCompetitionBeginCountDownView : public View<layout::PeakCompetitionSingleCombatBeginView> {
public:
    using View::View;

    // An empty record means the default count and no callback.
    void active(const PeakCountdownRecord& record = {});
    void deactive() override;

private:
    void showDigit(std::int64_t count);
    void end();

    CountedCountdown _countdown{*this};
    // Held from active() until the count ends; end() empties it before calling it.
    std::function<void()> _callBack;
};

// Shows the count as text, under a title picture when the record names one, and checks at each
// update that it stays uncovered.
class PeakCompetitionForeshowView : public View<layout::DupBegainCutDown> {
public:
    using View::View;

    void active(const PeakCountdownRecord& record = {});
    void deactive() override;

private:
    void onCreate() override;
    void onUpdate(double seconds) override;
    void end();

    std::function<void()> _callBack;
    CountedCountdown _countdown{*this};
};

// Can show several notices at once, each with its own life of a few seconds.
class PeakCompetitionEliminationView : public View<layout::PeakCompetitionDeathNotice> {
public:
    using View::View;

    // Adds one notice on opening, whatever the arguments are.
    void active(const std::string& playerName = {}, int survivorCount = 0);
    void deactive() override;
    /// The notices that show now.
    std::size_t noticeCount() const { return _notices.size(); }

private:
    void onCreate() override;
    void addAllGlobalEventHandler() override;
    void addNotice(const std::string& playerName, int survivorCount);

    // Weak, as the root widget owns the clones. An entry goes when its notice has faded, or with
    // all the others in deactive().
    std::vector<Weak<zel::Widget>> _notices;
};
