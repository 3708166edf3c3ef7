// The star pulse tab of the pet window: the account's stars round the centre star in their five states, the total
// power and the materials held; the stars come in and go out, and meteors and rotating stars cross the page.
#pragma once

#include <array>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/ForceOfStars.h"
#include "zelgame/pet/view/star/StarAmbientCycle.h"
#include "zelgame/pet/view/star/StarPulseMotion.h"

class PetStarVo;
struct BagRefreshInfo;

namespace Event {
struct PetStarLvUp;
struct PetStarUnLock;
}  // namespace Event

class PetStarView : public View<layout::ForceOfStars> {
public:
    static constexpr int STAR_NODES = 8;

    explicit PetStarView(const ViewContext& context);

    void active(int petIndex = 0, const ViewArg& extra = {});
    void deactive() override;
    /// The level-up view has closed: the stars come back without their effects being added again.
    void reEnter();

    std::optional<int> getUpgradeRedDotStar() const {
        return _redDocIndex ? std::optional(_redDocIndex) : std::nullopt;
    }
    const StarPulseMotion& motion() const { return _motion; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;

    const layout::StarNode& node(int starId) const;
    int starCount() const;
    PetStarVo& data() const;
    void refreshView();
    void updateStarState(int starId);
    void showUnlocked(int starId, const layout::StarNode& node, int level);
    void updateByLvChange(int starId);
    void checkRedDocChange();
    void updateItemInfo();
    void updateTotalPower();
    void addStarEffect(int starId);
    void onClickStar(int starId);
    void blink(int starId);

    void nextAmbient();
    void playMeteor(int index);
    void playRotatingStar(int index);
    void hideRotatingStars();
    /// One cycle runs per activation.
    void stopAmbient();

    void onUnlocked(const Event::PetStarUnLock& event);
    void onLevelUp(const Event::PetStarLvUp& event);
    void onBagRefresh(const BagRefreshInfo& change);

    std::array<layout::StarNode, STAR_NODES> _nodes;
    StarPulseMotion _motion;
    StarAmbientCycle _ambient;
    int _redDocIndex = 0;
    bool _showUpgrade = false;
    int _clickStarId = 0;
};
