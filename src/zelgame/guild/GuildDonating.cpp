// The guild controller's donation: the window's entry, its request and the answers.
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/GuildProtocol.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guild/GuildAnswers.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/donate/GuildDonateView.h"
#include "zelgame/tip/TipController.h"

namespace {

// The seconds for which pointBriefly leaves its arrow up.
constexpr double GUIDE_ARROW_SECONDS = 2;
constexpr int DONATE_OK = 0;
/// The text of each answer code, from 0.
constexpr int DONATE_RESULTS[]{text::GuildDonated, text::GuildDonateNotInGuild, text::GuildTokenAllowanceUsedUp};

}  // namespace

// The gate that this window's entry shares with openGuildWareHouse. The function check runs first,
// so a player for whom the guild function is closed never gets the tip about having no guild.
bool GuildController::mayOpenActivity() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Guild, true)) return false;
    if (getModel().getHasGuild()) return true;
    TipController::get().showMsgOnNode(lang(text::NotInGuild));
    return false;
}

// A null target is skipped. The arrow goes up at once and a timer takes it down after 2 seconds;
// the callback is registered with the target as its owner.
void GuildController::pointBriefly(Ptr<zel::Widget> target, int textId) {
    if (!target) return;
    GuideController::get().createGuideArrow(target, lang(textId), GuideDefine::GUIDE_ARROW_DIR::LEFT);
    game().timer().delayCallback(GUIDE_ARROW_SECONDS,
                                 {*target, [target] { GuideController::get().removeGuideArrowOf(target); }});
}

// The arrow is optional help: it needs both the caller's wish and a window that really opened,
// since the button is asked of the view.
void GuildController::openGuildDonateView(bool withArrow) {
    if (!mayOpenActivity()) return;
    const auto view = game().ui().open<GuildDonateView>();
    if (withArrow && view) pointBriefly(view->getAddTokenBtn(), text::GuideDonateTokens);
}

void GuildController::sendPlayerDonate(int kind, std::int64_t amount) {
    // A second tap before the answer would give the same amounts again.
    if (!_donations.take(kind)) return;
    // The kind is now held until onSCPlayerDonate releases it, so one donation per kind can be
    // under way while other kinds stay free.
    sendNetMsg(CS_PLAYER_DONATE{.type = kind, .num = amount});
}

// The release stands before the code check because a refused donation must free its kind too.
// After the early return it would leave that kind blocked.
void GuildController::onSCPlayerDonate(const SC_PLAYER_DONATE& packet) {
    _donations.release(packet.type);
    GuildAnswers::show(DONATE_RESULTS, packet.code);
    if (packet.code != DONATE_OK) return;
    if (const auto view = game().ui().findView<GuildDonateView>())
        view->donateSuccess(packet.add_contribution, packet.add_fund);
}

void GuildController::onSCTodayToken(const SC_TODAY_TOKEN& packet) {
    getModel().initGuildTokenDonateNumber(packet.num);
}
