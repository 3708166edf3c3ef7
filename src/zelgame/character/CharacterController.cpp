/*
 * Connects the pages of the character window with the server. Public methods open pages or send
 * requests; the handlers of events and packets write to the model first and then refresh whichever
 * pages are open, so with no page open only the model changes. Fly-up breaks, renames and soul
 * upgrades each pass a guard that must be taken before sending. The queries for red dots combine
 * the model with the player's level and copper and with the functions that are open, and some of
 * them also send a notice.
 */
#include "zelgame/character/CharacterController.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/dress.h"
#include "schema/function_open.h"
#include "texts/character.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/character/view/DressView.h"
#include "zelgame/character/view/EquipTearDownView.h"
#include "zelgame/character/view/FameViews.h"
#include "zelgame/character/view/NatureView.h"
#include "zelgame/character/view/PlayerRenameView.h"
#include "zelgame/character/view/SkillView.h"
#include "zelgame/character/view/TitleView.h"
#include "zelgame/character/view/growth/SoulPopups.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The row of `function_open` whose level a rename needs.
constexpr int RENAME_LEVEL_ROW = 122;
/// A player with less is not urged to spend it on skills.
constexpr std::int64_t LEAST_COPPER_FOR_SKILL_DOT = 200'000;
// The soul step window is opened, found and closed by this name, so the three uses must agree.
constexpr auto SOUL_STEP_WINDOW = "SoulLevelUpView";

// Hands show back unchanged, so a query can report its answer and return it in one expression.
// Each call fires the event, for a false answer too.
bool withNotice(int function, bool show) {
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = function, .show = show});
    return show;
}

}  // namespace

void CharacterController::init() {
    Controller::init();
    // Each guard is tied to the id of the request it holds back.
    guardRequests(_flyupBreak, {CS_FLYUP_BREAK::ID});
    guardRequests(_rename, {CS_PLAYER_RENAME::ID});
    guardRequests(_soulUpgrade, {CS_SOUL_UPGRADE::ID});
    // The dress materials are gathered once here, so that bag changes later need a lookup rather
    // than a pass over the table. A dress contributes the first entry of item_id and the item of
    // its first stren cost, chosen by the sex of the dress; whatever it lacks is left out.
    for (const DressRow& row : ConfigManager::getDress()) {
        if (!row.item_id.empty()) _composeMaterialTid.insert(row.item_id.front());
        if (const auto cost = findNth(row.stren, 1)) {
            _composeMaterialTid.insert(row.sex == GameConsts::SEX_MAN ? cost->male_cost_item : cost->female_cost_item);
        }
    }
}

void CharacterController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&CharacterController::onSkillInit);
    addGlobalEventHandler(&CharacterController::onSkillUpdate);
    addGlobalEventHandler(&CharacterController::onSkillListUpdate);
    addGlobalEventHandler(&CharacterController::onBagRefresh);
    addGlobalEventHandler<Event::PlayerData>([] {
        if (const auto page = game().ui().findView<NatureView>()) page->refreshAttributeView();
    });
    addGlobalEventHandler<Event::FameTitleChange>(&CharacterController::onFameTitleChange);
    addGlobalEventHandler<Event::UpdateSoulRefine>([] { fireGlobalEvent(Event::RefreshSoulRedDoc{}); });
    // Loading a new scene closes the soul step window if it is still open.
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&CharacterController::closeSoulLevelUp);
    addGlobalEventHandler<Event::BagAdd>([] {
        // Added items matter here only when some point can now be upgraded; otherwise no event
        // goes out.
        if (getModel().getFlyupVo().isAnyFlyupPointCanUpgrade()) fireGlobalEvent(Event::RefreshFlyupRedDoc{});
    });
}

void CharacterController::gameStartCallback() {
    requestTitleListInfo();
    requestTitleFight();
}

void CharacterController::backLogin() {
    getModel().reset();
}

void CharacterController::openEnter() {
    openSubView(CharacterDefine::ViewIndex::Nature);
}

Ptr<BaseView> CharacterController::openSubView(int tab, const ViewArg& extra) {
    const TabList tabs = CharacterDefine::TabView();
    // A function that isn't open yields null, and callers must expect that.
    if (!FuncOpenController::get().isFuncOpen(nth(tabs, tab).isOpen, true)) return nullptr;
    // An open window is switched to the tab instead of being opened a second time.
    if (const auto window = game().ui().findView<CharacterView>()) return window->openTabViewByIndex(tab, {extra});
    const auto window = game().ui().open<CharacterView>(tab, extra);
    return window ? window->getCurrentUI() : nullptr;
}

Ptr<BaseView> CharacterController::openNatureView(std::optional<int> slot, std::int64_t itemId) {
    const auto opened = openSubView(CharacterDefine::ViewIndex::Nature);
    // The page is looked up by its own type because openSubView returns only a BaseView, which may
    // also be null.
    const auto page = game().ui().findView<NatureView>();
    // Slots run from 1 to EQUIP_SLOTS. With none given, or one outside that range, the page opens
    // without a selection and itemId is ignored.
    if (page && slot && *slot >= 1 && *slot <= CharacterDefine::EQUIP_SLOTS) {
        page->selectEquipSlot(*slot);
        page->selectEquipCellById(itemId);
    }
    return opened;
}

void CharacterController::closeChaacterView() {
    if (game().ui().findView<CharacterView>()) game().ui().close<CharacterView>();
}

void CharacterController::openRenamePanel() {
    const MainPlayData& player = MainPlayData::get();
    // The level is tested before the waiting time, so a player who fails both is told about the
    // level. The row for renaming must exist in function_open.
    if (confById(table::function_open, RENAME_LEVEL_ROW)->open_level > player.level) {
        TipController::get().showMsgOnNode(lang(text::RenameLevelTooLow));
    } else if (const auto seconds = player.getRenameCd(); seconds > 0) {
        TipController::get().showMsgOnNode(lang(text::RenameCoolingDown, std::to_string(seconds) + "秒"));
    } else {
        game().ui().open<PlayerRenameView>();
    }
}

void CharacterController::requestRename(const std::string& name) {
    // A request refused by the guard returns before renameStr is written, so the stored name stays
    // that of the request already sent.
    if (!_rename.take()) return;
    MainPlayData::get().renameStr = name;
    sendNetMsg(CS_PLAYER_RENAME{.name = name});
}

void CharacterController::openTearDownView() {
    game().ui().open<EquipTearDownView>();
}

void CharacterController::setBgImg(const std::string& picture) {
    if (const auto window = game().ui().findView<CharacterView>()) window->setBgImg(picture);
}

void CharacterController::guideSelectDress() {
    if (const auto page = game().ui().findView<DressView>()) page->guideSelectDress();
}

void CharacterController::guideWearDress() {
    if (const auto page = game().ui().findView<DressView>()) page->guideWear();
}

void CharacterController::showTitleChange(int titleId) {
    if (const auto page = game().ui().findView<TitleView>()) page->titleChange(titleId);
}

void CharacterController::refreshTitleView() {
    if (const auto page = game().ui().findView<TitleView>()) {
        page->refreshAttributeView();
        page->refreshListView();
    }
}

void CharacterController::refreshEquipViews() {
    if (const auto page = game().ui().findView<NatureView>()) {
        page->refreshEquipmentView();
        page->refreshEquipList();
    }
}

void CharacterController::showTearDownResult() {
    if (const auto page = game().ui().findView<NatureView>()) page->refreshEquipList();
    if (const auto window = game().ui().findView<EquipTearDownView>()) window->palyTearDownEffect();
}

void CharacterController::closeSoulLevelUp() {
    if (game().ui().findView(SOUL_STEP_WINDOW)) game().ui().close(SOUL_STEP_WINDOW);
}

void CharacterController::requestTitleListInfo() {
    sendNetMsg(CS_PLAYER_TITLE_INFO{});
}

void CharacterController::requestTitleFight() {
    sendNetMsg(CS_PLAYER_TITLE_FIGHT{});
}

void CharacterController::requestWearTitle(int titleId, bool wears) {
    sendNetMsg(CS_PLAYER_USE_TITLE{.title_id = titleId, .wear = wears ? 1 : 0});
}

void CharacterController::showTipSoulAttribute(const std::vector<SoulAttrGain>& gains, float x, float y, int index,
                                               int star) {
    // A tip already open is reused and only gets new content and a new place. The lookup below
    // relies on the window being open by then.
    if (!game().ui().isOpened<TipSoulAttributeView>()) game().ui().open<TipSoulAttributeView>();
    game().ui().findView<TipSoulAttributeView>()->setContentAndPosition(gains, x, y, index, star);
}

void CharacterController::csSoulRefineProtocol() {
    // The guard is held until getSoulSeverData releases it, so repeated clicks in between send
    // nothing.
    if (_soulUpgrade.take()) sendNetMsg(CS_SOUL_UPGRADE{});
}

void CharacterController::weaponIllusion(int figure) {
    sendNetMsg(CS_CHANGE_FIGURE{.figure = figure});
}

// The fly-up requests belong to the player's protocol, whose controller also hears their refusals.
void CharacterController::requireFlyupUpgrade(int pointId, bool buysMissing) {
    GlobalController::get().requireFlyupUpgrade(pointId, buysMissing);
}

void CharacterController::requireFlyupBreak() {
    // The guard is taken here although another controller sends the request; onSCFlyupBreak
    // releases it.
    if (_flyupBreak.take()) GlobalController::get().requireFlyupBreak();
}

void CharacterController::onSkillInit(const Event::MainPlayerSkillInit& event) {
    getModel().initSkilllist(event.skillList);
    // The first list of skills fires the same event as a rise, so listeners also react when the
    // skills first arrive.
    fireGlobalEvent(Event::SkillLevelUp{});
}

void CharacterController::onSkillUpdate(const Event::MainPlayerSkillUpdate& event) {
    // The model must hold the new level before the page is refreshed, since the page would
    // otherwise draw the old one.
    getModel().updateSkill(event.id, event.level);
    if (const auto page = game().ui().findView<SkillView>()) {
        page->refreshSkillView();
        page->refreshMessageView();
        page->palyLevelUpEffect(event.id);
    }
    fireGlobalEvent(Event::SkillLevelUp{});
}

void CharacterController::onSkillListUpdate(const Event::MainPlayerSkillListUpdate& event) {
    // All records are stored before the page is refreshed, so a round that raises several skills
    // causes one refresh and one event.
    for (const PlayerSkillRecord& record : event.skillList) getModel().updateSkill(record.id, record.level);
    if (const auto page = game().ui().findView<SkillView>()) {
        page->refreshSkillView();
        // Before the details, which plan the next round.
        page->palyAllLevelUpEffect();
        page->refreshMessageView();
    }
    fireGlobalEvent(Event::SkillLevelUp{});
}

// A title won is told beside the one before; one that the table lacks is none.
void CharacterController::onFameTitleChange(const Event::FameTitleChange& change) {
    const auto won = static_cast<int>(change.curVal);
    const auto before = static_cast<int>(change.preVal);
    if (won > before && FameRecord::isTitle(won)) game().ui().open<FameFinishTaskView>(FameRecord::ofRise(before, won));
}

void CharacterController::getSoulSeverData(const SC_SOUL_DATA& packet) {
    // Any soul data frees the guard, whether or not it answers an upgrade.
    _soulUpgrade.release();
    CharacterModel& model = getModel();
    // The old power, stars and position must be read before initSoulData replaces them. An
    // ordinary step is complete when the stars were full and the packet brings 0. The last step is
    // recognised instead by the model having only now reached the last index.
    const std::int64_t oldPower = model.getSoulFightPower();
    const bool hadAllStars = model.getCurSoulStarNum() == CharacterDefine::SoulMaxStarNum;
    const bool wasLast = model.getIsMaxSoulIndex();
    model.initSoulData(packet);
    const bool isLast = model.getIsMaxSoulIndex();
    // There is no old power at login, when nothing has just been completed; and the whole state told again (a resume
    // with data, a rename) completes nothing.
    const bool completedStep = isLast ? oldPower != 0 && !wasLast : hadAllStars && packet.stars == 0;
    // The window gets the power from before the step, which the model no longer holds.
    if (completedStep) game().ui().open(SOUL_STEP_WINDOW, nullptr, {oldPower, isLast});
}

void CharacterController::onSCFlyupPanel(const SC_FLYUP_PANEL& packet) {
    getModel().getFlyupVo().refreshFlyupData(packet.flyup_level, packet.points);
}

void CharacterController::onSCFlyupUpgrade(const SC_FLYUP_UPGRADE& packet) {
    // The point is stored before the two events, so listeners that ask the model see the new
    // level.
    getModel().getFlyupVo().refreshFlyupPointData(packet.point_id, packet.level);
    fireGlobalEvent(Event::FlyupPointRefresh{});
    fireGlobalEvent(Event::RefreshFlyupRedDoc{});
}

void CharacterController::onSCFlyupBreak(const SC_FLYUP_BREAK& packet) {
    _flyupBreak.release();
    // Only the fly-up level is passed on here, unlike the panel packet, which also brings the
    // points.
    getModel().getFlyupVo().refreshFlyupData(packet.flyup_level);
    fireGlobalEvent(Event::FlyupSuccessRefresh{});
    fireGlobalEvent(Event::RefreshFlyupRedDoc{});
}

bool CharacterController::ifSkillCanLevelUpInPos(int slot) const {
    const auto skill = getModel().getSkillByIndex(slot);
    const MainPlayData& player = MainPlayData::get();
    // The player is urged only one level after the next rank has become possible.
    return skill && skill->canRiseAt(player.level - 1) && skill->getLevelUpCost() <= player.copper;
}

bool CharacterController::ifSkillCanLevelUp() const {
    bool isAny = false;
    // Once one slot qualifies, the remaining ones are no longer tested.
    for (int slot = 1; slot <= CharacterDefine::SKILL_SLOTS; ++slot) isAny = isAny || ifSkillCanLevelUpInPos(slot);
    // Copper must also reach 200000: with 150000 and a skill costing 50000 the slot's own test can
    // pass, yet this one answers false and the notice says so.
    return withNotice(FuncId::Role_Skill, isAny && MainPlayData::get().copper >= LEAST_COPPER_FOR_SKILL_DOT);
}

bool CharacterController::isSoulCanLevelUp() const {
    // The function is tested first, so a closed one shows no dot whatever the model holds.
    return FuncOpenController::get().isFuncOpen(FuncId::SoulRefine) && getModel().isSoulShowRedDot();
}

bool CharacterController::isShowDressRed() const {
    return getModel().isShowDressRed();
}

bool CharacterController::isShowGemRed() const {
    return FuncOpenController::get().isFuncOpen(FuncId::Gem) && EquipGemController::getModel().getSysHasRedPt();
}

bool CharacterController::isShowFlyupRed() const {
    // The answer also goes out as a notice for the fly-up function each time this is called.
    return withNotice(FuncId::Flyup, getModel().getFlyupVo().isShowFlyupRed());
}

std::optional<int> CharacterController::getDressComposeMaterialTid(int tid) const {
    // Gives the tid itself back when it is a dress material and nothing otherwise, so the result
    // serves both as a test and as a value.
    return _composeMaterialTid.contains(tid) ? std::optional(tid) : std::nullopt;
}

bool CharacterController::changesDressMaterial(const BagRefreshInfo& change) const {
    const auto isMaterial = [this](int tid) { return getDressComposeMaterialTid(tid).has_value(); };
    // A bag change can bring removed items, a packet of updates or both. The packet may be null,
    // so it is tested before its updates are read; one material in either place is enough.
    return std::ranges::any_of(change.delList, isMaterial, [](const Item& item) { return item->getTid(); }) ||
           (change.packet && std::ranges::any_of(change.packet->updates, isMaterial, &ItemRecord::tid));
}

void CharacterController::onBagRefresh(const Event::BagRefresh& event) {
    // Changes that touch no dress material are dropped here, which spares the listeners a recount
    // of the dress dots.
    if (changesDressMaterial(event)) fireGlobalEvent(Event::UpdateDressRed{});
}
