// The looks that the god pet windows share: the god form, heads, and the holders of its skills.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

struct GodPetStepRow;

namespace zel {
class Widget;
class Picturebox;
class Label;
class StarBar;
}  // namespace zel

namespace GodPetLooks {

/// The template's first model, looping, its feet `lowerBy` below the holder's middle; nothing for a template without
/// one.
void showGodForm(Ptr<zel::Widget> holder, int godTid, float lowerBy = 0, float scale = 1);
/// The head of the template's god form.
std::optional<int> godFormHead(int godTid);
/// "icons/items/<head>.png"; an empty picture without a head.
void showHead(Ptr<zel::Picturebox> picture, std::optional<int> head);

/// A skill holder: its icon, its name picture (or its name, where the holder has a label) and its stars.
struct SkillHolder {
    /// Hidden, whole, for a skill that the table lacks.
    Ptr<zel::Widget> root;
    Ptr<zel::Picturebox> icon;
    Ptr<zel::Picturebox> namePicture{};
    Ptr<zel::Label> nameLabel{};
    Ptr<zel::StarBar> stars{};
};
void showSkill(const SkillHolder& holder, int skillId, const std::string& namePicture);
/// The god form's own skill, its gift and its divine circle, by template; 0 for none.
int ownSkillOf(int godTid);
int giftOf(int godTid);
int circleOf(int godTid);
/// The mind skill that the template's second step opens; 0 for none.
int mindSkillOf(int godTid);

void showSkillTip(int skillId);
/// "icons/skills/<icon>.png"; empty for a skill that the table lacks.
std::string skillIcon(int skillId);

/// The title picture of the template's god attribute, attack before defence; empty for a template with neither.
std::string godAttrTitle(int godTid);
bool isGodAttack(int godTid);
/// The first attribute of a step row: from the second step on, the god attribute.
std::optional<AttrEntry> firstAttr(Ptr<const GodPetStepRow> row);

}  // namespace GodPetLooks
