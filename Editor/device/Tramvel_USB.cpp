#include "device/Tramvel_USB.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <initializer_list>

wxDEFINE_EVENT(EVT_USB_CONNECTION, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(Tramvel_USB, wxWindow);

wxBEGIN_EVENT_TABLE(Tramvel_USB, wxWindow)
    EVT_TIMER(ID_USB_TIMER, Tramvel_USB::OnTimer)
wxEND_EVENT_TABLE()

namespace {

constexpr int REPORT_SIZE = 64;
// A request's report starts behind the report id byte.
constexpr int REQUEST_OFFSET = 1;

// A zero-filled request: report byte 0 the command, then the parameters, each
// sent as its low 8 bits.
std::array<unsigned char, HID_BUFFER_SIZE> MakeRequest(uint8_t code, std::initializer_list<int> params = {})
{
    std::array<unsigned char, HID_BUFFER_SIZE> request{};
    request[REQUEST_OFFSET] = code;
    int reportByte = 1;
    for (int value : params)
        request[REQUEST_OFFSET + reportByte++] = static_cast<unsigned char>(value & 0xFF);
    return request;
}

int BlocksCovering(int length)
{
    if (length <= 0)
        return 0;
    return length / MEMORY_BLOCK_SIZE + (length % MEMORY_BLOCK_SIZE != 0 ? 1 : 0);
}

// The read or write request of one 32-byte block of the memory from
// `address` on; the address wraps at 16 bits.
std::array<unsigned char, HID_BUFFER_SIZE> MemoryRequest(uint8_t code, int address, int block)
{
    const int blockAddress = (address + MEMORY_BLOCK_SIZE * block) & 0xFFFF;
    return MakeRequest(code, {blockAddress >> 8, blockAddress, MEMORY_BLOCK_SIZE});
}

} // namespace

Tramvel_USB::Tramvel_USB()
    : m_connected(false), m_device(nullptr), m_deviceDead(false), m_hidStarted(false)
{
}

Tramvel_USB::Tramvel_USB(wxWindow* parent, wxWindowID id) : Tramvel_USB()
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr);
    m_timer.SetOwner(this, ID_USB_TIMER);
    hid_init();
    m_hidStarted = true;

    // A controller that is attached already is opened without an event: the
    // frame asks for the status right after creating the link.
    hid_device_info* devices = hid_enumerate(USB_VENDOR_ID, USB_PRODUCT_ID);
    if (devices)
        OpenController(devices);
    hid_free_enumeration(devices);

    m_timer.Start(USB_POLL_INTERVAL_MS, wxTIMER_CONTINUOUS);
}

Tramvel_USB::~Tramvel_USB()
{
    m_timer.Stop();
    if (m_device)
        hid_close(m_device);
    if (m_hidStarted)
        hid_exit();
}

void Tramvel_USB::OnTimer(wxTimerEvent&)
{
    hid_device_info* devices = hid_enumerate(USB_VENDOR_ID, USB_PRODUCT_ID);
    if (m_connected) {
        // Reconnecting happens on the next tick, with an event of its own.
        if (!OpenedControllerIsPresent(devices)) {
            CloseController();
            SendConnectionEvent();
        }
    } else if (devices) {
        OpenController(devices);
        if (m_connected)
            SendConnectionEvent();
    }
    hid_free_enumeration(devices);
}

void Tramvel_USB::OpenController(hid_device_info* devices)
{
    // hid_open takes the first device that the enumeration lists.
    m_device = hid_open(USB_VENDOR_ID, USB_PRODUCT_ID, nullptr);
    if (!m_device)
        return;
    m_devicePath = devices->path ? devices->path : "";
    m_deviceDead = false;
    m_replyOverdue = false;
    m_connected = true;
}

void Tramvel_USB::CloseController()
{
    hid_close(m_device);
    m_device = nullptr;
    m_devicePath.clear();
    m_deviceDead = false;
    m_connected = false;
}

bool Tramvel_USB::OpenedControllerIsPresent(hid_device_info* devices)
{
    // Another controller with the same ids does not stand in for the one we
    // opened. Asking the handle itself also finds a controller that was
    // replugged under the same path since the last tick; anything queued now
    // answers no command, so it may be dropped.
    if (!m_deviceDead)
        DrainInput();
    if (m_deviceDead)
        return false;
    for (hid_device_info* device = devices; device; device = device->next) {
        if (device->path && m_devicePath == device->path)
            return true;
    }
    return false;
}

void Tramvel_USB::SendConnectionEvent()
{
    wxCommandEvent event(EVT_USB_CONNECTION, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

bool Tramvel_USB::Send(const Buffer& request)
{
    if (!Usable())
        return false;
    int written = hid_write(m_device, request.data(), request.size());
    if (written < 0)
        m_deviceDead = true;
    return written > 0;
}

int Tramvel_USB::Read(Buffer& into, int timeoutMs)
{
    int got = hid_read_timeout(m_device, into.data(), into.size(), timeoutMs);
    if (got < 0)
        m_deviceDead = true;
    return got;
}

bool Tramvel_USB::DrainInput()
{
    Buffer stale{};
    int got;
    while ((got = Read(stale, 0)) > 0) {
    }
    return got == 0;
}

bool Tramvel_USB::AwaitOverdueReply()
{
    m_replyOverdue = false;
    Buffer late{};
    return Read(late, OVERDUE_REPLY_WAIT_MS) >= 0;
}

std::optional<Tramvel_USB::Buffer> Tramvel_USB::Exchange(const Buffer& request, int timeoutMs,
                                                         int replyBytesNeeded)
{
    // Replies carry no sequence number: a reply that came after its command
    // gave up would otherwise be taken as this command's answer. One that is
    // still on its way is waited for a little, then dropped with the rest.
    if (!Usable() || (m_replyOverdue && !AwaitOverdueReply()) || !DrainInput() || !Send(request))
        return std::nullopt;
    Buffer reply{};
    const int got = Read(reply, timeoutMs);
    if (got == 0)
        m_replyOverdue = true;
    // Nothing in time, an error, or fewer bytes than the command reads.
    if (got < replyBytesNeeded)
        return std::nullopt;
    return reply;
}

bool Tramvel_USB::Acknowledged(const Buffer& request, uint8_t expectedReply, int timeoutMs)
{
    std::optional<Buffer> reply = Exchange(request, timeoutMs, 1);
    return reply && (*reply)[0] == expectedReply;
}

std::vector<uint8_t> Tramvel_USB::GetDeviceInfo()
{
    std::optional<Buffer> reply = Exchange(MakeRequest(CMD_GET_DEVICE_INFO), REPLY_TIMEOUT_MS, REPORT_SIZE);
    if (!reply || ((*reply)[0] != REPLY_APPLICATION && (*reply)[0] != REPLY_BOOTLOADER))
        return {};
    return std::vector<uint8_t>(reply->begin(), reply->begin() + REPORT_SIZE);
}

std::vector<uint8_t> Tramvel_USB::ReadMemory(int address, int length)
{
    std::vector<uint8_t> data;
    const int blocks = BlocksCovering(length);
    for (int i = 0; i < blocks; ++i) {
        std::optional<Buffer> reply = Exchange(MemoryRequest(CMD_READ_MEMORY, address, i),
                                               REPLY_TIMEOUT_MS, 1 + MEMORY_BLOCK_SIZE);
        // A failed block is left out; the caller sees it in the length.
        if (reply && (*reply)[0] == CMD_READ_MEMORY)
            data.insert(data.end(), reply->begin() + 1, reply->begin() + 1 + MEMORY_BLOCK_SIZE);
    }
    return data;
}

bool Tramvel_USB::WriteMemory(int address, const std::vector<uint8_t>& data)
{
    if (!m_connected)
        return false;
    bool ok = true;
    const int blocks = BlocksCovering(static_cast<int>(data.size()));
    for (int j = 0; j < blocks; ++j) {
        // The controller always stores 32 bytes: a short last block is
        // padded with zeros (MakeRequest fills the buffer with them).
        Buffer request = MemoryRequest(CMD_WRITE_MEMORY, address, j);
        const size_t first = static_cast<size_t>(j) * MEMORY_BLOCK_SIZE;
        const size_t n = std::min<size_t>(MEMORY_BLOCK_SIZE, data.size() - first);
        std::copy_n(data.begin() + first, n, request.begin() + REQUEST_OFFSET + 4);

        std::optional<Buffer> reply = Exchange(request, REPLY_TIMEOUT_MS, 1);
        if (!reply)
            return false;
        if ((*reply)[0] != CMD_WRITE_MEMORY)
            ok = false;
    }
    return ok;
}

bool Tramvel_USB::SelectScene(int scene, int flag)
{
    return Acknowledged(MakeRequest(CMD_SELECT_SCENE, {scene, flag}), REPLY_SELECT_OK, REPLY_TIMEOUT_MS);
}

bool Tramvel_USB::SelectList(int list, int flag)
{
    return Acknowledged(MakeRequest(CMD_SELECT_LIST, {list, flag}), REPLY_SELECT_OK, REPLY_TIMEOUT_MS);
}

bool Tramvel_USB::SelectPanel(int panel, int flag, int extra)
{
    return Acknowledged(MakeRequest(CMD_SELECT_PANEL, {panel, flag, extra}), REPLY_SELECT_OK,
                        REPLY_TIMEOUT_MS);
}

bool Tramvel_USB::NotifyGlobals(int value)
{
    return Send(MakeRequest(CMD_NOTIFY_GLOBALS, {0, value}));
}

bool Tramvel_USB::BeginTransfer()
{
    return Send(MakeRequest(CMD_BEGIN_TRANSFER));
}

bool Tramvel_USB::EndTransfer()
{
    return Send(MakeRequest(CMD_END_TRANSFER));
}

bool Tramvel_USB::SendCommandB4()
{
    return Send(MakeRequest(CMD_B4));
}

bool Tramvel_USB::EnterBootMode()
{
    return Acknowledged(MakeRequest(CMD_ENTER_BOOT_MODE, {BOOT_MODE_GUARD}), REPLY_BOOT_MODE,
                        REPLY_TIMEOUT_MS);
}

bool Tramvel_USB::PrepareFirmwareUpdate()
{
    return Acknowledged(MakeRequest(CMD_PREPARE_FIRMWARE_UPDATE), REPLY_UPDATE_READY,
                        UPDATE_REPLY_TIMEOUT_MS);
}

void Tramvel_USB::BeginFirmwareUpload()
{
    Send(MakeRequest(CMD_BEGIN_FIRMWARE_UPLOAD));
}

void Tramvel_USB::WriteFirmwareBlock(const std::vector<uint8_t>& block)
{
    if (block.size() < static_cast<size_t>(MEMORY_BLOCK_SIZE))
        return;
    // Report bytes 1 to 5 stay 0; the block carries no address.
    Buffer request = MakeRequest(CMD_WRITE_FIRMWARE_BLOCK);
    std::copy_n(block.begin(), MEMORY_BLOCK_SIZE, request.begin() + REQUEST_OFFSET + 6);
    Send(request);
}

std::optional<uint16_t> Tramvel_USB::RequestFirmwareChecksum()
{
    std::optional<Buffer> reply = Exchange(MakeRequest(CMD_GET_FIRMWARE_CHECKSUM), REPLY_TIMEOUT_MS, 3);
    if (!reply || (*reply)[0] != REPLY_CHECKSUM)
        return std::nullopt;
    return static_cast<uint16_t>((*reply)[1] << 8 | (*reply)[2]);
}

uint16_t Tramvel_USB::GetFirmwareChecksum()
{
    return RequestFirmwareChecksum().value_or(0);
}

void Tramvel_USB::ExitBootloader()
{
    Send(MakeRequest(CMD_EXIT_BOOTLOADER));
}

void Tramvel_USB::SendCommandA5()
{
    Send(MakeRequest(CMD_A5));
}
