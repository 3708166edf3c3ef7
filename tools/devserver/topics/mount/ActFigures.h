// The act figures: extra looks of the mount, the wings and the weapon, activated, renewed and strengthened with their
// items, and the look that each kind shows.
#pragma once

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/ChangeAppearanceProtocol.h"

struct ItemDataRow;
struct FigureLevel;

namespace dev {

/// The kinds of looks: the mount, the wings and the weapon.
namespace LookKind {
constexpr int MOUNT = 1;
constexpr int WING = 2;
constexpr int WEAPON = 3;
}  // namespace LookKind

class ActFigures : public Topic {
public:
    explicit ActFigures(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;

    /// The figures of a kind that are owned, and, for the attributes, those that have not run out.
    std::vector<ActFigureRecord> owned(Character& character, int type) const;
    std::vector<ActFigureRecord> unexpired(Character& character, int type) const;
    /// The level's row of a figure; empty beyond its levels.
    static Ptr<const FigureLevel> levelOf(int type, int figureId, int level);
    /// What owning the figure adds to the growth and aptitude pill caps of the mount or the wings.
    static std::pair<int, int> pillBonusOf(int type, int figureId);

    /// Figures changed their attributes, so the kind's power changes.
    Signal<Session&, int> figuresChanged;

private:
    void onStep(Session& session, const CS_STEP_ACT_FIGURE& request);
    void onChoose(Session& session, const CS_CHOOSE_FIGURE& request);
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void addGmCommands();
    /// A look whose time has run out is taken off: its kind shows the look of its step again.
    void takeOffRunOut(Session& session);

    /// Activates, renews or re-activates, as an item does.
    void grant(Session& session, int type, int figureId, std::int64_t seconds);
    void store(Session& session, const ActFigureRecord& record);
    static SC_SEND_ACT_FIGURE_INFO& figuresOf(Character& character);

    Interval _expiryCheck;
};

}  // namespace dev
