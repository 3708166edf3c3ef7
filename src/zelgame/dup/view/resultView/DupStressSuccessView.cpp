/*
 * Shows a won boss challenge and lets the player leave or fight it again. A result enters through
 * active, which stores the dungeon id and star count, and refresh then starts the closing
 * countdown, fills the awards and animates the star bar. The bar's value changes come back through
 * onStarsChanged, which plays one effect per star reached. Those effects are held by weak handles,
 * and clearStarEffects ends whichever still play when a new result arrives or the window closes.
 */
#include "zelgame/dup/view/resultView/DupStressSuccessView.h"

#include <algorithm>
#include <cmath>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The kind of award group that a companion's assistance paid.
constexpr int PET_ASSIST_KIND = 3;
constexpr int STAR_EFFECT = 70118;
constexpr float STAR_PITCH = 50;
constexpr float STAR_EFFECT_HEIGHT = 40;
constexpr double WIN_SOUND_DELAY = 0.5;
constexpr std::string_view WIN_SOUND = "ui_fbsl";
constexpr int MOST_STARS = 5;

// May be null. The window then shows no awards and no challenges left, and the fight button is
// disabled.
Ptr<DupStressVo> stress() {
    return DupMainController::getModel().getDupVoAs<DupStressVo>(DupDefine::StressType);
}

}  // namespace

void DupStressSuccessView::onCreate() {
    _ui.panel.lblTips->setVisible(false);
    followGuide(*this, _ui.panel.btnClose, {GuideDefine::GUIDE_ID::PRIVATE_BOSS_GUIDE, 2});
}

void DupStressSuccessView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, [this] { onBtnExitClicked(); });
    bindEvent(_ui.panel.btnFight, &DupStressSuccessView::onFight);
    // A disabled button does not send its normal click, so the reason for the refusal is tied to
    // the separate disabled click.
    bindEvent(_ui.panel.btnFight, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::StressNoChallengeToFight)); });
    auto& bar = _ui.panel.wt2.spbStar;
    bindEvent(bar, [this] {
        TipController::get().showHelp(lang(text::StressStarsHelp), _ui.panel.wt2.spbStar->getScreenCenter());
    });
    bindEvent(bar, zel::ValueChanged, &DupStressSuccessView::onStarsChanged);
}

void DupStressSuccessView::active(const DupResultData& data) {
    _dupId = data.dupId;
    // The star count arrives in passTime and is held between 0 and 5: a value of 7 becomes 5 and a
    // negative one 0.
    _stars = std::clamp(data.passTime, 0, MOST_STARS);
    // Comes before refresh, which starts the bar again and so creates new effects under the same
    // star numbers.
    clearStarEffects();
    _ui.panel.btnClose->setVisible(true);
    refresh();
    // Bound to the open window: if it closes within the half second, the sound is not played.
    game().timer().delayCallback(WIN_SOUND_DELAY,
                                 {whileOpen(), [] { Audio::get().playEffect(std::string(WIN_SOUND)); }});
}

void DupStressSuccessView::deactive() {
    _countdown.stop();
    clearStarEffects();
}

void DupStressSuccessView::refresh() {
    // Running out just closes the window, like the close button.
    _countdown.start(
        DupDefine::ResultViewTime,
        [this](std::int64_t left) { _ui.panel.closeNotice->setText(lang(text::SecondsLeftHint, left)); },
        [this] { close(); });
    showAwards();
    const auto record = stress();
    const int left = record ? record->getRemainTimes() : 0;
    _ui.panel.remainTime->setText(left > 0 ? lang(text::ExpChallengesLeft, left) : lang(text::ExpNoChallengesLeft, 0));
    // Reset before the bar jumps to 0. A change event from that jump then finds star 0 equal to
    // _lastStar and is ignored, while the first star of the new run still counts as new.
    _lastStar = 0;
    auto& bar = *_ui.panel.wt2.spbStar;
    bar.jumpToValue(0);
    // The duration grows with the stars, so each takes the same time: 3 stars run for 0.9, 5 for
    // 1.5.
    bar.animateTo(_stars, static_cast<double>(_stars) * 0.3);
    // Disabling and greying are separate settings, so both follow the same count.
    _ui.panel.btnFight->setEnabled(left > 0);
    _ui.panel.btnFight->setGrayEnabled(left <= 0);
}

void DupStressSuccessView::showAwards() {
    const auto record = stress();
    // A named empty list gives the reference something that lives to the end of the method when
    // there is no record.
    const std::vector<DupAwardEntry> none;
    const std::vector<DupAwardEntry>& awards = record ? record->getResultAwardData() : none;
    // An assist award switches the layout: its own panel replaces the ordinary row, pictures and
    // title, which are hidden together.
    const auto assist = std::ranges::find(awards, PET_ASSIST_KIND, &DupAwardEntry::awardType);
    const bool hasAssist = assist != awards.end();
    auto& wt2 = _ui.panel.wt2;
    wt2.wtPetAssist->setVisible(hasAssist);
    for (const Ptr<zel::Widget> part :
         std::initializer_list<Ptr<zel::Widget>>{wt2.awardNode, wt2.img3, wt2.img4, wt2.title}) {
        part->setVisible(!hasAssist);
    }
    std::vector<RewardRecord> all;
    // The assist reward stays in this list, so it appears in the row as well as in the icon slot.
    for (const DupAwardEntry& award : awards) all.push_back(award.reward);
    if (hasAssist) {
        // The slot is emptied first, or a second showing would lay a new item over the old one.
        wt2.wtPetAssist.imgIcon->destroyAllChildren();
        PropItem::createRewardItem(wt2.wtPetAssist.imgIcon, assist->reward);
        AwardCells::showNamedRow(wt2.wtPetAssist.pgAwardList, all);
    } else {
        AwardCells::showNamedRow(wt2.awardNode, all);
    }
}

void DupStressSuccessView::onStarsChanged() {
    auto& bar = *_ui.panel.wt2.spbStar;
    // Rounding up makes the effect start as a star begins to fill: a value of 0.1 gives star 1,
    // and 1.05 gives star 2.
    const int star = static_cast<int>(std::ceil(bar.getValue()));
    // The bar reports many values within one star. Remembering the last star keeps its effect from
    // starting again at each of them.
    if (star == _lastStar) return;
    _lastStar = star;
    if (star < 1 || star > _stars) return;
    // Stars stand 50 apart, the first half a bar height from the left. Star 3 is therefore at 2 *
    // 50 = 100 plus that half height. The next line turns this corner-based place into the offset
    // from the bar's centre that the effect takes.
    const engine::Vec2 place(static_cast<float>(star - 1) * STAR_PITCH + bar.getHeight() / 2, STAR_EFFECT_HEIGHT);
    const engine::Vec2 fromCentre(place.x - bar.getWidth() / 2, place.y - bar.getHeight() / 2);
    _starEffects[star] = WidgetEffects::addEffect(_ui.panel.wt2.spbStar, STAR_EFFECT,
                                                  {.offset = fromCentre, .once = true, .remove = true})
                             .get();
}

void DupStressSuccessView::clearStarEffects() {
    for (auto& [star, effect] : _starEffects) {
        // An effect removes itself after playing once, so the handle may be empty by now.
        if (const auto playing = effect.get()) playing->destroy();
    }
    _starEffects.clear();
}

void DupStressSuccessView::onBtnExitClicked(bool /*isGuide*/) {
    close();
}

void DupStressSuccessView::onFight() {
    // Uses the id kept by active, so the same challenge is entered again.
    DupMainController::get().requestEnterDup(_dupId);
    close();
}
