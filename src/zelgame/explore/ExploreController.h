// The controller of the expeditions.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ExploreModel;

struct Expedition {
    enum State { Free, UnderWay, Returned };

    /// A key of explore_cfg.
    int id = 0;
    State state = Free;
    /// A server time.
    std::int64_t endTime = 0;
};

class ExploreController : public Controller<ExploreController, ExploreModel> {
public:
    void openEnter() override { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
    std::vector<Expedition> getExploreList() const { return notYetBuilt(std::vector<Expedition>()); }
    bool isHaveExploreAward() const { return notYetBuilt(false); }
    bool isHaveFreeExplore() const { return notYetBuilt(false); }
    bool isHaveEventAward() const { return notYetBuilt(false); }
    bool isExploreOnExplore() const { return notYetBuilt(false); }
    /// Some expedition scene waits to be collected.
    bool isExploreCanGet() const { return notYetBuilt(false); }
    /// Some expedition scene is free.
    bool isExploreFree() const { return notYetBuilt(false); }
    /// Some expedition event has targets.
    bool isExploreEventAward() const { return notYetBuilt(false); }
    /// The open expedition page goes on with its guide step: it opens the expedition popup.
    void guideGotoExplore() { notYetBuilt(); }
    /// The open expedition popup starts its expedition.
    void guideStartExplore() { notYetBuilt(); }
};
