/*
 * Turns a rank activity's link into an opened feature. follow asks mayFollow first, closes the
 * window for the one link that wants it, then hands guild links and those without a case of their
 * own to PropsController and the rest to their feature's controller. No state is kept between
 * calls.
 */
#include "zelgame/openactivity/view/RankActivityLinks.h"

#include "core/managers/ConfigManager.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "schema/link_func_map.h"
#include "schema/rank_activity_cfg.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace RankActivityLinks {

namespace {

constexpr int GUILD_FUNCTION = 24;

}  // namespace

std::vector<IconWay> of(const RankActivityTarget& first) {
    return WayLinks::withIcons(WayLinks::pieces(first.get_des), WayLinks::pieces(first.get_connect),
                               WayLinks::pieces(first.get_image));
}

bool mayFollow(int linkId) {
    const auto row = ConfigManager::getFuncIdByLinkId(linkId);
    // Function id 0 counts as no function, so such a link is refused just like an unknown one.
    if (!row || row->function_id == 0) return false;
    if (!FuncOpenController::get().isFuncOpen(row->function_id, true)) return false;
    if (row->function_id == GUILD_FUNCTION && !GuildController::getModel().getHasGuild()) {
        TipController::get().showMsgOnNode(lang(text::NotInGuild));
        return false;
    }
    return true;
}

bool follow(int linkId, int rankType, BaseView& window) {
    namespace Source = BagDefine::Source;
    if (!mayFollow(linkId)) return false;
    // This comes after mayFollow, so a refused link leaves the window up. Nothing below may use
    // window, as it can be closed by then.
    if (linkId == Source::PetStar) window.close();
    // mayFollow has already found this row, which is why the result is used without a null test;
    // that call must stay first. Guild links leave here, so a case for one in the switch would
    // never be reached.
    if (ConfigManager::getFuncIdByLinkId(linkId)->function_id == GUILD_FUNCTION) {
        return PropsController::get().openGetWayLink({.id = linkId});
    }
    switch (linkId) {
        case Source::QINGYUAN_MATERIAL:
            game().ui().close("BagView");
            LotteryBoxController::get().openEnterByMaterial();
            return true;
        case Source::EXPLORE:
            // Explore has an opening test of its own on top of the function check in mayFollow.
            if (!ExploreController::get().isOpen()) {
                TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
                return false;
            }
            ExploreController::get().openEnter(rankType);
            return true;
        case Source::SevenDaysCelebrate:
            SevenDaysCelebrateController::get().openSevenDaysCelebrateView({.lookType = rankType});
            return true;
        case Source::WU_DOU_ZHI_DIAN: return TowerPVPController::get().openEnter(rankType);
        case Source::PET_CULTIVATE: {
            // The growth window of the least grown pet, its exp books shown.
            if (!PetController::get().openPetGrowUpView(PetController::get().getMinLevelPetIndex())) return false;
            // The window is looked up only after it reported opening. If it is not found, the
            // books are left out and the link still counts as followed.
            if (const auto growth = game().ui().findView<PetNatureView>()) growth->onAddExp();
            return true;
        }
        default: return PropsController::get().openGetWayLink({.id = linkId});
    }
}

}  // namespace RankActivityLinks
