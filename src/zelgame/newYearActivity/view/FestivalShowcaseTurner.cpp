/*
 * Builds one model per showcase item in stacked holders and lets a carousel slide between them.
 * start() clears the earlier models, builds the new ones and, with more than one, begins a chain
 * of timers: wait, turn, report the arrived position, wait again. The chain hangs on a replaceable
 * owner, so stop() can break it at either step. The first item is never reported on starting, so
 * the caller has to show its details itself.
 */
#include "zelgame/newYearActivity/view/FestivalShowcaseTurner.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"
#include "zelgame/changeAppearance/model/AppearanceRow.h"
#include "zelgame/common/FigureShow.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace {

constexpr float APPEARANCE_SCALE = 0.7F;
/// An outfit's figure is drawn for the tips' larger model area.
constexpr float DRESS_SCALE = 0.55F;
/// The holders are as wide as the slide, so that a whole width is its 200 units.
constexpr CarouselTimings TURNING{.outShare = 1,
                                  .outMove = FestivalShowcaseTurner::TURN_SECONDS,
                                  .outPause = 0,
                                  .outFade = FestivalShowcaseTurner::TURN_SECONDS,
                                  .inShare = 1,
                                  .inMove = FestivalShowcaseTurner::TURN_SECONDS,
                                  .inFade = FestivalShowcaseTurner::TURN_SECONDS,
                                  .inAlpha = 0};

}  // namespace

FestivalShowcaseTurner::FestivalShowcaseTurner(Ptr<zel::Widget> area, std::function<void(int)> onShown)
    : _area(area), _onShown(std::move(onShown)), _carousel(area, TURNING) {}

void FestivalShowcaseTurner::start(const std::vector<FestivalShowcaseItem>& items) {
    // Without this a second start would stack new models on the old ones and run two chains of
    // turns at once.
    stop();
    const Ptr<zel::Widget> area = _area.get();
    // The area is held weakly and may be gone, in which case there is nothing to build in.
    if (!area) return;
    std::vector<Ptr<zel::Widget>> holders;
    for (const FestivalShowcaseItem& item : items) {
        const auto holder = zel::Widget::create("Widget");
        // The slide's distances are shares of the holder's width, so each holder takes the whole
        // size of the area.
        holder->setSize(area->getSize());
        holder->setAnchorPoint(0, 0);
        area->addChild(holder);
        holder->setPosition(0, 0);
        makeModel(holder, item);
        // The area owns the holder once it is added as a child; this list only remembers which
        // children to remove later.
        _holders.emplace_back(holder.get());
        holders.push_back(holder.get());
    }
    _carousel.reset(holders, 1);
    // A single item has nothing to turn to, so no timer is set and its model simply stays.
    if (countOf(items) > 1) waitAndTurn();
}

void FestivalShowcaseTurner::stop() {
    // The pending timers are tied to the old owner and end with it. This comes before the holders
    // are removed, so that no turn runs on a cleared showcase.
    _turns = std::make_unique<Owner>();
    for (const auto& holder : _holders) {
        // A holder may already have gone together with the area, so each is checked before it is
        // removed.
        if (const Ptr<zel::Widget> widget = holder.get()) widget->removeFromParent();
    }
    _holders.clear();
}

// An outfit is a figure wearing it; a wing its mirrored wings; any other appearance its looping effect.
void FestivalShowcaseTurner::makeModel(Ptr<zel::Widget> holder, const FestivalShowcaseItem& item) {
    if (item.isDress()) {
        WidgetFigure figure = UIUtil::createPlayerFigure(holder);
        figure.updateFigure(item.modelId);
        if (const Ptr<zel::Widget> shown = figure.widget.get()) shown->setScale(DRESS_SCALE);
        return;
    }
    const AppearanceRow* row = item.actModelData;
    // An appearance without its row leaves an empty holder, which still takes its turn, so
    // positions keep matching the items.
    if (!row) return;
    const Ptr<zel::Widget> shown =
        item.subType == MountDefine::MOUNT_TYPE::TYPE_XY
            ? WidgetEffects::addWingEffect(holder, row->look.showId, row->look.middleId, row->showOffset,
                                           row->look.middleOffset)
            : Ptr<zel::Widget>(WidgetEffects::addEffectRo(holder, row->res_id, {.offset = row->showOffset}));
    if (shown) shown->setScale(APPEARANCE_SCALE);
}

void FestivalShowcaseTurner::waitAndTurn() {
    // The cycle takes 4 seconds with these constants: 3 of waiting and 1 of sliding. The next wait
    // is set only after the slide is over, so two turns never overlap.
    game().timer().delayCallback(WAIT_SECONDS, {*_turns, [this](double) {
                                                    _carousel.turn();
                                                    game().timer().delayCallback(TURN_SECONDS,
                                                                                 {*_turns, [this](double) {
                                                                                      // The position is reported after the slide, so the
                                                                                      // page's texts change when the new model has arrived
                                                                                      // and not while it is coming in.
                                                                                      _onShown(_carousel.position());
                                                                                      waitAndTurn();
                                                                                  }});
                                                }});
}
