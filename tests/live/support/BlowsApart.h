// Where the server's bots stand when they strike: each blow that a watched striker lands is checked, as the server has
// it, against every player, bot and monster of the striker's place.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Owner.h"

class BlowsApart {
public:
    BlowsApart(dev::Server& server, std::function<bool(const dev::Actor&)> isWatched)
        : _server(server), _isWatched(std::move(isWatched)) {
        server.topic<dev::Combat>().wounded.connect(
            {_listening, [this](dev::Actor& striker, dev::Actor& target, std::int64_t) { onBlow(striker, target); }});
    }

    /// The blows the watched strikers landed.
    int blows = 0;
    /// Those of them that landed on a target which another watched striker struck a moment before.
    int sharedBlows = 0;
    /// Those of them struck with a player near the striker.
    int blowsBesidePlayers = 0;
    /// Those of them struck from beside the target, left or right of it rather than above or below, where the nearer
    /// figure would cover the farther.
    int blowsFromTheSide = 0;
    /// Each blow struck from inside someone: who, in whom, how near.
    std::vector<std::string> overlaps;

    /// How many blows were struck from inside someone, and the first.
    std::string told() const {
        return fmt::format("{} of {} blows, first: {}", overlaps.size(), blows,
                           overlaps.empty() ? "" : overlaps.front());
    }

private:
    /// Nearer than their two bodies by more than a step's rounding, one stands in the other.
    static constexpr float LEEWAY = 8;
    /// So soon after another's blow at one target, both fight it together.
    static constexpr double TOGETHER = 3;
    /// So near, the striker fights beside the player.
    static constexpr float BESIDE = 250;

    void onBlow(const dev::Actor& striker, const dev::Actor& target) {
        if (!_isWatched(striker)) return;
        ++blows;
        const dev::Vec2 way = striker.position - target.position;
        if (std::abs(way.y) <= std::abs(way.x)) ++blowsFromTheSide;
        noteWhoElseStruck(striker, target);
        lookAround(striker, target);
    }
    void noteWhoElseStruck(const dev::Actor& striker, const dev::Actor& target) {
        const auto last = _lastBlowAt.find(target.id);
        if (last != _lastBlowAt.end() && last->second.first != striker.id &&
            _server.now() - last->second.second < TOGETHER)
            ++sharedBlows;
        _lastBlowAt[target.id] = {striker.id, _server.now()};
    }
    /// Whom the striker stands in, and whether a player stands near.
    void lookAround(const dev::Actor& striker, const dev::Actor& target) {
        bool isBesideAPlayer = false;
        std::vector<std::string> inside;
        for (const auto other : _server.topic<dev::World>().actorsOn(striker.place())) {
            if (other.get() == &striker || !other->isAlive() || other->as<MapPetRecord>()) continue;
            const float distance = striker.position.distance(other->position);
            if (other->session && distance < BESIDE) isBesideAPlayer = true;
            if (distance < dev::bodyOf(striker) + dev::bodyOf(*other) - LEEWAY)
                inside.push_back(fmt::format("{} ({:.0f} px from its middle{})", other->id, distance,
                                             other.get() == &target ? ", its target" : ""));
        }
        if (!inside.empty())
            overlaps.push_back(
                fmt::format("{} struck {} from inside {}", striker.id, target.id, fmt::join(inside, ", ")));
        if (isBesideAPlayer) ++blowsBesidePlayers;
    }

    dev::Server& _server;
    std::function<bool(const dev::Actor&)> _isWatched;
    /// By target: who struck it last, and when.
    std::map<std::string, std::pair<std::string, double>> _lastBlowAt;
    Owner _listening;
};
