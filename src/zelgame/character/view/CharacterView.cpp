#include "zelgame/character/view/CharacterView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/NotYetBuilt.h"
#include "texts/character.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/pet/PetEvents.h"

namespace {

namespace CharacterTab = CharacterDefine::ViewIndex;

constexpr int GUIDE_WAITING_STEP = 4;
/// Of the mount guide; it ends the dress guide too.
constexpr int GUIDE_CLOSING_STEP = 5;
constexpr int IDLE_SECONDS_BEFORE_ARROW = 30;

bool isGuideWaitingToClose() {
    using namespace GuideDefine::GUIDE_ID;
    const GuideController& guide = GuideController::get();
    return guide.checkGuideById(MOUNT_GUIDE1, GUIDE_WAITING_STEP) ||
           guide.checkGuideById(DRESS_OPEN_GUIDE, GUIDE_WAITING_STEP);
}

}  // namespace

TabList CharacterView::getTabList() {
    return CharacterDefine::TabView();
}

std::string CharacterView::getViewTitle() {
    return lang(text::CharacterWindowTitle);
}

Ptr<BaseView> CharacterView::openPage(const TabListEntry& tab, const ViewArgs& args) {
    setBgImg(CharacterDefine::USUAL_BACKGROUND);
    if (!Common::IsInList(game().ui().getViewNames(), tab.pageName)) return notYetBuilt(nullptr);
    return FullScreenViewMaster::openPage(tab, args);
}

void CharacterView::onTabClicked(int position) {
    if (position == getSelectPageIndex()) return;
    auto* const page = dynamic_cast<GuardedPage*>(getCurrentUI().get());
    if (page && page->checkChange({whileOpen(), [this, position] { choosePage(position); }})) return;
    choosePage(position);
}

void CharacterView::addAllGlobalEventHandler() {
    using namespace Event;
    FullScreenViewMaster::addAllGlobalEventHandler();
    addGlobalEventHandler<EquipOperateRet, BagDel, BagAdd, PlayerLevelChange>(&CharacterView::refreshEquipRedDoc);
    addGlobalEventHandler<SkillLevelUp, PlayerLevelChange>(&CharacterView::refreshSkillRedDoc);
    addGlobalEventHandler<RefreshSoulRedDoc>(&CharacterView::refreshSoulRedDoc);
    addGlobalEventHandler<RefreshFlyupRedDoc>(&CharacterView::refreshFlyupRedDoc);
    addGlobalEventHandler<RefreshTalentRedDoc>(
        [this] { setTabRedDot(CharacterTab::Talent, CharacterDefine::isPetTalentMunualRedPot()); });
    addGlobalEventHandler<GemRedPtChange>(&CharacterView::refreshGemRedDoc);
    addGlobalEventHandler<RefreshMountRedDoc, UpdateDressRed>([this] { onUpdateRedDot(); });
    addGlobalEventHandler<GuideNextStep>(&CharacterView::checkGuide);
    addGlobalEventHandler<ClickWidget>([this] { _idleSeconds = 0; });
}

void CharacterView::onShow() {
    FullScreenViewMaster::onShow();
    refreshEquipRedDoc();
    refreshSkillRedDoc();
    refreshSoulRedDoc();
    refreshFlyupRedDoc();
}

void CharacterView::deactive() {
    FullScreenViewMaster::deactive();
    stopGuideCheck();
    if (isGuideWaitingToClose())
        GuideController::get().doGuide(nullptr, GuideDefine::GUIDE_ID::MOUNT_GUIDE1, GUIDE_CLOSING_STEP);
}

void CharacterView::refreshEquipRedDoc() {
    setTabRedDot(CharacterTab::Nature, CharacterController::get().isBatterEquip());
    fireGlobalEvent(Event::RoleEquipRedDoc{});
}

void CharacterView::refreshSkillRedDoc() {
    setTabRedDot(CharacterTab::Skill, CharacterController::get().ifSkillCanLevelUp());
    fireGlobalEvent(Event::RoleSkillRedDoc{});
}

void CharacterView::refreshGemRedDoc() {
    setTabRedDot(CharacterTab::Gem, CharacterController::get().isShowGemRed());
}

void CharacterView::refreshSoulRedDoc() {
    setTabRedDot(CharacterTab::SoulRefine, CharacterController::get().isSoulCanLevelUp());
}

void CharacterView::refreshFlyupRedDoc() {
    setTabRedDot(CharacterTab::Flyup, CharacterController::get().isShowFlyupRed());
}

void CharacterView::checkGuide() {
    if (std::exchange(_hasGuideArrow, false)) GuideController::get().removeGuideArrow();
    if (!isGuideWaitingToClose()) return;
    _idleSeconds = 0;
    if (!_guideTimer) _guideTimer = setTimer(1, &CharacterView::showGuide);
}

void CharacterView::showGuide() {
    if (++_idleSeconds < IDLE_SECONDS_BEFORE_ARROW) return;
    stopGuideCheck();
    GuideController::get().doGuide(getCloseButton(), GuideDefine::GUIDE_ID::MOUNT_GUIDE1, GUIDE_CLOSING_STEP, true);
    _hasGuideArrow = true;
}

void CharacterView::stopGuideCheck() {
    if (_guideTimer) killTimer(*_guideTimer);
    _guideTimer.reset();
    _idleSeconds = 0;
}
