// The editor's only connection to the controller: a plain child window of the
// main frame that polls for the controller, owns the open HID device and
// carries every command of its protocol as one blocking request and reply.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct hid_device_;
typedef struct hid_device_ hid_device;
struct hid_device_info;

constexpr unsigned short USB_VENDOR_ID = 0x7E51;
constexpr unsigned short USB_PRODUCT_ID = 0x0120;
constexpr int USB_POLL_INTERVAL_MS = 500;
constexpr int ID_USB_TIMER = 10000;
constexpr int ID_USB_LINK = 20000;
constexpr int HID_BUFFER_SIZE = 65;
constexpr int REPLY_TIMEOUT_MS = 1000;
constexpr int UPDATE_REPLY_TIMEOUT_MS = 3000;
// How long the request after one that got no reply waits for that reply to
// come late before it sends.
constexpr int OVERDUE_REPLY_WAIT_MS = 100;
constexpr int MEMORY_BLOCK_SIZE = 32;

// Editing commands (first byte of a request).
constexpr uint8_t CMD_GET_DEVICE_INFO = 0x45;
constexpr uint8_t CMD_READ_MEMORY = 0xB0;
constexpr uint8_t CMD_WRITE_MEMORY = 0xB1;
constexpr uint8_t CMD_SELECT_SCENE = 0xB2;
constexpr uint8_t CMD_SELECT_LIST = 0xB3;
constexpr uint8_t CMD_B4 = 0xB4;
constexpr uint8_t CMD_SELECT_PANEL = 0xB5;
constexpr uint8_t CMD_NOTIFY_GLOBALS = 0xB6;
constexpr uint8_t CMD_BEGIN_TRANSFER = 0xB7;
constexpr uint8_t CMD_END_TRANSFER = 0xB8;

// Bootloader commands.
constexpr uint8_t CMD_ENTER_BOOT_MODE = 0xA0;
constexpr uint8_t CMD_PREPARE_FIRMWARE_UPDATE = 0xA1;
constexpr uint8_t CMD_EXIT_BOOTLOADER = 0xA4;
constexpr uint8_t CMD_A5 = 0xA5;
constexpr uint8_t CMD_GET_FIRMWARE_CHECKSUM = 0xA7;
constexpr uint8_t CMD_BEGIN_FIRMWARE_UPLOAD = 0xAA;
constexpr uint8_t CMD_WRITE_FIRMWARE_BLOCK = 0xAC;

// Reply codes (first byte of a reply). Memory reads and writes echo their
// command code instead.
constexpr uint8_t REPLY_APPLICATION = 0x32;
constexpr uint8_t REPLY_BOOTLOADER = 0x22;
constexpr uint8_t REPLY_SELECT_OK = 0xB2;
constexpr uint8_t REPLY_BOOT_MODE = 0x33;
constexpr uint8_t REPLY_UPDATE_READY = 0x37;
constexpr uint8_t REPLY_CHECKSUM = 0x35;

// Sent behind CMD_ENTER_BOOT_MODE so that a stray byte cannot reboot the
// controller into its bootloader.
constexpr uint8_t BOOT_MODE_GUARD = 0x5A;

// Raised by the link with its own id on every connect and disconnect; the
// receiver reads m_connected to tell which.
wxDECLARE_EVENT(EVT_USB_CONNECTION, wxCommandEvent);

class Tramvel_USB : public wxWindow {
public:
    Tramvel_USB();
    Tramvel_USB(wxWindow* parent, wxWindowID id);
    ~Tramvel_USB() override;

    // The controller is attached and the link holds an open handle to it.
    bool m_connected;

    void OnTimer(wxTimerEvent& event);

    // Editing commands. Each returns its failure value (empty, false) at once
    // while not connected.

    // The 64-byte identify reply, or empty.
    std::vector<uint8_t> GetDeviceInfo();
    // The data of the 32-byte blocks that arrived, in order; a failed block is
    // left out, so callers compare the length with what they asked for.
    std::vector<uint8_t> ReadMemory(int address, int length);
    // True when every block was written and acknowledged. A short last block
    // is filled with zeros.
    bool WriteMemory(int address, const std::vector<uint8_t>& data);
    bool SelectScene(int scene, int flag);
    bool SelectList(int list, int flag);
    bool SelectPanel(int panel, int flag, int extra);
    bool NotifyGlobals(int value);
    bool BeginTransfer();
    bool EndTransfer();
    bool SendCommandB4();

    // Bootloader commands.
    bool EnterBootMode();
    bool PrepareFirmwareUpdate();
    void BeginFirmwareUpload();
    // Sends the first 32 bytes of `block`; a shorter block sends nothing.
    void WriteFirmwareBlock(const std::vector<uint8_t>& block);
    // The controller's sum of the uploaded image, 0 on any failure.
    uint16_t GetFirmwareChecksum();
    // The same, but tells a failed request (no value) from a sum of 0.
    std::optional<uint16_t> RequestFirmwareChecksum();
    void ExitBootloader();
    void SendCommandA5();

private:
    // A whole HID transfer: report id (always 0) and the 64-byte report for
    // a request; the 64-byte report, from byte 0 on, for a reply.
    using Buffer = std::array<unsigned char, HID_BUFFER_SIZE>;

    void OpenController(hid_device_info* devices);
    void CloseController();
    bool OpenedControllerIsPresent(hid_device_info* devices);
    void SendConnectionEvent();

    bool Usable() const { return m_connected && !m_deviceDead; }
    bool Send(const Buffer& request);
    // hid_read_timeout's count; an error marks the device dead.
    int Read(Buffer& into, int timeoutMs);
    bool DrainInput();
    bool AwaitOverdueReply();
    std::optional<Buffer> Exchange(const Buffer& request, int timeoutMs, int replyBytesNeeded);
    bool Acknowledged(const Buffer& request, uint8_t expectedReply, int timeoutMs);

    wxTimer m_timer;
    hid_device* m_device;
    // Which device m_device is, so a tick can tell it from another one with
    // the same ids; and whether it has failed with an I/O error since.
    std::string m_devicePath;
    bool m_deviceDead;
    // The last exchange got nothing in time: its reply may still come.
    bool m_replyOverdue = false;
    bool m_hidStarted;

    wxDECLARE_DYNAMIC_CLASS(Tramvel_USB);
    wxDECLARE_EVENT_TABLE();
};
