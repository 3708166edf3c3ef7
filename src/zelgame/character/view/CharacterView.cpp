/*
 * Connects the character window to the events that can change a tab's red dot. A handler asks the
 * controller afresh and sets the dot of its own tab, so events need not carry any state and may
 * arrive in any order or repeatedly. Four of the dots are also recomputed whenever the window is
 * shown. The overrides that extend the base window call it first or last as their order requires.
 */
#include "zelgame/character/view/CharacterView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/utils/Lang.h"
#include "texts/character.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/pet/PetEvents.h"

namespace {

namespace CharacterTab = CharacterDefine::ViewIndex;

}  // namespace

TabList CharacterView::getTabList() {
    return CharacterDefine::TabView();
}

std::string CharacterView::getViewTitle() {
    return lang(text::CharacterWindowTitle);
}

Ptr<BaseView> CharacterView::openPage(const TabListEntry& tab, const ViewArgs& args) {
    // The usual background is restored before the page opens. Done afterwards, it would cover the
    // background of a page that sets its own.
    setBgImg(CharacterDefine::USUAL_BACKGROUND);
    return FullScreenViewMaster::openPage(tab, args);
}

void CharacterView::addAllGlobalEventHandler() {
    using namespace Event;
    FullScreenViewMaster::addAllGlobalEventHandler();
    // A change of the player's level is listed here and for the skills, since it can affect both
    // dots; each registration calls its own handler.
    addGlobalEventHandler<EquipOperateRet, BagDel, BagAdd, PlayerLevelChange>(&CharacterView::refreshEquipRedDoc);
    addGlobalEventHandler<SkillLevelUp, PlayerLevelChange>(&CharacterView::refreshSkillRedDoc);
    addGlobalEventHandler<RefreshSoulRedDoc>(&CharacterView::refreshSoulRedDoc);
    addGlobalEventHandler<RefreshFlyupRedDoc>(&CharacterView::refreshFlyupRedDoc);
    // The test runs inside the lambda, so the dot reflects the state at the time of the event and
    // not at registration.
    addGlobalEventHandler<RefreshTalentRedDoc>(
        [this] { setTabRedDot(CharacterTab::Talent, CharacterDefine::isPetTalentMunualRedPot()); });
    addGlobalEventHandler<GemRedPtChange>(&CharacterView::refreshGemRedDoc);
    // These two events have no handler for a single tab and go through the inherited
    // `onUpdateRedDot` instead.
    addGlobalEventHandler<RefreshMountRedDoc, UpdateDressRed>([this] { onUpdateRedDot(); });
}

void CharacterView::onShow() {
    FullScreenViewMaster::onShow();
    // Runs after the base class has shown the window, and also sends the two global events below,
    // so opening the window updates their listeners too.
    refreshEquipRedDoc();
    refreshSkillRedDoc();
    refreshSoulRedDoc();
    refreshFlyupRedDoc();
}

void CharacterView::onCreate() {
    FullScreenViewMaster::onCreate();
    using namespace GuideDefine::GUIDE_ID;
    // The mount guide's closing step ends the dress guide too.
    closeGuideWhenIdle(*this, getCloseButton(), {MOUNT_GUIDE1, 5}, {{MOUNT_GUIDE1, 4}, {DRESS_OPEN_GUIDE, 4}});
}

void CharacterView::refreshEquipRedDoc() {
    setTabRedDot(CharacterTab::Nature, CharacterController::get().isBatterEquip());
    // Sent on every refresh, even when the dot stays as it was. A listener must not answer with
    // one of the events that lead here, or the two would call each other without end.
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
    // The tab index must match the test: both appear again in `TabView`, which supplies the same
    // pair for the tab list.
    setTabRedDot(CharacterTab::SoulRefine, CharacterController::get().isSoulCanLevelUp());
}

void CharacterView::refreshFlyupRedDoc() {
    setTabRedDot(CharacterTab::Flyup, CharacterController::get().isShowFlyupRed());
}
