#include "zelgame/newYearActivity/view/FestivalShowcaseTurner.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/base/Numbers.h"
#include "schema/dress.h"
#include "zelgame/changeAppearance/model/AppearanceRow.h"
#include "zelgame/common/FigureShow.h"
#include "zelgame/common/UIModels.h"

namespace {

constexpr float APPEARANCE_SCALE = 0.7F;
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
    stop();
    const Ptr<zel::Widget> area = _area.get();
    if (!area) return;
    std::vector<Ptr<zel::Widget>> holders;
    for (const FestivalShowcaseItem& item : items) {
        const auto holder = zel::Widget::create("Widget");
        holder->setSize(area->getSize());
        holder->setAnchorPoint(0, 0);
        area->addChild(holder);
        holder->setPosition(0, 0);
        makeModel(holder, item);
        _holders.emplace_back(holder.get());
        holders.push_back(holder.get());
    }
    _carousel.reset(holders, 1);
    if (countOf(items) > 1) waitAndTurn();
}

void FestivalShowcaseTurner::stop() {
    _turns = std::make_unique<Owner>();
    for (const auto& holder : _holders) {
        if (const Ptr<zel::Widget> widget = holder.get()) widget->removeFromParent();
    }
    _holders.clear();
}

// An outfit stands as its body; a wing or any other appearance as its figure, smaller.
void FestivalShowcaseTurner::makeModel(Ptr<zel::Widget> holder, const FestivalShowcaseItem& item) {
    if (item.isDress()) {
        constexpr float FEET_ABOVE = 16;
        const engine::Vec2 feet{holder->getWidth() / 2, FEET_ABOVE};
        if (const auto dress = conf(table::dress).find(item.modelId))
            UIModels::addModelInWidget(holder, dress->res_id, feet);
        return;
    }
    if (!item.actModelData) return;
    const engine::Vec2 place = item.actModelData->showOffset;
    const ShownFigure figure = ShownFigure::create(holder, item.actModelData->look, place, place);
    if (const auto node = figure.node()) node->setScale(APPEARANCE_SCALE);
}

void FestivalShowcaseTurner::waitAndTurn() {
    game().timer().delayCallback(WAIT_SECONDS, {*_turns, [this](double) {
                                                    _carousel.turn();
                                                    game().timer().delayCallback(TURN_SECONDS,
                                                                                 {*_turns, [this](double) {
                                                                                      _onShown(_carousel.position());
                                                                                      waitAndTurn();
                                                                                  }});
                                                }});
}
