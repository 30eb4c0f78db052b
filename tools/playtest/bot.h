#pragma once

#include <string>

#include "platform/system/named_enum.h"
#include "platform/system/random.h"
#include "playtest/driver.h"

namespace marzipan {

/// `Greedy` looks one move ahead towards the goals; `Random` takes any move that stands.
enum class Policy { Greedy, Random };

/// `stuck` is two minutes of game time without coming to rest; `broken` is a board at rest that breaks the rules.
MZ_NAMED_ENUM(Outcome, clear, fail, stuck, broken);

struct PlayResult {
    Outcome outcome = Outcome::stuck;
    /// For the last two outcomes.
    std::string reason;
    int movesUsed = 0;
    int score = 0;
    int stars = 0;
    std::int64_t frames = 0;
};

/// Plays the present stage by real touches, without boosters or continues.
class Bot {
public:
    Bot(Driver& driver, Policy policy) : m_driver(driver), m_policy(policy), m_random(~driver.Seed()) {}

    /// Plays through bonus time to the window that ends the stage, and checks the board whenever it rests.
    PlayResult Solve();
    /// Makes one move on a board at rest, and does not wait for what follows. False if there is none to make.
    bool Move();

private:
    bool SendMonster();
    void PlayOut(PlayResult& result);

    Driver& m_driver;
    Policy m_policy;
    RandomStream m_random;
};

}  // namespace marzipan
