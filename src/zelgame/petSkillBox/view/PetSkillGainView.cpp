/*
 * Shows what a box opening gave, a skill or chips, and holds back the opener's callback until the
 * player confirms. Both windows share SkillGainWindow: active() fills in the reward and calls
 * start(), which keeps the callback, starts the count-down and places the guide arrow. The button,
 * the count-down and the guide's step end in confirm(), which runs the callback and closes the
 * window. The derived class supplies goOn(), the place the go button leads to, and runFlag(), the
 * model's flag behind the checkbox.
 */
#include "zelgame/petSkillBox/view/PetSkillGainView.h"

#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/SkillBoxLooks.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

using namespace SkillBoxLooks;

namespace {

namespace Guide = GuideDefine::GUIDE_ID;
constexpr int COUNTDOWN_SECONDS = 30;
constexpr int CHIP_SHOWN = 10035;
// The guide must stand at this step for the arrow to be put on the confirm button, which then
// counts as GUIDE_CONFIRM_STEP.
constexpr int GUIDE_BEFORE_CONFIRM = 2;
constexpr int GUIDE_CONFIRM_STEP = 3;

}  // namespace

template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::bindAllEvents() {
    this->bindEvent(this->_ui.btnSure, [this] { confirm(); });
    this->bindEvent(this->_ui.btnGo, [this] {
        // Confirming comes first, so the waiting callback runs while the box window is still
        // there. That window is closed next, and only then does the new one open.
        confirm();
        PetSkillBoxController::get().closePetSkillBoxView();
        Self::goOn();
    });
    this->bindEvent(this->_ui.cbNotice, [this] {
        // The flag in the model is flipped and the checkbox redrawn from it, so the widget's own
        // state is not relied on.
        noticeFlag() = !noticeFlag();
        refreshNotice();
    });
}

template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::addAllGlobalEventHandler() {
    this->template addGlobalEventHandler<Event::GuideNextStep>([this] {
        if (GuideController::get().checkGuideById(Guide::PET_SKILL_BOX, GUIDE_CONFIRM_STEP)) confirm();
    });
}

// Returns a reference into the model, not a copy, so a change made here is what the box window
// reads for the next result.
template <class Self, class Layout>
bool& SkillGainWindow<Self, Layout>::noticeFlag() {
    return Self::runFlag();
}

template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::start(Callback<> callBack) {
    _callBack = std::move(callBack);
    refreshNotice();
    _countdown.start(
        COUNTDOWN_SECONDS,
        [this](std::int64_t left) { this->_ui.labTime->setText(lang(text::ConfirmsInSeconds, left)); },
        [this] {
            // The guide's arrow on the confirm button takes the count-down's press as its own step.
            if (!GuideController::get().pressThroughArrow(*this->_ui.btnSure)) confirm();
        });
    checkGuide();
    WidgetEffects::addEffect(this->_ui.wtTitle, TITLE_EFFECT, {.order = UNDER_THE_TITLE});
    WidgetEffects::addEffect(this->_ui.wtSkill, APPEAR_EFFECT, {.once = true, .remove = true});
}

template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::refreshNotice() {
    this->_ui.cbNotice->setSelected(noticeFlag());
}

template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::confirm() {
    // The member is emptied before the call, so a second confirm, for example the count-down after
    // a click, cannot run the callback again.
    auto callBack = std::exchange(_callBack, {});
    callBack();
    this->close();
    checkGuide();
}

template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::checkGuide() {
    if (!GuideController::get().checkGuideById(Guide::PET_SKILL_BOX, GUIDE_BEFORE_CONFIRM)) return;
    GuideController::get().doGuide(this->_ui.btnSure, Guide::PET_SKILL_BOX, GUIDE_CONFIRM_STEP, false, {}, this);
}

// The count-down must stop here, or it could confirm a window already hidden. The title effect is
// removed by hand, whereas the appear effect was added with remove set.
template <class Self, class Layout>
void SkillGainWindow<Self, Layout>::onHide() {
    View<Layout>::onHide();
    _countdown.stop();
    WidgetEffects::removeEffect(this->_ui.wtTitle, TITLE_EFFECT);
}

void PetSkillGainView::active(const RewardRecord& skillData, Callback<> callBack) {
    const auto item = ConfigManager::getItemData(skillData.tid);
    // An unknown item id gives an empty name instead of a null access. The colour below is
    // clamped, so -1 is drawn as 0.
    _ui.wtSkill.labName->setText(item ? item->name : std::string{});
    QualityLooks::setNameColorByStep(_ui.wtSkill.labName, std::clamp(skillData.color, 0, Quality::MaxTypeNumber));
    AwardCells::showOne(_ui.wtSkill.wtItem, {.tid = skillData.tid, .num = skillData.num}, {.notTips = true});
    start(std::move(callBack));
}

void PetSkillGainView::goOn() {
    PetController::get().openSubView(PetConst::ViewTab::Skill);
}

bool& PetSkillGainView::runFlag() {
    return PetSkillBoxController::getModel()._isSkillNotice;
}

// The chip window shows a fixed picture with a count of 1. The amount won is not passed in; the
// callback carries it to the flight.
void PetSkillPartGainView::active(Callback<> callBack) {
    PropItem::createRewardItem(_ui.wtSkill.wtItem, {.tid = CHIP_SHOWN, .num = 1}, {.notTips = true});
    start(std::move(callBack));
}

void PetSkillPartGainView::goOn() {
    ShopController::get().openEnter(ShopDefine::ViewTab::XFChip);
}

bool& PetSkillPartGainView::runFlag() {
    return PetSkillBoxController::getModel()._isNotice;
}

// The template's members are defined in this .cpp, so both windows are instantiated here for other
// units to link against. Another window built on SkillGainWindow needs its own line.
template class SkillGainWindow<PetSkillGainView, layout::PetSkillGainView>;
template class SkillGainWindow<PetSkillPartGainView, layout::PetSkillPartGainView>;
