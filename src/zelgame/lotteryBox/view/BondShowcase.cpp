#include "zelgame/lotteryBox/view/BondShowcase.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Utility.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"

void BondShowcase::start(const std::vector<int>& cardTids) {
    _pets.clear();
    for (const int card : cardTids) {
        const auto item = ConfigManager::getItemData(card);
        const auto pet =
            item && !item->effect_param.empty() ? conf(table::pet_cfg).find(item->effect_param.front()) : nullptr;
        if (!pet) continue;
        _pets.push_back({.cardTid = card,
                         .model = pet->model.empty() ? 0 : pet->model.front(),
                         .quality = pet->color,
                         .name = pet->name});
    }
    _carousel = std::make_unique<ShowcaseCarousel>(_stages.get(), CarouselTimings{});
    _carousel->reset({_stages.wtModel1.get(), _stages.wtModel2.get()}, 1);
    if (_pets.empty()) return;
    if (_pets.front().model != 0) WidgetEffects::addEffectRo(_stages.wtModel1, _pets.front().model);
    showNameOf(1);
    if (_pets.size() < 2) return;
    if (_pets.at(1).model != 0) WidgetEffects::addEffectRo(_stages.wtModel2, _pets.at(1).model);
    game().timer().delayCallback(START_SECONDS, {_steps, [this] {
                                                     turn();
                                                     game().timer().setTimer(PERIOD_SECONDS,
                                                                             {_steps, [this] { turn(); }});
                                                 }});
}

void BondShowcase::stop() {
    _steps.dropCallbacks();
    for (const auto& stage : {_stages.wtModel1.get(), _stages.wtModel2.get()}) {
        stage->stopAllActions();
        stage->resetAlignment();
        stage->setAlpha(1);
        stage->setScale(1);
    }
}

std::optional<int> BondShowcase::shownCard() const {
    const int shown = _carousel ? _carousel->position() : 1;
    if (shown < 1 || shown > countOf(_pets)) return std::nullopt;
    return nth(_pets, shown).cardTid;
}

void BondShowcase::turn() {
    const int shown = _carousel->turn();
    game().timer().delayCallback(NAME_DELAY, {_steps, [this, shown] { showNameOf(shown); }});
}

void BondShowcase::showNameOf(int stage) {
    if (stage < 1 || stage > countOf(_pets)) return;
    const Pet& pet = nth(_pets, stage);
    _stages.lblPetName->setText(utility::convertCNStrVertical(pet.name));
    const int quality = std::clamp(pet.quality, 0, Quality::MaxTypeNumber);
    QualityLooks::setNameColorByStep(_stages.lblPetName, quality);
    QualityLooks::setStarImgByStep(_stars, quality);
}
