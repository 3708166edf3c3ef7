// The mount and the wings: their steps, the blessing that attempts fill, the figures that steps reach, the pills,
// and the items that make them jump a step.
#pragma once

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"
#include "protocol/MountProtocol.h"

struct ItemDataRow;
struct MountStepRow;

namespace dev {

struct Strength;

class Mounts : public Topic {
public:
    explicit Mounts(Server& server);

    void onEntry(Session& session) override;
    /// What a try or a pill changed while the connection was cut.
    void onResume(Session& session) override;
    void update(double dt) override;

    /// Sets the figure that the kind shows, to every client.
    void showFigure(Session& session, int type, int figure);
    /// The figure that the kind shows now.
    static int figureOf(Character& character, int type) { return recordOf(character, type).res_id; }
    /// Shows the figure of the step reached again.
    void showStepFigure(Session& session, int type);
    /// The step a character's mount or wings have reached; 0 before the first.
    static int stepOf(Character& character, int type) { return recordOf(character, type).step; }
    /// What the kind gives now and at each later step, with its pills and the owned figures that have not run out.
    SC_CONSUME_ATTR attributesOf(Character& character, int type) const;
    /// The growth and aptitude pills that the owned figures allow beyond the step's own caps.
    std::pair<int, int> extraPillCaps(Character& character, int type) const;

private:
    void onInfo(Session& session, const CS_CONSUME_INFO& request);
    void onStep(Session& session, const CS_CONSUME_STEP& request);
    void onFigure(Session& session, const CS_CONSUME_FIGURE& request);
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void onFunctionOpened(Session& session, int functionId);
    void onKilled(Session& session, Actor& monster);
    void addBonuses(Character& character, Strength& strength);
    void addGmCommands();

    void sendState(Session& session, int type);
    void lendBlessing(Character& character, int type);
    void sendAttributes(Session& session, int type);
    void raise(Session& session, int type);
    void setStep(Session& session, int type, int step);
    bool usePill(Session& session, int type, bool isGrowth);
    bool useJumpItem(Session& session, const ItemDataRow& item);
    void tellJumpStep(Session& session, const ItemDataRow& item);
    static int jumpKindOf(const ItemDataRow& item);
    /// The step at which the item raises its kind.
    static int jumpStepOf(const ItemDataRow& item);
    void clearExpiredBlessings(Session& session);

    static SC_CONSUME_INFO& recordOf(Character& character, int type);
    /// The caps of the two pills at the step, with what the owned figures add.
    std::pair<int, int> pillCaps(Character& character, int type, const MountStepRow& row) const;

    Interval _checkInterval;
    /// The item being used has run out of time, which makes a step-jump item an exchange.
    bool _isUseExpired = false;
};

}  // namespace dev
