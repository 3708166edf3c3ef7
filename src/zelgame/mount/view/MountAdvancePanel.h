// The lower right of the mount page: the step material, grow and one-key grow, auto-buy, and the blessing with its
// bar, its expiry and the gains that float up from it.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/mount/view/MountPageState.h"

class MountContent;

namespace zel {
class Widget;
class Label;
}  // namespace zel

class MountAdvancePanel : public Owner {
public:
    explicit MountAdvancePanel(MountContent& page) : _page(page) {}

    void bind();
    /// What every show starts from: one-key grow off, no gain labels, no count-down, auto-buy unticked.
    void reset();
    /// Stops what runs beyond the page: the count-down, the pending attempt, the bar's effect.
    void release();

    void updateMaterialShow();
    void updateMountStepState();
    /// With a gain the bar moves to the new value, a label floats up and the next step is previewed.
    void updateBles(std::optional<int> gain = {});
    /// After any answer, a reconnect and every show.
    void releaseRequest() { _isRequseting = false; }
    void stopOneKey();
    /// The answer to an attempt of the kind shown.
    void onAttemptAnswered();
    /// An answer for the other kind only drops the attempt that waits.
    void dropPendingAttempt() { _pending.dropCallbacks(); }
    void onOneKeyGrowCLick();
    bool isMaterialEnoughNow() const;
    int materialId() const { return _materialID; }

private:
    void onGrowClicked();
    /// Answers whether a request went out.
    bool requsetStep();
    /// Whether the missing material may be bought; a refusal is told, and one-key grow stops.
    bool checkMoneyEnought();
    void offerRecharge();
    void refuseMakeUp(int message);
    void startOneKey();
    void scheduleNextAttempt();
    void onAutoBuyClicked();
    void setAutoBuy(bool isOn);
    void showNotice(const std::string& text, bool centred);
    void startCountdown(std::int64_t seconds);
    void stopCountdown();
    void updateTime();
    void addLuckyEffect(int gain);
    void refreshBarEffect();

    MountContent& _page;
    int _materialID = 0;
    int _materialNum = 0;
    bool _isAutoBuyProp = false;
    bool _isRequseting = false;
    std::int64_t _endTime = 0;
    std::optional<std::uint64_t> _expTimer;
    std::vector<Weak<zel::Widget>> addLuckyLabelList;
    /// Owns the next one-key attempt while it waits.
    Owner _pending;
};
