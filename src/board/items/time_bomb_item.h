#pragma once

#include "board/items/item.h"
#include "platform/tween/tween.h"

namespace marzipan {

class TextMesh;
class TweenComponent;

/// A coloured piece that counts the moves down, and fails the stage at zero.
class TimeBombItem : public CountedItem<TimeBombItem> {
public:
    /// From this count down, each move makes it pulse.
    static constexpr int TimeBombAlarmValue1 = 5;
    /// From this count down, it throbs without end.
    static constexpr int TimeBombAlarmValue2 = 3;

    TextMesh* m_Text = nullptr;
    /// The label takes the piece's colour.
    bool m_TextColor = true;
    /// The alarm: enabled while the bomb throbs.
    TweenComponent* m_TweenScale = nullptr;

    /// The moves that are left.
    int m_TimeBombCnt() const { return m_Value; }
    void SetTimeBombCnt(int value);
    void SwitchingApply();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void Brust(Action Complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    void StopPulse();
    void StopAlarm();

    int m_Value = 0;
    /// The next count is the one it is placed with, which neither pulses nor ticks.
    bool m_Firstset = true;
    Sequence m_Seq;
};

}  // namespace marzipan
