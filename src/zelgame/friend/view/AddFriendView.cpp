/*
 * Shows players to befriend as cards, and sends searches, refreshes and friend requests through
 * FriendController. Opening asks for recommendations and draws at once what the model already
 * holds; RecommendDataChange then redraws the cards. A search answer comes in through
 * showFindPlayer and uses the same card list, so the two kinds of result replace each other. The
 * refresh cooldown is rebuilt from a start time kept in the model, while the search lock lives in
 * the view and is paused and resumed with it.
 */
#include "zelgame/friend/view/AddFriendView.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/view/PlayerCard.h"
#include "zelgame/global/GameData.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr int ON_OPENING = 1;
constexpr int ON_REFRESH = 2;
constexpr int CARDS_STATE = 0;
constexpr int NOBODY_STATE = 1;

std::int64_t serverNow() {
    return GameData::get().getServerTime();
}

}  // namespace

AddFriendView::AddFriendView(const ViewContext& context)
    : UnFullScreenViewMaster(context),
      _refresh(*this, _ui.btnRefresh, _ui.btnRefresh.refreshText, lang(text::WordRefresh),
               ButtonCooldown::EndAt::TickAfterZero) {}

void AddFriendView::bindAllEvents() {
    bindEvent(_ui.btnSearch, &AddFriendView::search);
    bindEvent(_ui.btnRefresh, &AddFriendView::refresh);
}

void AddFriendView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RecommendDataChange>(&AddFriendView::showRecommends);
}

void AddFriendView::active() {
    _searchLock.resume();
    FriendController::get().reqRecommendFriend(ON_OPENING);
    showRecommends();
    // A start of 0 means no refresh by hand yet. Otherwise the cooldown goes on to its old end:
    // started at 1000 and opened at 1003, 3 is below 5 and the button waits until 1005. Opened at
    // 1005 or later, nothing is started.
    const std::int64_t started = FriendController::getModel().friendRecommendTime;
    if (started > 0 && serverNow() - started < FriendDefine::FIND_FRIEND_CD)
        _refresh.start(started + FriendDefine::FIND_FRIEND_CD);
}

void AddFriendView::deactive() {
    _searchLock.pause();
    // The start stays in the model, so that an opening soon after resumes the cooldown.
    _refresh.stop();
}

void AddFriendView::showRecommends() {
    fillCards(FriendController::getModel().recommendList());
}

void AddFriendView::fillCards(const std::vector<RecommendVo>& players) {
    // Set on each fill, because an earlier search may have left the page on the state for nobody.
    _ui.result->setState(CARDS_STATE);
    const auto& list = _ui.result.lvRecommend;
    list->clearItems();
    for (const RecommendVo& player : players) {
        const auto card = list->addItem<layout::Addfriends::Result::Card>();
        card->setName("card" + player.playerId);
        showPlayerCard(card, {.name = player.playerName,
                              .guildName = player.guildName,
                              .level = player.playerLv,
                              .sex = player.playerSex,
                              .vip = player.vip,
                              .avatar = player.avatar});
        // Id and name are captured by value: the player reference points into the caller's list,
        // which for a search is a temporary that is gone before any click.
        bindEvent(card.btnAdd, [this, id = player.playerId, name = player.playerName, widget = Ptr<zel::Widget>(card)] {
            // Checked before the card is removed, so with a full friend list the card stays and no
            // request goes out.
            if (FriendController::getModel().isFriendListFull())
                return TipController::get().showMsgOnNode(lang(text::FriendListFull));
            _ui.result.lvRecommend->removeItem(widget);
            FriendController::get().reqAddFriend(id, name);
        });
        bindEvent(card.portrait, [id = player.playerId] {
            using enum PlayerBtnFunction;
            const auto found = FriendController::getModel().getRecommendVoById(id);
            if (!found) return;
            FriendController::get().ShowFriendOperationView(
                {.playerId = found->playerId,
                 .playerName = found->playerName,
                 .playerLv = found->playerLv,
                 .guildName = found->guildName,
                 .headIcon = found->avatar,
                 .btnList = {CheckInfo, PrivateChat, BlackName, CopyName, InviteGuild, InviteTeam, AddFriend}});
        });
    }
}

void AddFriendView::search() {
    const std::string text = _ui.input->getText();
    if (text.empty()) return TipController::get().showMsgOnNode(lang(text::SearchIsEmpty));
    // An empty text was turned away before this, so it neither sends a request nor starts the
    // lock.
    if (_searchLock.isRunning())
        return TipController::get().showMsgOnNode(lang(text::SearchCooling, _searchLock.getSecondsLeft()));
    FriendController::get().reqFriendFind(text);
    _searchLock.start(FriendDefine::FIND_FRIEND_CD, {}, {}, {.stepAtOnce = false});
}

void AddFriendView::showFindPlayer(const RecommendVo& found) {
    // Both an empty id and "0" count as no player, and the card list is left untouched behind the
    // other state.
    if (found.playerId.empty() || found.playerId == "0") return _ui.result->setState(NOBODY_STATE);
    fillCards({found});
}

void AddFriendView::refresh() {
    FriendController::get().reqRecommendFriend(ON_REFRESH);
    // Kept in the model as well as in the button, since deactive() stops the button's cooldown and
    // active() needs the start to resume it.
    FriendController::getModel().friendRecommendTime = serverNow();
    _refresh.start(serverNow() + FriendDefine::FIND_FRIEND_CD);
}
