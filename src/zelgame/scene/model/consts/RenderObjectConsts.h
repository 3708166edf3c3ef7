// The parts that a scene object is drawn from, and the draw levels of parts and of the scene's layers.
#pragma once

enum class Parts {
    Body,
    EffectBody,
    SwimBody,
    ShadowBody,
    Shadow,
    Hair,
    Weapon,
    Wing,
    WingLeft,
    WingRight,
    HorseBack,
    HorseFront,
    HorseStand,
    HorseStandFront,
    ConvoyPet,
    SwordLight,
    KnifeLight,
    Buff,
    Title,
    Bubble,
    Warning,
    Grave,
    SpecialFront,
    SpecialBack,
};

namespace RenderObjectConsts {

constexpr int PART_COUNT = static_cast<int>(Parts::SpecialBack) + 1;

/// Inside one figure. Its animated parts move between 20 and 70 as it turns: see DynamicZOrderConsts.
namespace ZOrders {
constexpr int Shadow = 1;
constexpr int Romo = 3;
constexpr int BuffBack = 5;
constexpr int HorseBack = 20;
constexpr int WingBack = 30;
constexpr int Body = 40;
constexpr int Weapon = 50;
constexpr int WingFront = 60;
constexpr int HorseFront = 70;
constexpr int SwordLight = 80;
constexpr int Neikung = 85;
constexpr int Buff = 90;
constexpr int Effect = 95;
constexpr int Title = 100;
constexpr int Bubble = 110;
}  // namespace ZOrders

namespace SceneZOrders {
constexpr int Map = 0;
constexpr int BackEffect = 10;
constexpr int SceneRenderObjects = 20;
constexpr int FrontEffect = 30;
constexpr int FlyTextEffect = 40;
}  // namespace SceneZOrders

/// The values of an item's `drop_type` that are shown as money.
namespace DropType {
constexpr int Coin = 1;
constexpr int BindJade = 2;
}  // namespace DropType

}  // namespace RenderObjectConsts
