// The merge tab's preview of the merged pet, beside the three boxes: its figures against the main pet's, or a hint
// on what is still missing, and the skills it would keep, ten a page with a dot for each page.
#pragma once

#include <optional>
#include <vector>

#include "layout/PetFuse.h"
#include "protocol/PetRecords.h"
#include "zelgame/pet/model/merge/MergedSkills.h"
#include "zelgame/pet/model/merge/PetMergeAdvice.h"

namespace zel {
class Picturebox;
struct ItemEvent;
}  // namespace zel

class MergePreview {
public:
    explicit MergePreview(const layout::PetFuse& ui) : _ui(ui) {}

    /// The merged pet's figures, shown once both boxes hold a pet and the server's preview has come.
    void refreshMergedAttrs(const std::optional<PetRecord>& merged, const PetPair& pair);
    /// The skills that the pair would merge into, from the first page and with none selected.
    void showSkills(const PetPair& pair);
    /// Fills the skill cell of a page of the grid; false for a cell beyond the last skill, which stays empty.
    bool fillSkillCell(const zel::ItemEvent& event);
    /// Marks the skill whose tip shows, or none.
    void select(std::optional<int> index);
    /// After the grid turned a page.
    void refreshDots();

private:
    const layout::PetFuse& _ui;
    std::vector<MergedSkill> _skillList;
    std::optional<int> _selectedSkill;
    std::vector<Weak<zel::Picturebox>> _dots;
};
