// The tip service's lists of what was gained or can be, and of the ways to a currency.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/tip/model/constData/TipDefine.h"

class GetItemView;
class PropsVo;
class TipHowToBeRich;
struct RewardRecord;

struct GiftPreviewOptions {
    std::optional<std::string> title{};
    /// A derived position; without one it opens in the middle.
    std::optional<engine::Vec2> point{};
    // These two are for an empty list.
    std::optional<std::string> emptyText{};
    Callback<> onGo{};
    /// Ticks off every reward.
    bool isGot = false;
    std::optional<int> helpTextId{};
};

/// One way to earn a currency: a link, or an action of its own.
struct CurrencyWay {
    std::string name;
    /// A BagDefine::Source.
    int linkID = 0;
    /// While this window is open the link is not followed.
    std::string turnView{};
    int FuncID = 0;
    Callback<> func{};
};

class TipRewards {
public:
    // The you-got window. A reward of an unknown template is logged and left out.
    void showgetSomething(const std::vector<RewardRecord>& items, const std::string& message = {});
    void showPropsList(std::vector<Shared<PropsVo>> items, const std::string& message = {});
    /// The best first, by the rewards' own colours.
    void showGetGiftResult(const std::vector<RewardRecord>& rewards, const std::string& message = {});
    /// The best first, by their templates' colours.
    Ptr<GetItemView> showDCSortGiftResult(const std::vector<RewardRecord>& rewards, const std::string& message = {});
    void showPetDecomposeAward(const std::vector<RewardRecord>& rewards, const std::string& message = {});
    void showExploreGift(const std::vector<RewardRecord>& rewards, const std::string& message,
                         const std::string& titlePicture);

    void showGiftPreview(const std::vector<RewardRecord>& rewards, const GiftPreviewOptions& options = {});
    /// An award without a row shows nothing.
    void showGiftPreview(int awardId, const GiftPreviewOptions& options = {});
    void showBossTipView(int guildBossId);
    void showGetWeaponByLevel(int suitLevel);

    void showGoldNoEnough();
    /// The ways are usually one of TopCurrencyConst::GetWay; the point is a derived position.
    Ptr<TipHowToBeRich> showHowToBeRich(TipDefine::GoldType kind, std::vector<CurrencyWay> ways, engine::Vec2 point);
};
