// The small scene of the expedition window: the party walking on the spot through a scrolling landscape while, on a
// trip, a monster comes towards it every few seconds and event boxes drop in front of it.
#pragma once

#include <memory>
#include <vector>

#include "core/Timer.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

class PetObject;
namespace zel {
class Widget;
}

class ExploreScene : public Owner {
public:
    static constexpr float ScrollSpeed = 168;
    static constexpr float MapWidth = 1686;
    static constexpr float ComeX = 900;
    static constexpr float ComeY = 120;
    static constexpr float PetY = 100;
    static constexpr float ReachMargin = 60;
    static constexpr int MostShown = 5;
    static constexpr double MonsterSeconds = 3;

    /// The landscape goes into `map`, the figures into `actors`; `onArrived` runs when a monster or drop has passed.
    ExploreScene(Ptr<zel::Widget> map, Ptr<zel::Widget> actors, Callback<> onArrived);
    ~ExploreScene();
    ExploreScene(const ExploreScene&) = delete;
    ExploreScene& operator=(const ExploreScene&) = delete;

    /// From the start positions: the scene's landscape and, for the party's first five, a figure each.
    void play(int picture, bool isFree, const std::vector<int>& party);
    /// A drop of the effect comes towards the party.
    void drop(int effectId);
    void clear();

    /// The party's x positions by its size, the front first.
    static std::vector<float> partyPositions(int size);
    /// Seconds from where a monster appears to the party's front.
    static double travelSeconds(int partySize);

    int figureCount() const { return static_cast<int>(_pets.size()); }
    int monsterCount() const { return static_cast<int>(_monsters.size()); }

private:
    struct Monster;

    void scrollLandscape(int picture, bool isFree);
    void placePets(bool isFree, const std::vector<int>& party);
    void sendMonster();
    void travel(Ptr<zel::Widget> holder, Callback<> onEnd);
    void stopMonsters();

    Weak<zel::Widget> _map;
    Weak<zel::Widget> _actors;
    Callback<> _onArrived;
    std::vector<std::unique_ptr<PetObject>> _pets;
    std::vector<std::unique_ptr<Monster>> _monsters;
    int _partySize = 0;
    TimerId _monsterTimer = 0;
};
