// Runs the device link's presence poll at once instead of waiting 500 ms.
#pragma once

#include "device/Tramvel_USB.h"

#include <wx/timer.h>

namespace tramvel_test {

// One tick, delivered through the link's event table as its timer would.
inline void RunLinkTick(Tramvel_USB& link)
{
    wxTimer timer(&link, ID_USB_TIMER);
    wxTimerEvent event(timer);
    link.GetEventHandler()->ProcessEvent(event);
}

} // namespace tramvel_test
