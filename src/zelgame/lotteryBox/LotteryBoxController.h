// The bond box: the board of a box from the bag, its draws, the wish award and the pet exchange. The replies come
// through the bag, which carries the box's packets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

struct RewardRecord;
struct SC_TREASURE_BOX_EXCHANGE_PET;
struct SC_TREASURE_BOX_GET_WISH_AWARD;
struct SC_TREASURE_BOX_DRAW;
struct SC_TREASURE_BOX_INFO;
class LotteryBoxModel;

class LotteryBoxController : public Controller<LotteryBoxController, LotteryBoxModel> {
public:
    LotteryBoxController();
    /// The board and the draw confirmation's choice were the last player's.
    void backLogin() override;

    /// An expired box is refused with a message.
    void openEnterByBoxId(std::optional<std::int64_t> itemId);
    /// While the board is open only the result window closes.
    void openEnterByMaterial();
    void openLotteryBoxView();
    void openMaterialGetView(std::optional<RewardRecord> reward, std::optional<bool> lucky);
    void openPetGetView(std::optional<RewardRecord> reward, std::optional<bool> lucky);
    void closeMaterialGetView();

    void csTresureBoxInfo(std::int64_t itemId);
    void csTreasureBoxDraw(std::int64_t itemId);
    void csTreasureBoxGetWishAward();
    void csTreasureBoxExchangePet();

    void onSCTreasureBoxInfo(const SC_TREASURE_BOX_INFO& packet);
    void onSCTreasureBoxDraw(const SC_TREASURE_BOX_DRAW& packet);
    void onSCTreasureBoxGetWishAward(const SC_TREASURE_BOX_GET_WISH_AWARD& packet);
    void onSCTreasureBoxExchangePet(const SC_TREASURE_BOX_EXCHANGE_PET& packet);

    /// Unexpired bond materials in the bag.
    static std::int64_t getMaterialCount();
    /// The first unexpired bond box in the bag.
    static std::optional<std::int64_t> getEnterItemId();
    /// The board's box's position in the bag window's list, from 1; 0 when it is not there.
    int getBoxIndexInBag() const;

private:
    // One claim and one exchange in flight: a second tap before the answer would spend the wish or the materials again.
    RequestLatch _wishClaim;
    RequestLatch _petExchange;
};
