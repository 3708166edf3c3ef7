// The star pulse tab of the pet window: the account's stars round the centre star in their five states, the total
// power and the materials held; the stars come in and go out, and meteors and rotating stars cross the page.
#pragma once

#include <array>
#include <optional>
#include <vector>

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
    void initDerivedPos();
    void enterEffect();
    void outEffect();
    void refreshStarPos();
    void refreshView();
    void updateStarState(int starId);
    /// The pulsing highlight of a star that can be unlocked now.
    void shwoOpenEffect(const layout::StarNode& star);
    void showUnlocked(int starId, const layout::StarNode& node, int level);
    void updateByLvChange(int starId);
    void checkRedDocChange();
    void updateItemInfo();
    /// Rewrites the held counts of the cost panel.
    void updateItemNum();
    void updateTotalPowr();
    void addStarEffect(int starId);
    void onClickStar(int starId);
    void blink(int starId);
    void onShowAttr();
    void onHelp();
    void onShowItemTips();

    void effectRandom();
    void initMeteorEffect(int index);
    /// Without an index it only hides the three rotating stars.
    void initStarRotateEffect(std::optional<int> index = {});
    /// One cycle runs per activation.
    void stopAmbient();

    void onUnlocked(const Event::PetStarUnLock& event);
    void onLevelUp(const Event::PetStarLvUp& event);
    void onBagRefresh(const BagRefreshInfo& change);

    std::array<layout::StarNode, STAR_NODES> _nodes;
    /// By star id from 1: where each star's node and its clickable part stand at home.
    std::vector<engine::Vec2> _derivedPosList;
    std::vector<engine::Vec2> _starDerivedPos;
    StarPulseMotion _motion;
    StarAmbientCycle _ambient;
    int _redDocIndex = 0;
    bool _showUpgrade = false;
    int _clickStarId = 0;
};
