// Helpers shared by the tests that need the toolkit running (all test
// binaries start it, see TestMain.cpp).
#pragma once

#include <wx/app.h>
#include <wx/utils.h>

#include <functional>

namespace tramvel_test {

// Runs pending events until `done` holds or `maxRounds` rounds have passed;
// returns whether it holds. Never sleeps longer than a millisecond a round.
inline bool PumpUntil(const std::function<bool()>& done, int maxRounds = 2000)
{
    for (int i = 0; i < maxRounds; ++i) {
        if (done())
            return true;
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    return done();
}

// Runs the events that are pending now.
inline void PumpEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        wxTheApp->Yield(true);
}

} // namespace tramvel_test
