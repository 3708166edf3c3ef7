/*
 * Shows a gatherable object, backed by a monster's value object, and turns a tap on it into a
 * gathering request. Its death watch is set up once in init(), while the picture, tap box, name
 * and spoken line are set up anew with each render object.
 */
#include "zelgame/scene/scene_objects/CollectSo.h"

#include "core/utils/Lang.h"
#include "schema/effect.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MonsterUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr double GATHERABLE_CHAT_TIME = 30;

engine::Rect gatherableBox(int effectId) {
    const auto row = ConfigManager::getEffect(effectId);
    // The configured box is used only if the effect has a row and its width is not 0; otherwise
    // the default size is centred on the object.
    if (row && row->boundingbox.width != 0) return FigureUtil::standingBox(row->boundingbox);
    return FigureUtil::centeredOn({}, {BattleConsts::DEFAULT_COLLECTTHINGS_BOUNDINGBOX_WIDTH,
                                       BattleConsts::DEFAULT_COLLECTTHINGS_BOUNDINGBOX_HEIGHT});
}

}  // namespace

CollectSo::CollectSo(Shared<MonsterVo> vo) : BaseSo(std::move(vo)) {}

Ptr<MonsterVo> CollectSo::getVo() const {
    return voAs<MonsterVo>();
}

void CollectSo::init() {
    BaseSo::init();
    // Done here because makeSceneObject calls init() only once the object is fully built and
    // shared.
    MonsterUtil::watchForDeath(*this, *getVo());
}

void CollectSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    const MonsterVo& vo = *getVo();
    getRo()->createParts<Parts::EffectBody>(vo.getModelId());
    // The model id doubles as the effect id, so picture and tap box come from the same id.
    getRo()->setCheckRect(gatherableBox(vo.getModelId()));
    FigureUtil::createNameBoard(*this, BattleConsts::OBJ_TYPE_MONSTER, vo.getName());
    // A language id of 0 means there is no line to say.
    if (vo.getDialogLangID() != 0) showDialogInTime(lang(vo.getDialogLangID()), GATHERABLE_CHAT_TIME);
}

void CollectSo::onTouch(const Event::TouchEvent& event) {
    // Only a touch event that followTap accepts goes on to the gathering request; the rest end
    // here.
    if (!TapUtil::followTap(*this, event, Parts::EffectBody)) return;
    TapUtil::tellSteered();
    SceneView::instance()->playerGather(getId());
}
