/*
 * Frames the pet manual: it gives the base view its tabs and hands a change of chapter to the page
 * inside. The change arrives in onRefreshCallback, waits a short time and then calls changeTab on
 * the PetManualView that is open by then. Red dots are not computed here; several game events are
 * passed on as one request to update them.
 */
#include "zelgame/pet/view/manual/PetManualMasterView.h"

#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/task/TaskEvents.h"

namespace {

/// The page is told of a change of chapter this much later.
constexpr double CHANGE_TAB_DELAY = 0.2;

}  // namespace

PetManualMasterView::PetManualMasterView(const ViewContext& context)
    : FullScreenMasterRosterView(context, "ui/fullscreenmaster_roster.ui") {}

void PetManualMasterView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    // Either guide ends on the same closing step, with the mask over the whole screen.
    closeGuideWhenIdle(*this, getCloseButton(), {PET_SKILL_EXP, 5}, {{PET_TALENT, 2}, {PET_SKILL_EXP, 4}},
                       {.wholeScreen = true});
}

void PetManualMasterView::active() {
    setTitleImg("img_rostertitle.png");
    FullScreenMasterRosterView::active();
}

void PetManualMasterView::addAllGlobalEventHandler() {
    FullScreenMasterRosterView::addAllGlobalEventHandler();
    const auto redDots = [] { fireGlobalEvent(Event::UpdateMasterRosterRedDot{}); };
    addGlobalEventHandler<Event::PetManualFlagValueChange, Event::TaskFinish, Event::PlayerLevelChange,
                          Event::PetGiftAwardGet>(redDots);
}

RosterTabList PetManualMasterView::getRosterTabs() {
    RosterTabList tabs;
    // The tabs keep the order of TAB_LIST, and the row's texts are copied into strings that the
    // tabs own.
    for (const PetConst::ManualTabRow& row : PetConst::TAB_LIST) {
        tabs.push_back({.choose = std::string(row.choose),
                        .unChoose = std::string(row.unChoose),
                        .name = std::string(row.name),
                        .view = std::string(row.view),
                        .showRedDot = row.hasRedDot,
                        .isOpen = row.isOpen});
    }
    return tabs;
}

void PetManualMasterView::onRefreshCallback(int tab, const ViewArg& petTid) {
    // Read now and captured by value, since petTid is a reference that may be gone when the timer
    // fires. An empty value means that no kind was asked for.
    const auto chosen = petTid.as<std::optional<int>>();
    game().timer().delayCallback(CHANGE_TAB_DELAY,
                                 {whileOpen(), [this, tab, chosen] {
                                      const auto page = getCurrentUI();
                                      // The page is looked up when the timer fires; if it is not a
                                      // PetManualView, the cast gives null and the change is
                                      // dropped.
                                      if (auto* const manual = dynamic_cast<PetManualView*>(page.get()))
                                          manual->changeTab(tab, chosen);
                                  }});
}
