// The tip of a medal, with its fight values, attributes by level and star, and its upgrade buttons or ways to get
// it; and the list of every open place's two medals.
#pragma once

#include <map>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/ArtifactList.h"
#include "layout/ArtifactTips.h"

class PetArtifactVo;

/// Lives in the tip container, which refills it with `resetData`.
class TipArtifactView : public View<layout::ArtifactTips> {
public:
    using View::View;

    /// How much taller the attributes are when the bottom is empty.
    static constexpr float EMPTY_BOTTOM_GAIN = 80;

    void active(int artifactId, bool isGet, bool isShowUpBtn) { resetData(artifactId, isGet, isShowUpBtn); }
    void deactive() override;
    void resetData(int artifactId, bool isGet, bool isShowUpBtn);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void refreshVeiw();
    void showDecoration(const PetArtifactVo& medal);
    void showAttributes(const PetArtifactVo& medal);
    void addHeading(int state, const std::string& markup);
    void addAttrRows(const std::vector<std::pair<std::string, std::string>>& cells);
    void showBottom(const PetArtifactVo& medal);
    void openUpgrade(int mode);
    void removeEffects();

    int _artifactId = 0;
    bool _isGet = false;
    bool _isShowUpBtn = false;
    float _listHeight = 0;
    Weak<zel::Widget> _bgEffect, _ringEffect;
};

class TipArtifactListView : public View<layout::ArtifactList> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void onRowAdd(const zel::ItemEvent& event);
    void fillCell(const layout::ArtifactList::Row::Cell& cell, int position, int kind);
    void onHeadClick(int position);
    void onCellClick(int position, int kind);

    std::map<int, std::string> _fitSlots;
};
