// The read-only windows of a kind of pet that the player sees as a card or a chip: the normal one for cards of the
// lower qualities, the senior one for the higher.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ShowTipsPet.h"
#include "layout/ShowTipsPetSp.h"

struct AttrEntry;
struct PetShowKind;

/// Opened with a card, or with a chip and the collect flag; a return to the manual closes into it.
template <class Layout>
class PetShowWindow : public View<Layout> {
public:
    using View<Layout>::View;

    void active(int tid, const std::optional<std::string>& returnView = {}, std::optional<bool> isChip = {});
    void deactive() override;
    void onCloseClick();
    /// A touch outside it is the player's closing too.
    void doPropClose() override { onCloseClick(); }
    virtual void refreshPetView(int cardTid) = 0;

protected:
    void bindAllEvents() override;

    Weak<zel::Widget> _figure;

private:
    int _cardTid = 0;
    std::optional<std::string> _returnView;
};

class TipNormalPetShowView : public PetShowWindow<layout::ShowTipsPet> {
public:
    using PetShowWindow::PetShowWindow;

    void refreshPetView(int cardTid) override;

private:
    void bindAllEvents() override;
    /// The help of the attributes.
    void onTipsClick();
    void addOwnSkill(const PetShowKind& kind);
};

class TipSeniorPetShowView : public PetShowWindow<layout::ShowTipsPetSp> {
public:
    using PetShowWindow::PetShowWindow;

    void refreshPetView(int cardTid) override;

private:
    void bindAllEvents() override;
    /// The help of the attributes, to the left of the button.
    void onTipsClick();
    void addSkillList(const PetShowKind& kind);
    void addHeading(const std::string& text);
    void addEntry(const std::string& text);
    void addAttrRows(const std::vector<AttrEntry>& list);
};
