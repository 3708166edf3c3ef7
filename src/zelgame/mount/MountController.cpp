/*
 * Keeps the records of the advancing kinds in step with the server and tells the pages, red dots
 * and reminders about it. Entering the game requests each kind's state; each answer is parsed into
 * the model's record and then announced by a global event, so views read the record after the
 * event. Bag changes and new states lead to a red-dot pass, which rests on isMaterialEnough. The
 * first pending reminder also starts a timer that watches for blessings close to their end.
 */
#include "zelgame/mount/MountController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/base/Log.h"
#include "protocol/MountProtocol.h"
#include "schema/mount_model.h"
#include "schema/mount_step.h"
#include "schema/wing_model.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/FigureShow.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"
#include "zelgame/mount/view/MountContent.h"
#include "zelgame/mount/view/MountView.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipConsumeView.h"

namespace {

using namespace MountDefine::MOUNT_TYPE;

/// A blessing is told again when exactly this much of it is left.
constexpr std::int64_t REMINDER_SECONDS = 1800;
// checkExpiry matches one exact server time, so a longer interval could step over it.
constexpr double EXPIRY_CHECK_INTERVAL = 1;

// An unknown kind gives 0, which the callers below read as having no last step.
int maxStepOf(int type) {
    switch (type) {
        case TYPE_ZQ: return MountDefine::HorseMaxLevel();
        case TYPE_XY: return MountDefine::WingMaxLevel();
        case TYPE_SB: return ForgingConst::MaxWeaponLv;
        default: return 0;
    }
}

int redDotFunctionOf(int type) {
    return type == TYPE_ZQ ? FuncId::Role_Mount : FuncId::Role_Wing;
}

// Kinds count from 1 and slots from 0: kind 1 has slot 0, kind 2 slot 1.
std::size_t slotOf(int type) {
    return static_cast<std::size_t>(type - 1);
}

}  // namespace

void MountController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameEnd>(&MountController::onEnterGameEnd);
    addGlobalEventHandler(&MountController::onBagRefresh);
    addGlobalEventHandler<Event::RefreshMountRedDoc>(&MountController::onRefreshMountRedDoc);
    addGlobalEventHandler(&MountController::onShowMountNotice);
    addGlobalEventHandler(&MountController::onShowMountNoticeByChange);
    addGlobalEventHandler<Event::AdvanceStepChange>(
        [](const Event::AdvanceStepChange& change) { game().ui().open<ConsumeLvUpView>(change.oldInfo); });
}

void MountController::openEnter() {
    game().ui().open<MountView>(MountDefine::MOUNT_TYPE::TYPE_ZQ);
}

void MountController::guideMountGrow() {
    if (const auto page = game().ui().findView<MountContent>()) page->onOneKeyGrowCLick();
}

// Only the model's records are reset; the red-dot flags and the expiry timer live on through a new
// login.
void MountController::backLogin() {
    getModel().reset();
}

void MountController::onEnterGameEnd() {
    for (const int type : MountDefine::ADVANCING_TYPES) requestConsumeInfo(type);
}

Ptr<mountVo> MountController::findInfo(int type) {
    return getModel().getInfo(type);
}

Ptr<const mountVo> MountController::getInfoByType(int type) const {
    return getModel().getInfo(type);
}

int MountController::getConsumeStep(int type) const {
    const auto info = getInfoByType(type);
    return info ? info->step : 0;
}

std::int64_t MountController::getMountPower(int type) const {
    const auto info = getInfoByType(type);
    return info ? info->curPower : 0;
}

Ptr<const MountStepRow> MountController::getMountConfig(int type, int step) {
    return MountModel::getConsumeConfig(type, step);
}

// Goes from the step's row to its figure and from there to the model row. The mount has its own
// table; any other kind is looked up among the wings.
std::optional<FigureLook> MountController::getModelData(int type, int step) {
    const auto row = getMountConfig(type, step);
    if (!row) return std::nullopt;
    if (type == TYPE_ZQ) {
        if (const auto model = ConfigManager::getMount(row->figure)) return FigureLook::of(*model);
    } else if (const auto model = ConfigManager::getWing(row->figure)) {
        return FigureLook::of(*model);
    }
    return std::nullopt;
}

MountShowOffsets MountController::getModelShowOffeset(int showId) const {
    return getModel().getShowOffsets(showId);
}

Ptr<const MountNextAttr> MountController::getNextAttr(int type, int step) const {
    const auto info = getInfoByType(type);
    return info ? info->getNextAttr(step) : nullptr;
}

// With a last step of 10, steps 10 and 11 pass and 9 does not. The test for above 0 keeps an
// unknown kind from counting as finished.
bool MountController::checkIsMaxStepByStep(int type, int step) {
    const int last = maxStepOf(type);
    return last > 0 && step >= last;
}

bool MountController::checkIsMaxStep(int type) const {
    return checkIsMaxStepByStep(type, getConsumeStep(type));
}

bool MountController::checkIsVaildStep(int type, int step) {
    return step >= 1 && MountDefine::isAdvancingType(type) && step <= maxStepOf(type);
}

// Walks the step rows upwards from 1 and ends at the first missing one, so the rows must be
// numbered without gaps. If steps 1 to 3 have figures 11, 11 and 12, figure 11 gives 1 and figure
// 12 gives 3.
int MountController::getShowIndexByType(int type) const {
    const auto info = getInfoByType(type);
    if (!info) return 1;
    for (int step = 1;; ++step) {
        const auto row = getMountConfig(type, step);
        if (!row) return 1;
        if (row->figure == info->figure) return step;
    }
}

// True as soon as one improvement is possible: a pill below its cap, or an advancement whose
// material suffices.
bool MountController::isMaterialEnough(int type) const {
    const auto info = getInfoByType(type);
    const auto row = info ? getMountConfig(type, info->step) : nullptr;
    if (!row) return false;
    const BagModel& bag = BagModel::get();
    const auto [material, needed] = getFitCurStepMateriaTid(type);
    const bool hasMaterial = bag.getCntByItemTId(material) >= needed;
    // Both pills are tested before the last-step check, since they can still be taken when no
    // further step is left. One in the bag is enough.
    if (row->max_inner - info->innerNum > 0 && bag.getCntByItemTId(row->inner_alchemy_tid) >= 1) return true;
    if (row->max_apti - info->aptiNum > 0 && bag.getCntByItemTId(row->apti_tid) >= 1) return true;
    if (checkIsMaxStep(type)) return false;
    if (row->is_clear_bless == 0) return hasMaterial;
    // Where the blessing may be cleared, material alone does not light the dot once isIgnoreRedDoc
    // has been called for the kind.
    return hasMaterial && _ignoreRedDoc.at(slotOf(type));
}

// Where a step lists several materials, the last one counts.
std::pair<int, int> MountController::getFitCurStepMateriaTid(int type) const {
    const auto row = getMountConfig(type, getConsumeStep(type));
    if (!row || row->material_tid.empty()) return {0, 0};
    return {row->material_tid.back(), row->material_num};
}

bool MountController::isClearBless(int type) const {
    const auto row = getMountConfig(type, getConsumeStep(type));
    return row && row->is_clear_bless != 0;
}

// False is the value that silences the dot. The event then makes onRefreshMountRedDoc test the
// kinds again and switch off what no longer applies.
void MountController::isIgnoreRedDoc(int type) {
    if (!MountDefine::isAdvancingType(type)) return;
    _ignoreRedDoc.at(slotOf(type)) = false;
    fireGlobalEvent(Event::RefreshMountRedDoc{});
}

// Without a kind nothing is sent.
void MountController::requestConsumeInfo(std::optional<int> type) {
    if (type) sendNetMsg(CS_CONSUME_INFO{.type = *type});
}

void MountController::requireAdvanceConsume(int type, bool autoBuy) {
    sendNetMsg(CS_CONSUME_STEP{.type = type, .auto_buy = autoBuy ? 1 : 0});
}

void MountController::requestConsumeFigure(int type, int figure) {
    sendNetMsg(CS_CONSUME_FIGURE{.type = type, .figure = figure});
}

// Takes over a kind's whole state, then tells a step gained during play from the first report
// after entering.
void MountController::onSCConsumeInfo(const SC_CONSUME_INFO& packet) {
    const auto info = findInfo(packet.type);
    if (!info) return log_error("a mount state of kind {} was skipped", packet.type);
    // Copied before parsing, which overwrites the step that the comparison below needs; the copy
    // also goes to the step-up window.
    const mountVo old = info->copy();
    info->parseBaseServerData(packet);
    const auto& pending = getModel().getNoticeList();
    // A held step of 0 means no state was known yet: going from 3 to 4 opens the step-up window,
    // going from 0 to 4 does not.
    if (old.step > 0 && old.step < info->step) {
        fireGlobalEvent(Event::AdvanceStepChange{.oldInfo = old});
    } else if (old.step == 0 && packet.expireTime > 0) {
        // Only the first report queues a reminder here; later ones are left to checkExpiry.
        pending->push_back({.second = packet.expireTime, .type = packet.type});
    }
    fireGlobalEvent(Event::RefreshMountRedDoc{});
    fireGlobalEvent(Event::RefreshMountInfo{});
    if (pending->empty()) return;
    fireGlobalEvent(Event::ShowMountNotice{.entries = pending});
    // Started once and kept, as a second timer would run every check twice.
    if (!_expiryCheck)
        _expiryCheck = game().timer().setTimer(EXPIRY_CHECK_INTERVAL, {this, &MountController::checkExpiry});
}

void MountController::onSCConsumeStep(const SC_CONSUME_STEP& packet) {
    const auto info = findInfo(packet.type);
    if (!info) return log_error("a mount attempt of kind {} was skipped", packet.type);
    // Must be taken before parsing replaces the old blessing: 30 followed by 45 gives 15, and a
    // drop gives a negative number.
    const int gain = packet.lucky - info->lucky;
    info->parseStepServerData(packet);
    fireGlobalEvent(Event::RefreshMountBles{.type = packet.type, .lucky = gain});
}

void MountController::onSCConsumeFigure(const SC_CONSUME_FIGURE& packet) {
    const auto info = findInfo(packet.type);
    if (!info) return log_error("a mount figure of kind {} was skipped", packet.type);
    info->setFigure(packet.figure);
    fireGlobalEvent(Event::ChangeMountFigureState{});
}

void MountController::onSCConsumeAttr(const SC_CONSUME_ATTR& packet) {
    const auto info = findInfo(packet.type);
    if (!info) return log_error("mount attributes of kind {} were skipped", packet.type);
    info->parseAttrServerData(packet);
    fireGlobalEvent(Event::RefreshMountAttr{});
}

void MountController::onSCConsumeInner(const SC_CONSUME_INNER& packet) {
    const auto info = findInfo(packet.type);
    if (!info) return log_error("mount pills of kind {} were skipped", packet.type);
    info->setInnerNum(packet.innerNum);
    fireGlobalEvent(Event::UpdateInnerNum{});
}

void MountController::onSCConsumeApti(const SC_CONSUME_APTI& packet) {
    const auto info = findInfo(packet.type);
    if (!info) return log_error("mount pills of kind {} were skipped", packet.type);
    info->setAptiNum(packet.aptiNum);
    fireGlobalEvent(Event::UpdateAptiNum{});
}

// The page releases its request lock on its own events; a refusal changes nothing here.
void MountController::onSCConsumeError(const SC_CONSUME_ERROR& /*packet*/) {}

// Only a refused advancement is passed on; errors for other packets end here.
void MountController::onSCError(int packetId, const std::vector<std::string>& /*args*/) {
    if (packetId == CS_CONSUME_STEP::ID) fireGlobalEvent(Event::MountStepRefused{});
}

void MountController::onBagRefresh(const Event::BagRefresh& change) {
    const bool touchesMaterial = std::ranges::any_of(
        MountDefine::MountMaterial, [&](int tid) { return BagModel::isItemCountChangedInBag(change, tid); });
    if (touchesMaterial) fireGlobalEvent(Event::RefreshMountRedDoc{});
}

// This pass only switches notifications off; it never turns one on.
void MountController::onRefreshMountRedDoc() {
    for (const int type : MountDefine::ADVANCING_TYPES) {
        if (!isMaterialEnough(type))
            fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = redDotFunctionOf(type), .show = false});
    }
}

// The record is looked up when the box is ticked, by the kind the tip passes in, so one callback
// serves a queue of mixed kinds.
Callback<void(bool, int)> MountController::ignoreAction() {
    return {this, [this](bool ticked, int type) {
                if (const auto info = findInfo(type)) info->setIgnoreNotice(ticked);
            }};
}

void MountController::onShowMountNotice(const Event::ShowMountNotice& notice) {
    TipController::get().showConsumeTip({}, {}, ignoreAction(), notice.entries);
}

// Wraps the entry in a queue of its own, apart from the model's pending list.
void MountController::showNotice(Callback<> cancel, const ConsumeEntry& entry) {
    TipController::get().showConsumeTip({}, std::move(cancel), ignoreAction(),
                                        makeShared<ConsumeQueue>(ConsumeQueue{entry}));
}

// Asks only if the kind has a running expiry and the player has not silenced its notices. The
// event's `proceed` becomes the tip's cancel action.
void MountController::onShowMountNoticeByChange(const Event::ShowMountNoticeByChange& change) {
    const auto info = findInfo(change.type);
    if (!info || info->IsIgnore() || info->getExpiretime() <= 0) return;
    showNotice(change.proceed, {.second = info->getExpiretime(), .type = change.type});
}

// Reminds once per expiry time, by equality: a blessing that ends at 10000 is told when the server
// time is 8200.
void MountController::checkExpiry() {
    const std::int64_t remindAt = GameData::get().getServerTime() + REMINDER_SECONDS;
    for (const int type : MountDefine::ADVANCING_TYPES) {
        const auto info = findInfo(type);
        // The record is used without a null check, so every kind in ADVANCING_TYPES must have one
        // in the model.
        if (info->IsIgnore() || info->getExpiretime() != remindAt) continue;
        const ConsumeEntry entry{.second = info->getExpiretime(), .type = type};
        const auto notice = game().ui().findView<TipConsumeView>();
        const auto page = game().ui().getOpenedUI<MountContent>();
        const bool pageShowsIt = page && page->getCurrType() == type;
        // With no tip open, a new one appears unless the page already shows this kind. An open tip
        // gets the entry added only if it shows another kind, so the same kind is not listed
        // twice.
        if (!notice && !pageShowsIt) {
            fireGlobalEvent(Event::ShowMountNotice{.entries = makeShared<ConsumeQueue>(ConsumeQueue{entry})});
        } else if (notice && notice->getShowType() != type) {
            notice->addInfo(entry);
        }
    }
}
