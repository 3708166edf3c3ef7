// A monster that fights: its body and name plate, what a tap on it does, and the report of its death.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"

class MonsterVo;

class MonsterSo : public ActorSo {
public:
    /// Whether the monsters made from now on are shown. A story hides them, also across maps.
    static void setInitVisible(bool visible);

    explicit MonsterSo(Shared<MonsterVo> vo);

    void init() override;
    Ptr<MonsterVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    void onTouch(const Event::TouchEvent& event) override;
    /// Also for when the main player's camp has changed.
    void onCampChange();

    engine::Rect getLocalBoundingBox() const override;
    engine::Vec2 getCurFirePoint() const override;
    bool getHasDir() const override;

    void playBeatBackAction(engine::Vec2 point, Callback<> onComplete = {}) {
        doBeatBack(point, std::move(onComplete));
    }
    void playBeatFlyAction(engine::Vec2 point) { doBeatFly(point); }

protected:
    virtual void onHpChange();

private:
    void onBodyLoaded();
    bool drawWillChat();
    void createTitleRenderObject();
    void showName();
    void updateHpBarColor();
    void onConfigChange();
    bool isGoddess() const;

    engine::Rect _bodyBox;
    bool _hasBeenDrawn = false;
};
