/*
 * Decorates the map behind the stage list with clouds, balloons, swaying sweets, turning mills and
 * butterflies. AddMapScenery places them, and each helper makes its pictures and attaches the
 * components that move them, so the caller has nothing to keep or update. Props on the ground are
 * placed from the bottom edge and balloons from the sides, so they follow the screen's shape.
 */
#include "platform/tween/animator.h"
#include "platform/widgets/sprite_animation.h"
#include "scenes/kit/pane.h"
#include "scenes/world_map.h"
#include "ui/map_decorations.h"

namespace marzipan {
namespace {

constexpr int kButterflies = 3;
constexpr float kSkyRepeats = 3;  // wider than any screen

void AddSky(Pane map) {
    SceneObject& object = map.Anchored("Sky", ScreenAnchor::kTop, {0, -230}).Object();
    auto& clouds = object.Add<UITexture>();
    clouds.texture = FindSprite("sky_clouds");
    // The width grows by the same factor as uvRect below, so the clouds repeat three times instead
    // of being stretched. If the sprite is not found, the size keeps its default.
    if (clouds.texture) clouds.size = clouds.texture->size * Vector2(kSkyRepeats, 1);
    clouds.uvRect.max.x = kSkyRepeats;
    clouds.color.a = 0.7f;
    auto& sky = object.Add<Sky>();
    sky.target = &clouds;
    sky.speed = -0.012f;
}

/// Stands on `foot` and sways about it.
void AddSwaying(Pane ground, std::string_view sprite, Vector2 foot, float scale, float swingSeconds) {
    UISprite& picture = ground.Picture(sprite, {.x = foot.x, .y = foot.y, .scale = scale});
    // Rotation goes round the pivot, so with it on the lower edge the foot stays put while the top
    // swings 5 degrees to either side.
    picture.pivot.y = 0;
    auto& rocking = picture.Object().Add<Rocking>();
    rocking.IsLoop = true;
    rocking.RotateZ_Min = -5;
    rocking.RotateZ_Max = 5;
    rocking.RepeatTime = swingSeconds;
}

struct Mill {
    std::string_view base, wheel;
    /// Above the middle of the base.
    float hub;
    // The sign gives the direction. At -25 a turn takes 14.4 s, at -110 about 3.3 s.
    float degreesPerSecond;
};

void AddMill(Pane ground, const Mill& mill, Vector2 position, float scale) {
    const Pane group = ground.Group("Mill", position);
    // Scaling the group, not the pictures, also scales the hub's offset: 76 at 0.55 comes to 41.8,
    // so the wheel stays on its stick.
    group.Object().SetLocalScale(scale);
    group.Picture(mill.base);
    group.Picture(mill.wheel, {.y = mill.hub}).Object().Add<Rotate>(mill.degreesPerSecond);
}

void AddBalloon(Pane map, Vector2 side, Vector2 offset, float scale) {
    SceneObject& balloon = map.Anchored("Balloon", side, offset).Picture("balloon", {.scale = scale}).Object();
    // Rises 28 and sinks back in 3 s each, ending where it began so that the loop has no jump. The
    // height is local to the anchored parent, which keeps the balloon's offset out of the motion.
    const auto bob = [&balloon](Sequence& clip) {
        balloon.SetLocalY(0);
        for (const float y : {28.f, 0.f}) clip.Append(Tweens::LocalMoveY(balloon, y, 3).SetEase(Ease::InOutSine));
    };
    balloon.Add<Animation>().clip = {bob, /*loop=*/true};
    balloon.Add<RandomAnimation>();
}

void AddButterflies(Pane map) {
    const Pane meadow = map.Group("Butterflies");
    auto& path = meadow.Object().Add<ButterflyPath>();
    // Gives six start points, a left and a right one at each height, 50 outside the screen's edges
    // so that they lie out of sight.
    for (const float y : {-300.f, 0.f, 260.f}) {
        path.startPoint.push_back(&meadow.Anchored("Start", ScreenAnchor::kLeft, {-50, y}).Object());
        path.startPoint.push_back(&meadow.Anchored("Start", ScreenAnchor::kRight, {50, y}).Object());
    }
    // Around the list, which they pass behind.
    constexpr Vector2 kWayPoints[] = {{-292, -360}, {294, -350}, {-110, -400}, {100, -410},
                                      {110, 420},   {-298, 200}, {298, 20},    {-110, 410}};
    for (const Vector2 point : kWayPoints) path.wayPoint.push_back(&meadow.Group("Way", point).Object());

    for (int i = 0; i < kButterflies; ++i) {
        const Pane flyer = meadow.Group("Butterfly");
        auto& butterfly = flyer.Object().Add<Butterfly>();
        // All the butterflies share this one path, which sits on their parent object.
        butterfly.butterflyPath = &path;
        butterfly.nabi = &flyer.Picture("map_butterfly_0", {.scale = 0.85f});
        butterfly.colors = {Color::Rgb(0xffe14d), Color::Rgb(0xff9ed0), Color::Rgb(0xffb25e), kWhite};
        auto& wings = butterfly.nabi->Object().Add<SpriteAnimation>();
        wings.frames = SpriteFrames("map_butterfly");
        wings.framerate = 12;
    }
}

}  // namespace

void AddMapScenery(Pane map) {
    AddSky(map);
    AddBalloon(map, ScreenAnchor::kLeft, {14, -70}, 0.45f);
    AddBalloon(map, ScreenAnchor::kRight, {-18, 150}, 0.6f);

    const Pane ground = map.Anchored("Ground", ScreenAnchor::kBottom);
    constexpr Mill kWindmill{"windmill", "windmill_sails", 44, -25};
    constexpr Mill kPinwheel{"pinwheel_stick", "pinwheel", 76, -110};
    AddSwaying(ground, "lollipop_orange", {-292, 96}, 0.68f, 1.5f);
    AddSwaying(ground, "lollipop_purple", {294, 104}, 0.68f, 1.8f);
    AddMill(ground, kPinwheel, {-172, 96}, 0.55f);
    // Only wide screens show these.
    AddMill(ground, kWindmill, {-374, 250}, 0.65f);
    AddSwaying(ground, "candy_tree", {374, 190}, 0.7f, 2.1f);
    AddSwaying(ground, "candy_cane", {376, 30}, 0.55f, 1.3f);
    AddSwaying(ground, "cupcake", {-376, 40}, 0.6f, 1.1f);
    AddButterflies(map);
}

}  // namespace marzipan
