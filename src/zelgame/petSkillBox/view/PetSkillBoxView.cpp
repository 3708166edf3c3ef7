/*
 * Turns presses on the skill box window into open requests and plays the server's answers as gain
 * windows, flights and redraws. Requests go out through the controller and results come back as
 * global events, so nothing is drawn as won at the moment of a press. _run remembers whether an
 * answer belongs to a single opening or to a run, and onOpened branches on that, so it must be
 * marked before a request is sent. _myStoneCnt is the stone count the ladder is drawn with, and
 * _isOnDraw holds back a second super open until the first is answered. active() resets this state
 * before it draws, and onHide() stops the run and drops the flights.
 */
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Preferences.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "texts/petSkillBox.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/FrameShake.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/petSkillBox/PetSkillBoxEvents.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/petSkillBox/view/SkillBoxLooks.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/pet/TipXFView.h"

using namespace PetSkillBoxDefine;
namespace Guide = GuideDefine::GUIDE_ID;
using DepotCell = layout::PetSkillBoxView::SkillItem;

using namespace SkillBoxLooks;

namespace {

// The depot grid is padded with empty cells up to this number, so a depot of 5 skills still draws
// 12 cells.
constexpr int MIN_DEPOT_CELLS = 12;
/// Past this many entries the depot list jumps to its end when a skill lands.
constexpr int DEPOT_CELLS_IN_VIEW = 9;
constexpr int NEW_SKILL_GLOW = 70082;
constexpr const char* OPEN_SOUND = "ui_xfbx";
constexpr const char* CHOOSE_SOUND = "ui_xz";
// Appended to the player id to form a preference key, so the first-time hint is remembered
// separately for players sharing a device.
constexpr const char* SUPER_OPEN_SEEN = "SuperOpen";
constexpr const char* ADVANCE_ASK_KEY = "petskillopen";
constexpr double USE_PRESS_DELAY = 0.03;
constexpr double BLINK_FADE = 0.3;
constexpr double BLINK_HOLD = 0.2;
constexpr int BLINKS = 2;
constexpr int GUIDE_OPEN_STEP = 2;
constexpr int GUIDE_GAIN_STEP = 3;
constexpr int GUIDE_USE_STEP = 4;

PetSkillBoxController& controller() {
    return PetSkillBoxController::get();
}

bool isSuperOpenAvailable() {
    return FuncOpenController::get().isFuncOpen(FuncId::PetSkillSuperOpen, false);
}

// The threshold itself counts as high: a skill of exactly HIGHER_COLOR gets the gain window and
// can stop a run.
bool isHighSkill(const RewardRecord& skill) {
    return skill.color >= HIGHER_COLOR;
}

bool isGuideStep(int step) {
    return GuideController::get().checkGuideById(Guide::PET_SKILL_BOX, step);
}

std::string superOpenSeenKey() {
    return MainPlayData::get().getPlayerId() + SUPER_OPEN_SEEN;
}

}  // namespace

void PetSkillBoxView::onCreate() {
    model().initWarehouseSkillDataList();
}

void PetSkillBoxView::bindAllEvents() {
    for (int box = 1; box <= BOX_COUNT; ++box) {
        // The lambda copies box, so a cell keeps its own number after the loop has moved on. Boxes
        // count from 1 here, as in the ladder's cells.
        bindEvent(_ladder.cell(box), zel::TouchBegan, [box](const zel::TouchEvent& touch) {
            TipController::get().showHelp(lang(boxTips(box)), touch.location, lang(text::SkillBoxTipsTitle));
        });
    }
    bindEvent(_ui.btnOpen, &PetSkillBoxView::openOne);
    bindEvent(nth(_ui.conBox, HIGHER_POS).btnAdvance, &PetSkillBoxView::advance);
    bindEvent(_ui.btnOpenAll, &PetSkillBoxView::toggleOpenAll);
    bindEvent(_ui.btnOpenSuper, &PetSkillBoxView::superOpen);
    bindEvent(_ui.wtGotoSet.btnSetting, [] { controller().OpenPetSkillBoxSettingTipsView(); });
    bindEvent(_ui.btnAddStone, [] { controller().openStoneShopView(); });
    bindEvent(_ui.conKey, [] {
        TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = KEY_ITEMTID}));
    });
    bindEvent(_ui.btnExchange, [] { ShopController::get().openEnter(ShopDefine::ViewTab::XFChip); });
    bindEvent(_ui.btnUse, &PetSkillBoxView::useSkills);
    bindEvent(_ui.btnRule,
              [this] { TipController::get().showHelp(lang(text::SkillBoxRule), _ui.btnRule->getDerivedPosition()); });
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.pgSkillItemList, zel::ItemAdd, &PetSkillBoxView::onDepotItemAdd);
}

void PetSkillBoxView::addAllGlobalEventHandler() {
    using namespace Event;
    // This refresh also places the guide arrow anew, since the count of guided openings that
    // placeGuideArrow reads from the model may have changed with it.
    addGlobalEventHandler<UpdateSkillBoxView>([this] {
        refreshStoneCount();
        refreshKeyCount();
        _ladder.takeCurrentBox();
        placeGuideArrow();
    });
    addGlobalEventHandler<UpdateStoneShopView>([this] {
        refreshStoneCount();
        if (isSuperOpenAvailable()) UIUtil::setRedDocVisible(_ui.btnOpenSuper, model().isSuperOpenRed());
    });
    // Keys are redrawn only if their own item changed in the bag, while the chips are refreshed on
    // any bag change.
    addGlobalEventHandler<BagRefresh>([this](const BagRefresh& change) {
        if (BagModel::isItemCountChangedInBag(change, KEY_ITEMTID)) refreshKeyCount();
        refreshChips();
    });
    addGlobalEventHandler(&PetSkillBoxView::onOpened);
    addGlobalEventHandler<SkillBoxSuperOpened>(&PetSkillBoxView::onSuperOpened);
    addGlobalEventHandler<UpdateGold>([this] { _ladder.drawCosts(_myStoneCnt); });
    addGlobalEventHandler<UpdatePetSkillChip, BagItemExp>(&PetSkillBoxView::refreshChips);
    addGlobalEventHandler<UpdateStoneShopRedDot>([this] {
        UIUtil::setRedDocVisible(_ui.btnAddStone, model().checkStoneShopHasFreeCnt());
        fireGlobalEvent(UpdatePetSkillBoxRedDot{});
    });
    addGlobalEventHandler<GuideNextStep>(&PetSkillBoxView::onGuideNextStep);
    addGlobalEventHandler(&PetSkillBoxView::onViewClosed);
    // The run ends without a redraw when the connection or the game session is renewed.
    // onRunStopped still resets the open-all button.
    addGlobalEventHandler<Reconnect, EnterGameEnd>([this] { _run.stop(false); });
    // The server has said why an opening was refused: a run stops, and the player may open again.
    addGlobalEventHandler<PetRequestRefused>([this](const PetRequestRefused& event) {
        // Two requests are told apart by packet id. A refused super open just releases _isOnDraw;
        // a refused box opening ends the run, forgets the single opening and lets the guide arrow
        // return to the open button. Other refusals are ignored.
        if (event.packetId == CS_PET_XINFA_BOX_SUPER_OPEN::ID) _isOnDraw = false;
        if (event.packetId != CS_PET_XINFA_BOX_OPEN::ID) return;
        _run.stop(true);
        _run.clearSingle();
        placeGuideArrow();
    });
    addGlobalEventHandler<PetXFDecomposeSucc>([this] {
        refreshDepot();
        UIUtil::setRedDocVisible(_ui.btnOpenSuper, model().isSuperOpenRed());
    });
}

void PetSkillBoxView::active(SkillBoxOpening params) {
    _params = params;
    _run.reset();
    _flights.clear();
    // A result that came while the window was closed must not block the next super open.
    _isOnDraw = false;
    // Taken before refreshStoneCount(), which then finds no difference and skips drawCosts. The
    // costs are drawn with the whole ladder by redrawBoxes() just below, so that call has to stay.
    _myStoneCnt = model().getStoneCnt();
    refreshStoneCount();
    refreshKeyCount();
    redrawBoxes();
    refreshDepot();
    refreshOpenButtons();
    refreshSuperOpenButton();
    refreshChips();
    UIUtil::setRedDocVisible(_ui.btnAddStone, model().checkStoneShopHasFreeCnt());
    placeGuideArrow();
    if (_params.showOrangeBlink) blinkOrange();
}

// The flights go before the run is stopped, so their landing callbacks do not redraw a hidden
// window. stop(false) resets the open-all button without redrawing the boxes.
void PetSkillBoxView::onHide() {
    View::onHide();
    _flights.clear();
    _run.stop(false);
    if (_ui.btnOpenSuper->isVisible()) FrameShake::stop(_ui.btnOpenSuper);
    model().RefreshRedOnClose();
}

void PetSkillBoxView::deactive() {
    _run.reset();
}

void PetSkillBoxView::redrawBoxes() {
    _ladder.drawBoxes(_myStoneCnt);
}

void PetSkillBoxView::refreshStoneCount() {
    // The costs are redrawn only when the count differs from the one they were last drawn with.
    // Going from 500 to 450 stones redraws them; a second event with 450 only sets the label
    // again.
    if (model().getStoneCnt() != _myStoneCnt) {
        _myStoneCnt = model().getStoneCnt();
        _ladder.drawCosts(_myStoneCnt);
    }
    _ui.labStone->setText(_myStoneCnt);
    // With super open unlocked the red dot belongs to that button and comes from isSuperOpenRed(),
    // so the dots of the ordinary buttons are left alone.
    if (!isSuperOpenAvailable()) refreshRedDots();
}

void PetSkillBoxView::refreshKeyCount() {
    _ui.conKey.labKey->setText(model().getKeyCnt());
    UIUtil::setRedDocVisible(nth(_ui.conBox, HIGHER_POS).btnAdvance, model().getKeyCnt() > 0);
}

void PetSkillBoxView::refreshChips() {
    _ui.labChip->setText(MainPlayData::get().petSkillChip);
    _ui.labLimitChip->setText(MainPlayData::get().getBagPetSkillChip());
    UIUtil::setRedDocVisible(_ui.btnExchange, model().checkHasSkillChipToExchange());
}

/// The open dots, while no run is going: on the open-all button from its level, else on the open button.
void PetSkillBoxView::refreshRedDots() {
    // toggleOpenAll() hides the dot when a run starts, and this return keeps stone updates during
    // the run from bringing it back. onRunStopped() sets it again.
    if (_run.isRunningAll()) return;
    const bool canOpen = model().checkHasBoxToOpen();
    const bool allAtOnce = MainPlayData::get().getLevel() >= OPEN_ALL_LEVEL;
    UIUtil::setRedDocVisible(_ui.btnOpenAll, allAtOnce && canOpen);
    UIUtil::setRedDocVisible(_ui.btnOpen, !allAtOnce && canOpen);
}

// The open-all button needs the level and also gives way to super open. refreshSuperOpenButton()
// hides it too, so the two methods must keep agreeing.
void PetSkillBoxView::refreshOpenButtons() {
    _ui.btnOpenAll->setVisible(MainPlayData::get().getLevel() >= OPEN_ALL_LEVEL && !isSuperOpenAvailable());
    _ui.btnOpenAll->setText(lang(text::SkillBoxOpenAll));
}

void PetSkillBoxView::refreshSuperOpenButton() {
    const bool shown = isSuperOpenAvailable();
    _ui.btnOpenSuper->setVisible(shown);
    _ui.wtGotoSet->setVisible(shown);
    if (!shown) return;
    auto& preferences = game().preferences();
    // A missing preference reads as "0", which means this player has not seen the button yet. The
    // value is written and flushed before the hint is shown, so the hint and the shaking come once
    // per player on this device.
    if (preferences.getString(superOpenSeenKey(), "0") == "0") {
        preferences.setString(superOpenSeenKey(), "1");
        preferences.flush();
        TipController::get().showMsgOnNode(lang(text::SuperOpenUnlocked));
        FrameShake::repeating(_ui.btnOpenSuper);
    }
    UIUtil::setRedDocVisible(_ui.btnOpenSuper, model().isSuperOpenRed());
    _ui.btnOpenAll->setVisible(false);
}

void PetSkillBoxView::askForStones() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::SkillBoxStonesShort),
                                     {whileOpen(), [] { controller().openStoneShopView(); }});
}

bool PetSkillBoxView::checkStones() {
    if (_ladder.stonesCoverCurrent(_myStoneCnt)) return true;
    askForStones();
    return false;
}

bool PetSkillBoxView::checkDepot() {
    if (!model().checkSkillWarehouseIsFull()) return true;
    TipController::get().showMsgOnNode(lang(text::SkillBoxDepotFull));
    return false;
}

// A single opening is marked before the checks and the request, so that onOpened treats the answer
// as one the player waits for. A failed check must clear the mark again, or the window would go on
// waiting and the guide arrow would stay away. The stones are checked first, and if they fall
// short the depot message is not shown as well.
void PetSkillBoxView::openOne() {
    if (_run.isRunningAll()) return TipController::get().showMsgOnNode(lang(text::SkillBoxOpeningAll));
    _run.markSingle();
    if (!checkStones() || !checkDepot()) return _run.clearSingle();
    controller().requestOpenSkillBox(OPEN_WITH_STONES);
}

// A key takes precedence over gold: with enough keys there is no price check and no confirmation.
// Without one, the gold must reach the price; with a price of 100, having 100 passes and 99 leads
// to the recharge question.
void PetSkillBoxView::advance() {
    const bool hasKey = model().getKeyCnt() >= KEY_COST_NUM;
    const std::int64_t price = SkillBoxLadder::advanceGold();
    if (!hasKey && MainPlayData::get().getGold() < price) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    if (_run.isRunningAll()) return TipController::get().showMsgOnNode(lang(text::SkillBoxOpeningAll));
    _run.markSingle();
    // The depot is checked inside send, after the player has confirmed, because it may have filled
    // up while the question stood open.
    const auto send = [this] {
        if (!checkDepot()) return _run.clearSingle();
        controller().requestOpenSkillBox(OPEN_ADVANCE);
    };
    if (hasKey) return send();
    // The opening is already marked as single while the question is up, so the cancel callback has
    // to clear the mark.
    TipController::get().showConfirmWithNomoreHint(ADVANCE_ASK_KEY, lang(text::SkillBoxAdvanceAsk, price),
                                                   {whileOpen(), send}, {whileOpen(), [this] { _run.clearSingle(); }});
}

// The same button starts and stops a run. Stopping puts the caption and the dot back through
// onRunStopped(), so nothing is reset here. The caption is changed before startAll(), because a
// run that stops straight away must be able to set it back.
void PetSkillBoxView::toggleOpenAll() {
    if (_run.isRunningAll()) return _run.stop(true);
    UIUtil::setRedDocVisible(_ui.btnOpenAll, false);
    _ui.btnOpenAll->setText(lang(text::SkillBoxStopOpenAll));
    _run.startAll();
}

void PetSkillBoxView::onRunStopped(bool redraw) {
    _ui.btnOpenAll->setText(lang(text::SkillBoxOpenAll));
    UIUtil::setRedDocVisible(_ui.btnOpenAll, model().checkHasBoxToOpen());
    if (redraw) redrawBoxes();
}

// Decides whether a run continues after a result, and the order of the tests matters. With
// _isSkillNotice set the run goes on even after a high skill, since no gain window will open.
// Otherwise a high skill stops it, and so does reaching a box beyond HIGHER_POS, this time with a
// redraw: if HIGHER_POS were 4, an active box of 5 would stop the run and 4 would not.
SkillBoxOpenRun::Next PetSkillBoxView::nextAfter(const Event::SkillBoxOpened& result) const {
    using Next = SkillBoxOpenRun::Next;
    if (model()._isSkillNotice) return Next::GoOn;
    if (isHighSkill(result.skillData)) return Next::Stop;
    if (_ladder.activeBox() > HIGHER_POS) return Next::StopAndRedraw;
    return Next::GoOn;
}

// An answer is read by what the window waits for. During a run the ladder takes the new box first,
// because nextAfter() looks at the active box, and the result is shown before the run is told how
// to go on. An answer that neither a run nor a single opening expects gets no flight; a high or
// newbie skill still opens the gain window, without a callback.
void PetSkillBoxView::onOpened(const Event::SkillBoxOpened& result) {
    if (_run.isRunningAll()) {
        _ladder.takeCurrentBox();
        showResult(result, false);
        _run.onResult(nextAfter(result));
    } else if (_run.isWaitingSingle()) {
        showResult(result, true);
        _run.clearSingle();
    } else if (isHighSkill(result.skillData) || result.isNewbie == 1) {
        controller().openPetSkillGainView(result.skillData);
    }
    game().audio().playEffect(OPEN_SOUND);
}

// A low skill flies at once, and its chips follow either directly, when _isNotice is set, or after
// the chip window is confirmed. A high or newbie skill holds back both flights until its own
// window is confirmed, unless _isSkillNotice skips that window. A low skill with 20 chips and
// _isNotice unset thus flies immediately, while the 20 chips wait for the confirmation.
void PetSkillBoxView::showResult(const Event::SkillBoxOpened& result, bool redrawAfterLowSkill) {
    const int box = result.boxIdx;
    const int tid = result.skillData.tid;
    const std::int64_t chips = result.skillChip;
    if (!isHighSkill(result.skillData) && result.isNewbie != 1) {
        flySkill(box, tid, redrawAfterLowSkill);
        if (chips == 0) return;
        if (model()._isNotice) return flyChips(box, chips);
        controller().openPetSkillPartGainView({whileOpen(), [this, box, chips] { flyChips(box, chips); }});
        return;
    }
    // The ladder is redrawn after this flight even during a run, unlike after a low skill, where
    // the caller decides.
    const auto flyBoth = [this, box, tid, chips] {
        flySkill(box, tid, true);
        flyChips(box, chips);
    };
    if (model()._isSkillNotice) return flyBoth();
    controller().openPetSkillGainView(result.skillData, {whileOpen(), flyBoth});
}

void PetSkillBoxView::flySkill(int box, int itemTid, bool redrawAtEnd) {
    // Without an item there is nothing to fly, so the boxes are redrawn now instead of on landing.
    if (itemTid == 0) return redrawBoxes();
    _ladder.drawJustOpened(box, _myStoneCnt);
    // An index outside the ladder still needs a cell to start from, so the active box stands in. A
    // box of 0 would otherwise ask the ladder for a cell before its first.
    if (box < 1 || box > BOX_COUNT) box = _ladder.activeBox();
    // The depot list is refreshed on landing, so the skill appears in it when the flight arrives.
    // The jump comes after the refresh, since the list must have its new length first.
    _flights.flySkill(itemTid, _ladder.cell(box), _ui.pgSkillItemList, [this, redrawAtEnd] {
        if (redrawAtEnd) redrawBoxes();
        refreshDepot();
        if (model().getWarehouseSkillCnt() > DEPOT_CELLS_IN_VIEW) _ui.pgSkillItemList->jumpToBottom();
    });
}

void PetSkillBoxView::flyChips(int box, std::int64_t chips) {
    if (chips == 0) return;
    // Chips from the HIGHER_POS box start at its advance button. For other boxes the index is
    // clamped into the ladder, so 0 starts from cell 1.
    const Ptr<zel::Widget> from = box == HIGHER_POS ? Ptr<zel::Widget>{nth(_ui.conBox, HIGHER_POS).btnAdvance}
                                                    : _ladder.cell(std::clamp(box, 1, BOX_COUNT));
    _flights.flyChips(from, _ui.labChip, [this] { refreshChips(); });
}

// Asks first unless the player has turned the question off, then requests with the chosen colours.
// The depot and _isOnDraw are tested inside request, so they reflect the moment of confirmation
// and not of the press. _isOnDraw is released by the result, by a refusal, or when the window is
// opened again.
void PetSkillBoxView::superOpen() {
    FrameShake::stop(_ui.btnOpenSuper);
    const auto request = [this] {
        if (model().checkSkillWarehouseIsFull())
            return TipController::get().showMsgOnNode(lang(text::SuperOpenDepotFull));
        if (_isOnDraw) return TipController::get().showMsgOnNode("心法正在开启中，请稍后再试");
        _isOnDraw = true;
        controller().requestSuperOpenInfo(model().getColorSelect());
    };
    if (!model()._superOpenTips) return request();
    TipController::get().showConfirmWithNomoreHintInGame(lang(text::SuperOpenAsk), {whileOpen(), request}, {},
                                                         {whileOpen(), [] { model()._superOpenTips = false; }},
                                                         {.checkBoxText = lang(text::DoNotAskAgain)});
}

void PetSkillBoxView::onSuperOpened() {
    redrawBoxes();
    _isOnDraw = false;
    UIUtil::setRedDocVisible(_ui.btnOpenSuper, model().isSuperOpenRed());
    const SuperOpenResult& result = model().superOpenResult();
    // A result without items, experience and chips is taken as a lack of stones, so the shop is
    // offered and no success window opens. Zero items with 50 chips still counts as a result and
    // is shown.
    if (result.xinfa_list.empty() && result.add_xinfa_exp == 0 && result.add_xinfa_chip == 0) return askForStones();
    PetController::get().csPetDepotList();
    refreshDepot();
    controller().openPetSkillBoxSuccessView();
    game().audio().playEffect(OPEN_SOUND);
}

void PetSkillBoxView::useSkills() {
    close();
    PetController::get().openPetSkillView();
}

// The label shows the real depot size, while the grid is given at least MIN_DEPOT_CELLS entries: 5
// skills give 12 cells, 20 skills give 20.
void PetSkillBoxView::refreshDepot() {
    const int size = PetController::getModel().getDepotSize();
    _ui.labCapacity->setText(lang(text::SkillBoxDepotCapacity, size, PetSkillBoxModel::depotCapacity()));
    _ui.pgSkillItemList->reset(std::max(size, MIN_DEPOT_CELLS));
}

// Draws one depot cell. A cell can be drawn again for another state, so the glow is removed, the
// selection frame set and the click bound or unbound on each pass. Grid indexes start at 0 and
// depot indexes at 1, so cell 0 shows skill 1.
void PetSkillBoxView::onDepotItemAdd(const zel::ItemEvent& event) {
    const DepotCell cell{event.item};
    const int index = event.index;
    const auto skill = PetController::getModel().getDepotSkillByIndex(index + 1);
    cell.icon->setVisible(static_cast<bool>(skill));
    cell.imgSelect->setVisible(index == _selectedDepotIndex);
    WidgetEffects::removeEffect(cell.icon, NEW_SKILL_GLOW);
    CommonUI::addEffectOnXF(cell.icon, skill ? skill->getColor() : -1);
    if (!skill) {
        cell.labName->setText("");
        // A padding cell must not keep a click from an earlier drawing, when it may have held a
        // skill.
        return unbindEvent(event.item);
    }
    cell.icon->setPictureName(skill->getXFIcon());
    cell.labName->setText(skill->getName() + std::to_string(skill->getLevel()) + lang(text::WordLevel));
    QualityLooks::setNameColorByStep(cell.labName, skill->getColor());
    if (model().isNew(skill->getId(), skill->getLevel())) WidgetEffects::addEffect(cell.icon, NEW_SKILL_GLOW);
    bindEvent(event.item, [this, index] { chooseDepotCell(index); });
}

// The order matters because onDepotItemAdd compares a cell with _selectedDepotIndex. The member is
// changed before the old cell is redrawn, so that cell loses its frame, and the new mark is
// cleared before the chosen cell is redrawn, so its glow goes too. From cell 2 to cell 5, cell 2
// is redrawn first with the member already at 5.
void PetSkillBoxView::chooseDepotCell(int index) {
    const auto skill = PetController::getModel().getDepotSkillByIndex(index + 1);
    if (!skill) return;
    game().audio().playEffect(CHOOSE_SOUND);
    const int before = _selectedDepotIndex;
    _selectedDepotIndex = index;
    if (before >= 0) _ui.pgSkillItemList->resetItem(before);
    model().clearNew(skill->getId(), skill->getLevel());
    _ui.pgSkillItemList->resetItem(index);
    _openTip = TipController::get().showPetSkillTips(skill->getId(), skill->getLevel());
}

// Two closings matter here. A gain window that closes lets the guide arrow come back, and the
// closing of the tip opened by chooseDepotCell() ends the selection.
void PetSkillBoxView::onViewClosed(const Event::UIClose& closed) {
    if (!closed.view) return;
    if (isGainWindow(*closed.view)) placeGuideArrow();
    if (closed.view.get() != _openTip.get() || _selectedDepotIndex < 0) return;
    _openTip = {};
    // The member is set to -1 before the redraw, so the cell is drawn without its frame.
    const int chosen = std::exchange(_selectedDepotIndex, -1);
    _ui.pgSkillItemList->resetItem(chosen);
}

bool PetSkillBoxView::isGainWindowUp() {
    return game().ui().isOpened<PetSkillGainView>() || game().ui().isOpened<PetSkillPartGainView>();
}

bool PetSkillBoxView::isGainWindow(const BaseView& view) {
    return view.getName() == viewName<PetSkillGainView>() || view.getName() == viewName<PetSkillPartGainView>();
}

/// The guided openings go open, confirm, open, confirm... for as long as the server still counts them; after the last
/// confirmation the guide moves on to the use button. While an opening waits for its answer or its gain window stands,
/// the open button carries no arrow: the gain window has the next step.
void PetSkillBoxView::placeGuideArrow() {
    auto& guide = GuideController::get();
    // The old arrow is taken away first, which lets this method be called after any change without
    // leaving two arrows. The pointer is weak, so a widget that is gone is simply skipped.
    if (const auto target = _lastGuideArrow.get()) guide.removeGuideArrowOf(target);
    _lastGuideArrow = {};
    const bool beforeUse = isGuideStep(1) || isGuideStep(GUIDE_OPEN_STEP) || isGuideStep(GUIDE_GAIN_STEP);
    if (!beforeUse || _run.isWaitingSingle() || isGainWindowUp()) return;
    if (model().isGuiding()) {
        guide.doGuide(_ui.btnOpen, Guide::PET_SKILL_BOX, GUIDE_OPEN_STEP, false, {}, this,
                      lang(guideDesc(model().getGuideIdx())));
        _lastGuideArrow = Weak<zel::Widget>(_ui.btnOpen);
    } else {
        guide.doGuide(_ui.btnUse, Guide::PET_SKILL_BOX, GUIDE_USE_STEP, false, {}, this);
        _lastGuideArrow = Weak<zel::Widget>(_ui.btnUse);
    }
}

// A guided open press runs openOne() first. If its checks pass, the opening is marked and
// placeGuideArrow() shows no arrow; if one fails, the mark is cleared and the arrow returns to the
// open button.
void PetSkillBoxView::onGuideNextStep() {
    if (isGuideStep(GUIDE_OPEN_STEP) && model().isGuiding()) {
        openOne();
    } else if (isGuideStep(GUIDE_USE_STEP)) {
        // The press on the use button closes this window, so it is delayed until after this
        // handler has finished. whileOpen() ties it to the window still being open.
        game().timer().delayCallback(USE_PRESS_DELAY, {whileOpen(), [this] { useSkills(); }});
    }
    placeGuideArrow();
}

// Fades the HIGHER_POS frame in and out twice, about 1.6 seconds: twice 0.3 + 0.2 + 0.3. A frame
// already running an action is left alone, since reading its visibility in mid-blink would save
// the wrong state to restore.
void PetSkillBoxView::blinkOrange() {
    const auto frame = nth(_ui.conBox, HIGHER_POS).imgSelect;
    if (frame->getNumberOfRunningActions() > 0) return;
    const bool wasVisible = frame->isVisible();
    frame->setAlpha(0);
    frame->setVisible(true);
    using namespace engine::action;
    // The blink ends on a transparent frame, so alpha and the earlier visibility are put back. The
    // weak pointer covers a frame destroyed before the action ends.
    const Callback<> restore{whileOpen(), [frame = Weak<zel::Widget>(frame), wasVisible] {
                                 if (!frame) return;
                                 frame->setAlpha(1);
                                 frame->setVisible(wasVisible);
                             }};
    engine::Action blink =
        sequence({engine::action::fadeIn(BLINK_FADE), delay(BLINK_HOLD), engine::action::fadeOut(BLINK_FADE)});
    frame->runAction(sequence({repeat(std::move(blink), BLINKS), call(restore)}));
}
