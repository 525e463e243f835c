#include "device/Tramvel_USB.h"

const wxEventType EVT_USB_CONNECTION = wxNewEventType();
