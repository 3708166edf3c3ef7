// What the pet show windows, the normal, the senior and the god one, fill alike.
#pragma once

#include <string>
#include <vector>

#include "layout/PetShowBase.h"
#include "layout/PetShowLeft.h"
#include "protocol/ProtocolType.h"

struct ItemDataRow;
struct PetCfgRow;
struct SkillRow;

/// A card, the kind of pet it stands for, and the kind's two skills.
struct PetShowKind {
    Ptr<const ItemDataRow> card;
    Ptr<const PetCfgRow> pet;
    Ptr<const SkillRow> talent;
    Ptr<const SkillRow> ownSkill;

    /// Throws for a card without a kind.
    static PetShowKind ofCard(int cardTid);
    static PetShowKind ofPet(int petTid);
    /// The card's quality step.
    int step() const;
    /// The kind's quality.
    int quality() const;
    std::int64_t fight() const;
    std::int64_t baseFight() const;
};

namespace PetShowParts {

void replaceFigure(Ptr<zel::Widget> area, Weak<zel::Widget>& figure, int effectId);
/// The name, stars and origin, and the figure as large as the page has room for beside the name or under it.
void showLeft(const layout::PetShowLeft& left, Weak<zel::Widget>& figure, const PetShowKind& kind);
/// `compact` is the normal window's form of the talent: its name and description in one text, its icon drawn.
void showBase(const layout::PetShowBase& base, const PetShowKind& kind, bool compact);
void setBackgrounds(const layout::PetShowBase& base, int state, int talentState);
/// The help of the attributes, beside the button.
void showHelp(Ptr<zel::Widget> button, float shiftLeft = 0);
std::string fixedSkillText(int step);
/// Name and value, both in the attribute's colour.
void showAttr(Ptr<zel::Label> name, Ptr<zel::Label> value, const AttrEntry& attr, bool percentForm);

}  // namespace PetShowParts
