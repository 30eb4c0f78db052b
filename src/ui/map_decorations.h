#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

// The small things that keep the map alive. They only show: chance is drawn from the stream of looks.
namespace marzipan {

class Animator;
class DrawGroup;
class SpriteRenderer;
class UISprite;
class UITexture;

/// Scrolls a repeating picture sideways.
class Sky : public Component {
public:
    /// In widths of the picture a second.
    float speed = 0.5f;
    float newOffest = 0;
    UITexture* target = nullptr;

    void FixedUpdate() override;
};

/// Turns its object, anticlockwise at a positive speed.
class Rotate : public Component {
public:
    explicit Rotate(float degreesPerSecond = 0) : speed(degreesPerSecond) {}

    float speed;

    void Update() override;
};

/// Keeps its object where another one is.
class Follow : public Component {
public:
    SceneObject* FollowObj = nullptr;

    void Update() override;
};

/// Starts its object's animation at a random time, so that copies of one clip run out of step.
class RandomAnimation : public Component {
public:
    void OnEnable() override;
};

/// Lets buttons and animation events switch the scale animation of its object's animator.
class ScaleAni : public Component {
public:
    void ScaleAnichk();
    void Scaleidlechk();
};

/// Keeps a list of pictures beside the sprite renderer of its object.
class Background : public Component {
public:
    SpriteList m_ListBG;
    SpriteRenderer* m_Renderer = nullptr;

    void Awake() override;
};

/// An animation of the map that plays once or over and over.
class WorldObjectAnimation : public Component {
public:
    bool IsCantLoop = false;
    bool IsLoop = false;

    void SetLoop(bool isLoop) { IsLoop = IsCantLoop ? IsLoop : isLoop; }
    bool Active() const { return Enabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    virtual bool IsPlay() const = 0;
    /// Plays it, unless it is playing.
    virtual void Actor() = 0;

protected:
    bool m_IsPlay = false;
};

/// Pauses, swings to one side and then to the other.
class Rocking : public WorldObjectAnimation {
public:
    /// Its own object unless set.
    SceneObject* Terget = nullptr;
    int RotateZ_Max = 10, RotateZ_Min = -10;
    float DelayTime = 0.1f;
    /// Of one swing, in seconds.
    float RepeatTime = 1;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Rock();

    Vector3 m_StartPos{0};
    RoutineId m_rocking = RoutineId::None;
};

/// The places where butterflies enter and leave, and those that they visit.
class ButterflyPath : public Component {
public:
    std::vector<SceneObject*> startPoint, wayPoint;

    SceneObject& StartPointRandomPick() const;
    SceneObject& WayPointRandomPick() const;
};

/// Flutters in along a random curve, rests, and flutters away again.
class Butterfly : public Component {
public:
    ButterflyPath* butterflyPath = nullptr;
    /// Heads left.
    UISprite* nabi = nullptr;
    std::vector<Color> colors;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine co_play(bool isStart);
    void Play(bool isStart);
    void PickColor();

    Tween m_flight;
    float m_lastX = 0;
};

/// Drives the animator of an animated button.
class ButtonAniManager : public Component {
public:
    bool default_ani = false;
    bool button_diplay = false;
    bool button_pop = false;

    bool special_ani() const { return m_special_ani; }
    void SetSpecialAni(bool special);

    void Init();
    void SetPressAni();

    // The events at the ends of the clips.
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

    void Awake() override;
    void OnEnable() override { Init(); }

private:
    Animator* m_animator = nullptr;
    bool m_special_ani = false;
};

/// Fades the panel of its object as it nears the ends of the clipped panel above it, so that no edge cuts it.
class EdgeFade : public Component {
public:
    /// How far inside the clip it is gone, at the top and at the bottom, and over what distance it comes back.
    float topInset = 0, bottomInset = 0;
    float distance = 1;

    void Awake() override;
    void LateUpdate() override;

private:
    DrawGroup* m_view = nullptr;
};

}  // namespace marzipan
