// The ground of the peak competition's tests: the player at the competition's level over real sockets among the
// server's bots, led through its stages by the game master's clock.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/GameConsts.h"
#include "core/utils/Lang.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakRoyale.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/minimap/MiniMapController.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/view/enter/PeakCompetitionEnterView.h"
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/peakCompetition/view/rank/PeakCompetitionRankViews.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionMultiCombatTraceView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionRoyalePanels.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"

class PeakCompetitionPlay : public AgainstServer {
protected:
    /// The box of the preparation hall.
    static constexpr int HALL_BOX = 930301;
    /// More than the bots' kills can bring them in a short battle royale.
    static constexpr int LEADING_SCORE = 1000;

    explicit PeakCompetitionPlay(int bots = 20) : AgainstServer(Link::Sockets, {.bots = bots}) {}

    static PeakCompetitionModel& model() { return PeakCompetitionController::getModel(); }
    static std::int64_t honour() { return MainPlayData::get().honor; }
    template <class V>
    void waitFor() {
        advanceUntil([] { return game().ui().isOpened<V>(); });
    }
    void waitForMap(bool (*isIn)()) {
        advanceUntil([isIn] { return isIn() && !SceneModel::get().getIsChangeMapLoading(); });
        advance(std::chrono::milliseconds(500));
    }
    void startCompetition() {
        gm("level 80");
        gm("clockto 20 59");
        advance(std::chrono::seconds(1));
        gm("clocknext");
        advanceUntil([] { return model().getActivityStage() == 1; });
    }
    void nextStage(int stage) {
        gm("clocknext");
        advanceUntil([stage] { return model().getActivityStage() == stage; });
    }
    /// The competition begins and the player enters its preparation hall.
    void enterPrepareHall() {
        startCompetition();
        PeakCompetitionController::get().requestEnterPrepare();
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    }
    /// From the hall into the battle royale's area.
    void fightInTheRoyale() {
        nextStage(2);
        waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
    }

    /// Leaves him half his life, as the server and his client see it; returns what is left.
    std::int64_t woundToHalf() {
        const std::int64_t half = dev::baseData(session()).max_hp / 2;
        if (const auto self = server.topic<dev::World>().actorOf(session())) self->hp = half;
        server.topic<dev::Players>().set(session(), AttributeConsts::UPDATE_HP, half);
        return half;
    }

    /// Through the battle royale into his ring of the knockout's first round.
    void reachTheKnockoutRing() {
        enterPrepareHall();
        fightInTheRoyale();
        waitFor<PeakCompetitionMultiCombatResultView>();
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
        game().ui().close<PeakCompetitionMultiCombatResultView>();
        nextStage(3);
        nextStage(4);
        waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
        waitFor<PeakCompetitionSingleCombatBattleView>();
    }
    /// With the rival through the preparation and the battle royale back into the hall, the two first and second by
    /// score (the rival ahead by `rivalLead`), so that they meet in the first quarter-final.
    void leadTheRoyaleWith(RawPlayer& rival, int rivalLead = 0) {
        enterPrepareHall();
        rival.send(CS_MELEE_1V1_PROMOTION_ENTER{});
        arrive(rival);
        nextStage(2);
        waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
        arrive(rival);
        // The bots' fights among themselves score for them every few seconds, and this royale lasts for some: with
        // the lead in score the two still outlast it.
        auto& entrants = server.topic<dev::PeakCompetition>().entrants();
        entrants.at(session().character->id()).score = LEADING_SCORE;
        entrants.at(rival.id()).score = LEADING_SCORE + rivalLead;
        advance(std::chrono::seconds(4));
        nextStage(3);
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
        arrive(rival);
        game().ui().close<PeakCompetitionMultiCombatResultView>();
    }
    /// Out of the battle royale, back in the hall with its result seen.
    void outOfTheRoyale() {
        waitFor<PeakCompetitionMultiCombatResultView>();
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
        game().ui().close<PeakCompetitionMultiCombatResultView>();
    }
    /// Fells the opponent in his ring at the match stage, and leaves by the won window.
    void winTheMatchOf(int stage) {
        nextStage(stage);
        waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
        waitFor<PeakCompetitionSingleCombatBattleView>();
        gm("peakwin");
        waitFor<PeakCompetitionSingleCombatSuccessView>();
        click("btnConfirm");
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    }
    /// The boxes that stand in the preparation hall.
    std::vector<Ptr<dev::Actor>> hallBoxes() {
        auto& world = server.topic<dev::World>();
        const int copy = world.copyOf(dev::PeakCompetition::PREPARE_MAP, dev::PeakCompetition::HALL_OWNER);
        std::vector<Ptr<dev::Actor>> boxes;
        for (const auto actor : world.actorsOn({dev::PeakCompetition::PREPARE_MAP, copy})) {
            const auto box = actor->template as<MapMonsterRecord>();
            if (box && box->tid == HALL_BOX && actor->hp > 0) boxes.push_back(actor);
        }
        return boxes;
    }
    /// How many of the items that the box award shows the player holds.
    static std::int64_t heldOfShown() {
        std::int64_t held = 0;
        for (const RewardRecord& item : model().getSingleCombatBoxAwardData())
            held += BagController::getModel().getCntByItemTId(item.tid);
        return held;
    }
    /// The one whom the player fights in his ring.
    static std::string opponent() {
        for (const auto& [id, fighter] : model().getSingleCombatPlayerData())
            if (id != MainPlayData::get().playerId) return id;
        return {};
    }
    static std::int64_t opponentHp() { return model().getSingleCombatPlayerData().at(opponent()).hp; }
    /// No panel of the fight covers a fighter's name plate.
    bool platesStandClearOfThePanels() const {
        for (const std::string& id : {MainPlayData::get().playerId, opponent()}) {
            const auto fighter = SceneQueries::getActorSo(id);
            const auto plate = fighter ? fighter->getRo()->getParts<::Parts::Title>() : nullptr;
            const auto name = plate ? plate->getElements().nameLabel : nullptr;
            if (!name) continue;
            for (const auto panel : {"conPlayer1", "conPlayer2", "conPet1", "conPet2"}) {
                const auto shown = findWidget(panel);
                if (shown && shown->getWorldBoundingBox().intersects(name->getWorldBoundingBox())) return false;
            }
        }
        return true;
    }
    /// The two fighters as the player's screen shows them are no nearer than their two bodies as drawn, a rider's his
    /// mount's, less a step's rounding: neither stands or rides in the other.
    bool fightersStandApart() const {
        constexpr double ROUNDING = 8;
        const auto self = SceneQueries::getActorSo(MainPlayData::get().playerId);
        const auto other = SceneQueries::getActorSo(opponent());
        if (!self || !other) return false;
        return self->getPosition().distance(other->getPosition()) >=
               self->getDrawnVolume() + other->getDrawnVolume() - ROUNDING;
    }
    /// The two fighters' names, each over its own figure, overlap nowhere.
    bool platesStandApart() const {
        std::vector<engine::Rect> names;
        for (const std::string& id : {MainPlayData::get().playerId, opponent()}) {
            const auto fighter = SceneQueries::getActorSo(id);
            const auto plate = fighter ? fighter->getRo()->getParts<::Parts::Title>() : nullptr;
            const auto name = plate ? plate->getElements().nameLabel : nullptr;
            if (!name || !name->isVisible()) return false;
            names.push_back(name->getWorldBoundingBox());
        }
        return !names.at(0).intersects(names.at(1));
    }
};
