// The attribute tab's medals: the two buttons of the shown pet's place beside its figure, and the medal page where a
// worn one is raised in level or in stars.
#pragma once

#include <optional>
#include <string>

#include "core/Timer.h"
#include "zelgame/pet/view/nature/NaturePart.h"

class PetArtifactVo;
struct ArtifactPanelRequest;

namespace Event {
struct PetArtifactUpdate;
}

class NatureMedals : public NaturePart {
public:
    static constexpr int LEVEL_MODE = 1;
    static constexpr int STAR_MODE = 2;

    explicit NatureMedals(PetNatureView& tab);

    void listen(PetNatureView& tab);
    /// The lasting glows of the two buttons.
    void start();
    void stop();

    void refreshAtrifact(Ptr<const PetArtifactVo> reported = {});
    void showArtifactUpLvlView(const ArtifactPanelRequest& request);
    void onArtifactBtnBack();
    void refreshArtifactUpView();
    /// Shows the rise of the page's total power for 2 s.
    void showLvlChange(std::int64_t old, std::int64_t now);

private:
    void showButton(Ptr<zel::Widget> button, int kind, Ptr<const PetArtifactVo> reported);
    void onArtifactClick(int kind);
    void refreshArtifactBtnState(int mode);
    void refreshArtifactBaseInfo();
    void showMedalHead(const PetArtifactVo& medal, const std::string& name, bool isLevelMode);
    /// The medal's power, with the fitted companions' share, now and at the next level or star.
    void showMedalPowers(const PetArtifactVo& medal, bool isLevelMode);
    /// The scrolling blocks of attributes under the powers, and the medal's skill.
    void showMedalBody(const PetArtifactVo& medal, bool isLevelMode);
    void showExtraAttributes(const PetArtifactVo& medal);
    void showLevelRows(const PetArtifactVo& medal, std::int64_t addRate);
    void showStarRows(const PetArtifactVo& medal);
    void showCost(int tid, std::int64_t needed, bool canRaise);
    /// The rows of the page's body, which scroll.
    Ptr<zel::Widget> bodyList() const;
    void addHeading(int title, const std::string& text);
    void addLine(const std::string& text, std::optional<std::int64_t> gain = {});
    void onBtnAction();
    Ptr<const PetArtifactVo> pageMedal() const;

    std::optional<int> _artifactId;
    int _selectType = 0;
    std::int64_t _shownTotal = 0;
    std::optional<TimerId> _changeTimer;
};
