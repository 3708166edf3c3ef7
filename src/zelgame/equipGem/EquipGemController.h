// The controller of the gem sockets of the worn equipment: the three gem requests, the gem data that the bag hands
// on, the hole states that follow the bag and the worn pieces, and the red dots worked out every 1.5 s.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseController.h"

struct SC_GEM_STONE_INFO;
class EquipGemModel;

namespace Event {
struct BagRefresh;
struct EquipRefresh;
}  // namespace Event

class EquipGemController : public Controller<EquipGemController, EquipGemModel> {
public:
    void gameStartCallback() override;
    void backLogin() override;

    void reqGemStonePutOn(int position, int gemTid);
    void reqGemStonePutOff(int position, int gemTid);
    /// A gem of 0 raises what it can of the whole slot.
    void reqGemStoneLvUp(int position, int gemTid);
    void onSCGemStoneInfo(const SC_GEM_STONE_INFO& packet);

private:
    void addAllGlobalEventHandler() override;
    void onBagRefresh(const Event::BagRefresh& event);
    void onEquipRefresh(const Event::EquipRefresh& event);

    TimerId _redDotTimer = 0;
};
