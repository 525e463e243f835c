// The editor's only connection to the controller: a plain child window of the
// main frame that polls for the controller, owns the open HID device and
// carries every command of its protocol as one blocking request and reply.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct hid_device_;
typedef struct hid_device_ hid_device;

constexpr unsigned short USB_VENDOR_ID = 0x7E51;
constexpr unsigned short USB_PRODUCT_ID = 0x0120;
constexpr int USB_POLL_INTERVAL_MS = 500;
constexpr int ID_USB_TIMER = 10000;
constexpr int ID_USB_LINK = 20000;
constexpr int HID_BUFFER_SIZE = 65;
constexpr int REPLY_TIMEOUT_MS = 1000;
constexpr int UPDATE_REPLY_TIMEOUT_MS = 3000;
constexpr int MEMORY_BLOCK_SIZE = 32;

// Raised by the link with its own id on every connect and disconnect.
extern const wxEventType EVT_USB_CONNECTION;

class Tramvel_USB : public wxWindow {
public:
    Tramvel_USB();
    Tramvel_USB(wxWindow* parent, wxWindowID id);
    ~Tramvel_USB() override;

    // The controller is attached and the link holds an open handle to it.
    bool m_connected;

    void OnTimer(wxTimerEvent& event);

private:
    wxTimer m_timer;
    hid_device* m_device;

    wxDECLARE_DYNAMIC_CLASS(Tramvel_USB);
    wxDECLARE_EVENT_TABLE();
};
