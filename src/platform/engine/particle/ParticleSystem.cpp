/*
 * Reads an effect's settings and picture once, then ages, moves, removes and adds specks on each
 * update and draws those left. A speck keeps its birthplace in world space and its drift in the
 * node's units, and drawing joins the two through the inverse of the node's transform. The last
 * origin links one update to the next, so that new specks are strung along the way the emitter
 * went. Whatever breaks that way, such as hiding or a reset, has to clear it.
 */
#include "platform/engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {
namespace {

// At the cap, the specks that fall due are dropped, not saved up.
constexpr int MOST_PARTICLES = 500;
/// Life and speed differ between specks by up to this share.
constexpr double VARIETY = 0.3;

/// Each line is a setting's name and its number.
std::optional<ParticleSettings> parseSettings(const std::string& text) {
    ParticleSettings settings;
    // The map points into the local settings, so each number read lands in its field. A name left
    // out keeps its default, and of a repeated one the last counts.
    const std::map<std::string, float*> fields{
        {"rate", &settings.rate},         {"life", &settings.life},           {"speed", &settings.speed},
        {"angle", &settings.angle},       {"spread", &settings.spread},       {"scatter", &settings.scatter},
        {"lift", &settings.lift},         {"startSize", &settings.startSize}, {"endSize", &settings.endSize},
        {"additive", &settings.additive},
    };
    std::istringstream words(text);
    for (std::string name; words >> name;) {
        // An unknown name or a missing number rejects the whole text.
        if (!fields.contains(name) || !(words >> *fields.at(name))) return std::nullopt;
    }
    // Life must be above 0 because drawing divides by it; a rate of 0 is allowed and emits
    // nothing.
    return !text.empty() && settings.rate >= 0 && settings.life > 0 ? std::optional(settings) : std::nullopt;
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& path) {
    Director& director = Director::get();
    const auto settings = parseSettings(director.files().read(path).value_or(""));
    if (!settings) {
        log_error_once("cannot read the particle effect {}", path);
        // Leaves before updates are enabled, so no speck is ever born.
        return;
    }
    _settings = *settings;
    _picture = SpriteFrame(director.textures().load(path.substr(0, path.rfind('.')) + ".png"));
    if (_settings.additive > 0) setBlendMode(BlendMode::Additive);
    setUpdateEnabled(true);
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    // While stopped, the update leaves the origin as it was, so without this the first new specks
    // would trail from the old place.
    _lastOrigin.reset();
    _isEmitting = true;
}

// A hidden emitter may be moved anywhere, and must not draw a trail from there when it shows again.
void ParticleSystem::onVisibleChanged() {
    _particles.clear();
    _lastOrigin.reset();
}

void ParticleSystem::emit(Vec2 origin) {
    const auto varied = [this](float value) {
        return static_cast<float>(value * _random.real(1 - VARIETY, 1 + VARIETY));
    };
    const auto towards = [](double degrees, double length) {
        // Rotation turns clockwise and the settings count anticlockwise, hence the minus.
        return Affine::rotation(static_cast<float>(-degrees)).apply(Vec2(length, 0));
    };
    // The root spreads specks evenly over the disc: with a scatter of 4, a draw of 0.25 lands at
    // 2, and the circle of that radius has a quarter of the area.
    _particles.push_back({
        .origin = origin,
        .offset = towards(_random.real(0, 360), _settings.scatter * std::sqrt(_random.unit())),
        .velocity = towards(_settings.angle + _settings.spread * (_random.unit() - 0.5), varied(_settings.speed)),
        .life = varied(_settings.life),
        .age = 0,
    });
}

void ParticleSystem::update(double seconds) {
    const auto step = static_cast<float>(seconds);
    // Specks in flight move before new ones are born, so a new one is first drawn at age 0.
    for (Particle& particle : _particles) {
        particle.age += step;
        particle.velocity.y += _settings.lift * step;
        particle.offset += particle.velocity * step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_isEmitting || !isVisible()) return;

    _due += _settings.rate * seconds;
    // The fraction is carried over: a rate of 100 over 0.025 seconds makes 2.5 due, which gives
    // two specks and leaves 0.5.
    const int count = std::min(toInt(_due), MOST_PARTICLES - getParticleCount());
    _due -= std::floor(_due);
    const Vec2 to = convertToWorldSpace({});
    const Vec2 from = std::exchange(_lastOrigin, to).value_or(to);
    // Four specks stand at a quarter, half, three quarters and the end of the way. With a count of
    // 0 the loop does not run, so nothing is divided by it.
    for (int i = 1; i <= count; ++i) emit(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const Affine toNode = state.transform.inverse();
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.life;
        const float size = std::lerp(_settings.startSize, _settings.endSize, share);
        const Vec2 centre = toNode.apply(particle.origin) + particle.offset;
        // Opacity falls slowly at first: 0.75 at half the life, when a size going from 24 to 6 is
        // 15.
        renderer.drawFrame(state.tinted(Color::white().withAlpha(1 - share * share)), _picture,
                           {centre.x - size / 2, centre.y - size / 2, size, size});
    }
}

}  // namespace engine
