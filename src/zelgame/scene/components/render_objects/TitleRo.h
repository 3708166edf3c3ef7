// The plate above a scene object: its name, bars, guild, titles and marks, and what it says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/text/TextNode.h"
#include "zelgame/scene/components/render_objects/base/BaseRo.h"
#include "zelgame/scene/components/render_objects/title/TitleElements.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"

/// It needs its owner for all that it shows. Every change lays it out anew.
class TitleRo : public BaseRo {
public:
    explicit TitleRo(BattleConsts::TitleType kind = BattleConsts::OBJ_TYPE_HERO);

    /// Also works out the name's colour.
    void updateName(const std::string& name);
    void updateNameBgImg();
    /// A picture in place of the name.
    void updateBeautyNameBgImg(const std::string& frameName);
    /// The first call decides the size.
    void updateMasterName(const std::string& name, bool isLarge = false);
    void removeMasterName() { remove(_elements.masterLabel); }
    void updateGuildName(const std::string& guildName, int job);
    void removeGuildName() { remove(_elements.guildLabel); }

    // A figure in a window has no bars. Without an image a bar keeps its colour.
    void updateHpBar(double hp, double maxHp, std::string_view image = {});
    /// A maximum of 0 removes it.
    void updateShieldBar(double shield, double maxShield, std::string_view image = {});

    /// An unknown id is logged once and shows nothing.
    void updateTitle(int titleId);
    void removeTitle() { remove(_elements.title); }

    // 0 removes each of these.
    void updateFameTitle(int level);
    void updatePetZhuanShenTitle(int count);
    /// So does 1.
    void updatePetAwakenTitle(int number);
    void updatePetGodTitle(int step);
    void updatePlayerFlyupIcon(int count);
    void updateConvoyIcon(int level);
    void removeFameTitle() { remove(_elements.fameLabel); }
    void removePetZhuanShenTitle() { remove(_elements.zhuanshenTitle); }
    void removePetAwakenTitle() { remove(_elements.petAwakenLabel); }
    void removePetGodTitle() { remove(_elements.petGodStepTitle); }
    void removePlayerFlyupIcon() { remove(_elements.playerFlyupIcon); }
    void removeConvoyIcon() { remove(_elements.convoyIcon); }

    void updateBossOwnTag();
    void removeBossOwnTag() { remove(_elements.bossOwnTag); }
    void updateConvoyRobTag(bool isRobber);
    void removeConvoyRobTag() { remove(_elements.convoyRobTag); }

    /// 1: a task can be handed in. 3: one can be started, which does not replace 1. 0 and 2 show nothing.
    void updateNpcQuestionMarkImg(int state);

    void showDialogInTime(const std::string& text, double seconds);
    /// None hides the bubble.
    void updateDialogContent(const std::optional<std::string>& text);

    // The colour of the name.
    void updateNameColor();
    void updatePlayerNameColor();
    /// The kind decides when no camp does; without one the colour then stays.
    void updateCampColor(int camp, ObjectType kind = ObjectType::None);
    void updatePlayerPKColor(std::int64_t evil, std::int64_t pinkEnd);
    void udpateRobotNameColor();
    void clearPkNameAction() { _pkNameColorAction.dropCallbacks(); }
    engine::Color getOutLineColor() const;

    void updatePosition();
    void fadeOut(double seconds);
    /// Hidden while it gives way to a plate that it would lie over.
    void giveWay(bool yields);
    /// Whether anything of it shows on the screen, and where.
    bool isShown() const;
    engine::Rect getShownBox() const { return _elements.shownBox(); }
    bool notFlip() const override { return true; }
    const TitleElements& getElements() const { return _elements; }

private:
    std::optional<int> fixedZOrder() const override;
    /// A plate in the world is drawn in the pass of the world's labels; one of a figure in a window, with the window.
    void setParent(Ptr<engine::Node> parent, std::optional<int> zOrder = {}) override;
    void onDestroy() override;

    /// An empty path removes the picture.
    void showPicture(Weak<engine::Sprite>& slot, const std::string& picture, engine::Vec2 anchor, float scale = 1);
    /// The picture of a count: none where the art has none.
    void showBadge(Weak<engine::Sprite>& slot, const std::string& picture, engine::Vec2 anchor, float scale = 1);
    Ptr<engine::TextNode> addLabel(float size, const engine::Color& outline);
    void updateBar(Shared<HpBarRo>& bar, double value, double maximum, std::string_view image);
    void showMark(const char* picture);
    void addDialog();
    void setNameColor(const engine::Color& color);
    engine::Color getGuildColor() const;

    template <class Element>
    void remove(Weak<Element>& element) {
        if (!element) return;
        element->destroy();
        updatePosition();
    }

    BattleConsts::TitleType _titleType;
    TitleElements _elements;
    int _questionState = 0;
    Owner _dialogTimer;
    Owner _pkNameColorAction;
};
