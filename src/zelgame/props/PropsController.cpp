/*
 * Opens item tips and follows the links that tell where an item is obtained. onGetWayClick() is
 * the checked way in: it tests the link's function and guild before handing over to
 * openGetWayLink(), which announces the link and runs the opener registered for it. Other code may
 * call openGetWayLink() directly and so pass by those tests. usePropGuide() is a separate route
 * that picks a window by the item's source code.
 */
#include "zelgame/props/PropsController.h"

#include "core/mvc/BaseView.h"
#include "core/utils/Common.h"
#include "schema/link_func_map.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/links/GetWayLinks.h"
#include "zelgame/props/view/ConsumePropTipView.h"
#include "zelgame/props/view/PropUse.h"

namespace {

namespace Source = BagDefine::Source;

// Does nothing when no window was opened or no front view was named, so callers can pass on an
// opener's result untested.
void putInFrontOf(Ptr<BaseView> opened, const std::string& frontView) {
    if (opened && !frontView.empty()) opened->setFrontView(frontView);
}

// Both ends of the range belong to it. It rests on the numeric order of the sources, so a source
// numbered between the two is exempt from the unlock test as well.
bool needsNoFunction(int link) {
    return link == Source::PetDecompose || (link >= Source::NewYearLottery && link <= Source::YuanXiaoActivityMall);
}

// Closes an open tip of the same type first, so the new one replaces it instead of lying on top of
// it.
template <class Tip>
Ptr<Tip> openTipAnew(Ptr<BaseView> parent) {
    game().ui().close<Tip>();
    return game().ui().openChild<Tip>(parent);
}

}  // namespace

PropsController::PropsController() : _links(std::make_unique<GetWayLinks>()) {}

// Defined here, where GetWayLinks is a complete type, as the unique_ptr needs in order to delete
// it.
PropsController::~PropsController() = default;

void PropsController::showItemTips(const Item& item, Ptr<BaseView> parent) {
    openTipAnew<ItemTipsView>(parent)->refreshUIByData(item);
}

void PropsController::showConsumeItemTips(const Item& item, Ptr<BaseView> parent, int mountKind, int pillKind,
                                          const std::optional<MountPills>& other) {
    openTipAnew<ConsumePropTipView>(parent)->refreshUIByData(item, mountKind, pillKind, other);
}

void PropsController::showBeautyHeartTips(int kind, const ViewArg& pet) {
    PetController::get().openPetBreakTipsView(kind, pet);
}

void PropsController::closePropUse() {
    game().ui().close<PropUse>();
}

// An open PropUse window is left out: three open windows with PropUse among them count as two.
int PropsController::countWindowsOverHud() {
    const UI& ui = game().ui();
    return ui.getOpenUICount() - (ui.findView<PropUse>() ? 1 : 0);
}

void PropsController::onGetWayClick(const GetWayLink& link) {
    const auto row = ConfigManager::getFuncIdByLinkId(link.id);
    if (!row) return;
    // A row without a function leads to the unlock test all the same, which never finds it open.
    if (!needsNoFunction(link.id)) {
        if (!FuncOpenController::get().isFuncOpen(row->function_id, true)) return;
        if (row->function_id == FuncId::Guild && !GetWayLinks::checkHasGuild()) return;
        // This link ends at the lottery box and does not go on to openGetWayLink(), so no
        // PROPS_LINK event is fired here.
        if (link.id == Source::QINGYUAN_MATERIAL) return LotteryBoxController::get().openEnterByMaterial();
    }
    openGetWayLink(link);
}

// The result tells whether an opener is registered for the id, not whether a window came up. The
// event is fired even for an unknown id.
bool PropsController::openGetWayLink(const GetWayLink& link) {
    // A copy: the event may close the window that holds the link.
    const GetWayLink followed = link;
    fireGlobalEvent(Event::PROPS_LINK{});
    const auto open = _links->find(followed.id);
    if (open) putInFrontOf((*open)(followed), followed.frontView);
    return static_cast<bool>(open);
}

// Returns false when the item has no guide: it is not a material, its subtype is not in the list,
// or its source has no case below. True means a guide was started.
bool PropsController::usePropGuide(const PropsVo& item, const std::string& frontView) {
    using namespace CharacterDefine;
    if (item.getType() != BagDefine::ItemType::MATERIA ||
        !Common::IsInList(BagDefine::USE_GUIDE_PROP_LIST, item.getSubtype()))
        return false;
    constexpr bool WITH_ARROW = true;
    PetController& pets = PetController::get();
    switch (item.getUicode()) {
        case Source::RADING_ADVANCED:
            putInFrontOf(CharacterController::get().openSubView(ViewIndex::Mount, WITH_ARROW), frontView);
            break;
        case Source::PLUME_ADVANCED:
            putInFrontOf(CharacterController::get().openSubView(ViewIndex::Wing, WITH_ARROW), frontView);
            break;
        case Source::CHARACTER_STRENGTH:
            putInFrontOf(ForgingController::get().openStrengView(WITH_ARROW, item.itemTid), frontView);
            break;
        // This case and those after it do not use frontView; only the mount, wing and
        // strengthening windows are given one.
        case Source::GUILD_BOSS: GuildController::get().openEnterBossView(WITH_ARROW); break;
        case Source::PET_CULTIVATE:
            // The guide picks the pet with the lowest level and the book that matches the item.
            pets.openPetGrowUpView(pets.getMinLevelPetIndex(), PetConst::ExpBookIndex(item.itemTid));
            break;
        case Source::GUILD_DONATE: GuildController::get().openGuildDonateView(WITH_ARROW); break;
        case Source::ConvoyPet: ConvoyController::get().goToFindBeginNpc_withArrow(); break;
        default: return false;
    }
    return true;
}
