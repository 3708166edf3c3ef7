// The effect of the older windows: one animation of the effect table, played from its "csprite" file once that has
// loaded. Requests made while it loads wait for it; a stand-in shown while its resource pack is missing gives way to
// the real effect when the pack arrives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Color.h"
#include "zelgame/global/view/OlderObject.h"

struct EffectRow;
namespace engine {
class AnimationNode;
}

namespace older {

/// The older name of the node that plays effect files.
using FrameAnimation = engine::AnimationNode;

class Effect : public Object {
public:
    using Ready = Callback<void(Effect&)>;

    /// `resDownLoadCallback` tells the owner that the real effect has replaced the stand-in; give it the owner's
    /// lifetime.
    explicit Effect(std::string name, Ready resDownLoadCallback = {});

    /// Reads the shown effect's row and starts loading its file. A pack name makes the effect wait for that pack and
    /// then show the real one. Comes before any other request.
    void setInfo(int shownId, int realId, bool isSync = false, Ready onLoaded = {}, std::string ext = {});

    // While the file loads these are kept and applied once it has; afterwards they act at once.
    void playAnimation(bool loops = false, Callback<> onEnd = {});
    /// Ignored while loading: a play asked for earlier still starts.
    void stopAnimation();
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    /// Seconds for one pass; 0 changes nothing.
    void setTotalTime(double seconds);

    /// A named program of the shader folder on the animation; none gives the plain look back.
    void setShader(const std::string& name);
    void setShaderEffect(engine::Effect effect);

    Ptr<FrameAnimation> getAnimation() const { return _animation.get(); }
    bool isLoading() const { return _isLoading; }
    int getEffectId() const { return _effectId; }
    int getRealId() const { return _realId; }
    bool isWaitingForPack() const { return !_extFlag.empty(); }
    /// Centred on the effect's position.
    engine::Rect getBoundingBox() const override;
    /// For developers: frames the effect, and with `recursive` each of its older children too.
    void showEffectBoundingBox(bool recursive = false, float lineWidth = 1,
                               const engine::Color& color = engine::Color::rgb(255, 0, 0));

    /// A new node, and the file loaded again.
    void init();
    /// The pack has arrived: the real effect takes the stand-in's place and plays as the last request asked.
    void extDownloadCallBack();
    /// Marks the pictures of these sheets resident. Nothing in the effect fills the list.
    void setResident() const;
    std::vector<std::string> residentSheets;

private:
    void initNode();
    void initDisplay() { initFrameCache(); }
    void initFrameCache();
    void onFileLoaded();
    void initAnimation();
    void playAnimationAffterLoad();
    void readRow(const EffectRow& row);

    Ready _resDownLoadCallback;
    int _effectId = 0;
    int _realId = 0;
    std::vector<std::string> _cspriteList;
    std::string _fileHead;
    int _startFrame = 0;
    int _endFrame = 0;
    double _delayPerUnit = 0;
    float _offsetX = 0;
    float _offsetY = 0;
    float _scaleX = 1;
    float _scaleY = 1;
    bool _isSync = false;
    Ready _loadCallback;
    std::string _ext;
    std::string _extFlag;
    bool _isLoading = false;
    int _filesLoaded = 0;

    bool _isPlay = false;
    bool _isRepeat = false;
    Callback<> _playCB;
    bool _isFlipX = false;
    bool _isFlipY = false;
    double _totalTime = 0;

    Shared<FrameAnimation> _animation;
};

/// The older name of today's effect table, and the maker of older effects.
namespace EffectManager {
Ptr<const EffectRow> getEffectConfig(int effectId);
/// Shows the effect's stand-in while its resource pack is missing, and the effect itself when it arrives. An id
/// without a row is logged, and its effect plays nothing.
Shared<Effect> createEffectById(std::string name, int effectId);
}  // namespace EffectManager

/// The effects of the older windows' shared helpers.
namespace CommonUI {
/// Plays the effect at the parent's centre, in place of an older child of that name.
Ptr<Effect> createEffect(Object& parent, int effectId, std::string childName, bool loops = false);
}  // namespace CommonUI

}  // namespace older
