#pragma once

#include "core/singleton.h"

namespace marzipan {

/// Sends the analytics and attribution events. Nobody waits for an answer.
class FirebaseManager : public Component, public SceneInstance<FirebaseManager> {
public:
    FirebaseManager() : SceneInstance(this) {}

    void Log_Retention();
    void Log_Daily_First_Open();
    void Log_Retention_Play();
    void LogDayCounter(int day, int stage);

    void LogEvent_PlayTime(int stage, int playtime);
    void LogEvent_Play(int stage, int playcnt);
    void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    void LogEvent_Fail(int stage, int failcnt, int playcnt);
    void LogEvent_Score(int stage, int score);
    void LogEvent_Star(int stage, int starcnt);
    void LogEvent_Continue(int stage, int usecnt);
    void LogEvent_CashItem_H(int stage, int usecnt);
    void LogEvent_CashItem_B(int stage, int usecnt);
    void LogEvent_CashItem_L(int stage, int usecnt);
};

}  // namespace marzipan
