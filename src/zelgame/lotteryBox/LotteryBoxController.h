// The controller of the bond box board.
#pragma once

#include <cstdint>
#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

struct SC_TREASURE_BOX_EXCHANGE_PET;
struct SC_TREASURE_BOX_GET_WISH_AWARD;
struct SC_TREASURE_BOX_DRAW;
struct SC_TREASURE_BOX_INFO;
class LotteryBoxModel;

class LotteryBoxController : public Controller<LotteryBoxController, LotteryBoxModel> {
public:
    void onSCTreasureBoxExchangePet(const SC_TREASURE_BOX_EXCHANGE_PET&) { notYetBuilt(); }
    void onSCTreasureBoxGetWishAward(const SC_TREASURE_BOX_GET_WISH_AWARD&) { notYetBuilt(); }
    void onSCTreasureBoxDraw(const SC_TREASURE_BOX_DRAW&) { notYetBuilt(); }
    void onSCTreasureBoxInfo(const SC_TREASURE_BOX_INFO&) { notYetBuilt(); }
    void openEnterByBoxId(std::optional<std::int64_t> /*itemId*/) { notYetBuilt(); }
    void openEnterByMaterial() { notYetBuilt(); }
};
