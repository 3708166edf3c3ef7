// Breaks chosen depot xinfa down into xinfa experience with one request: chosen one by one or by colour.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SkillTearDown.h"
#include "zelgame/pet/model/topics/PetSkillDepot.h"

namespace Event {
struct PetXFDecomposeSucc;
}

class PetXFDecomposeView : public View<layout::SkillTearDown> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshView();
    void refreshExp();
    void onCellAdd(const zel::ItemEvent& event);
    void onCellClick(int index);
    void choose(const PetSkill& copy, bool isChosen);
    void onColourBox(int colour, Ptr<zel::Checkbox> box);
    void onDecompose();
    void onSucceeded(const Event::PetXFDecomposeSucc& event);
    void sumGain();
    std::vector<int> chosenCells() const;

    XinfaSelection _selectedIndexs;
    /// The cells chosen when the request went, from 0: the server may take their copies from the depot before it
    /// answers, and the window, which is not drawn again until then, still shows them there.
    std::vector<int> _sentCells;
    std::int64_t _addVal = 0;
    bool _noCanClick = false;
};
