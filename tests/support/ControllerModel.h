// The simulated controller behind the fake hid_* functions (FakeHidapi.cpp):
// controllers that are plugged in and out, what their firmware answers,
// faults to inject, a log of every request and a virtual clock, so that a
// test of a 1 s or 3 s time-out takes no real time. Plain C++: the fake only
// translates hidapi's types.
//
// Every test binary links the fake, so `ControllerModel::Instance()` is the
// controller that a Tramvel_USB talks to. Call Reset() at the start of a test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tramvel_sim {

using Bytes = std::vector<uint8_t>;

constexpr int MEMORY_SIZE = 0x10000;
constexpr int REPORT_SIZE = 64;
constexpr int BACKUP_LINE_COUNT = 2048;
constexpr unsigned short VENDOR_ID = 0x7E51;
constexpr unsigned short PRODUCT_ID = 0x0120;
// The byte that the bootloader's entry command must carry behind its code.
constexpr uint8_t BOOT_GUARD = 0x5A;

enum class Mode { Application, Bootloader };

// One controller: its memory and firmware, and what that firmware answers.
struct Controller {
    Bytes memory = Bytes(MEMORY_SIZE, 0);
    Mode mode = Mode::Application;
    uint8_t firmwareMajor = 1;
    uint8_t firmwareMinor = 5;
    uint8_t bootloaderVersion = 3;
    // How long the bootloader takes to answer that it is ready for an update.
    int prepareDelayMs = 0;
    // The firmware bytes received since the last begin-upload command.
    Bytes upload;

    struct Answer {
        Bytes reply; // REPORT_SIZE bytes
        int delayMs = 0;
    };
    // Acts on one 64-byte report (command code first). Commands without a
    // reply, and commands that the running firmware does not know, give none.
    std::optional<Answer> Handle(const uint8_t* report);
    // The 16-bit sum of the uploaded bytes, as the bootloader reports it.
    uint16_t UploadChecksum() const;
};

// A fault for one request. Build with the functions below.
struct Fault {
    enum class Kind {
        NoReply,        // handled, but the reply never comes
        LateReply,      // the reply is queued only once the waiting read gave up
        DelayedReply,   // the reply arrives `value` ms after the request
        WrongReplyCode, // reply byte 0 becomes `value`
        ShortReply,     // only the first `value` bytes of the reply arrive
        WriteFails,     // hid_write returns `value`; the controller gets nothing
        ReadFails,      // the next hid_read_timeout returns `value`, and no reply comes
        Unplugged,      // the controller is pulled out just before this request
    };
    Kind kind;
    int value = 0;

    static Fault NoReply() { return {Kind::NoReply}; }
    static Fault LateReply() { return {Kind::LateReply}; }
    static Fault DelayedReply(int ms) { return {Kind::DelayedReply, ms}; }
    static Fault WrongReplyCode(uint8_t code) { return {Kind::WrongReplyCode, code}; }
    static Fault ShortReply(int bytes) { return {Kind::ShortReply, bytes}; }
    static Fault WriteFails(int result = -1) { return {Kind::WriteFails, result}; }
    static Fault ReadFails(int result = -1) { return {Kind::ReadFails, result}; }
    static Fault Unplugged() { return {Kind::Unplugged}; }
};

struct LoggedRequest {
    Bytes buffer;       // exactly what hid_write was given (report id first)
    uint8_t code;       // the command code, buffer byte 1
    bool delivered;     // false when the write failed
    int device;         // which controller the handle belonged to
    int64_t timeMs;     // virtual time of the write

    // The 64 report bytes, without the report id.
    Bytes Report() const { return Bytes(buffer.begin() + 1, buffer.end()); }
    // The address of a memory command: big-endian behind the command code.
    int Address() const { return buffer[2] << 8 | buffer[3]; }
};

// How often each hid_* function was called since Reset().
struct HidCalls {
    int init = 0, exit = 0, enumerate = 0, freeEnumeration = 0;
    int open = 0, close = 0, write = 0, read = 0;
    int Total() const { return init + exit + enumerate + freeEnumeration + open + close + write + read; }
};

class ControllerModel {
public:
    // The one model that the fake hid_* functions use.
    static ControllerModel& Instance();

    ControllerModel();

    // One controller plugged in, in application mode, memory all zeros; no
    // faults, no latency, empty log, counters and clock at 0, no open handles.
    void Reset();

    // --- Controllers. Device 0 is there after Reset(); more share its ids.
    Controller& GetController(int device = 0);
    int AddController(); // plugged in at once; returns its device number
    int ControllerCount() const { return static_cast<int>(m_ports.size()); }
    void Plug(int device = 0);
    void Unplug(int device = 0);
    // Out and in again: handles opened before are dead. Like hidraw, the
    // device gets the lowest free /dev/hidrawN, usually the same path.
    void Replug(int device = 0);
    bool IsPlugged(int device = 0) const;
    std::string PathOf(int device = 0) const;
    // The next `times` opens fail although the controller enumerates
    // (-1: every open fails until this is called with 0).
    void SetOpenFailures(int times);
    // Whether reading a handle of an unplugged controller fails (hidraw, the
    // default) or only times out, so that only a write finds it gone.
    void SetUnplugSeenByReads(bool seen) { m_unplugSeenByReads = seen; }
    // Milliseconds that every reply takes to arrive.
    void SetLatencyMs(int ms) { m_latencyMs = ms; }
    // In real time, waiting sleeps instead of only moving the virtual clock
    // (for a real editor on the preloaded fake).
    void SetRealTime(bool realTime) { m_realTime = realTime; }

    // Shortcuts to device 0's memory.
    void SetMemory(int address, const Bytes& bytes);
    Bytes GetMemory(int address, int length) const;

    // --- Faults. A fault for the request number wins over one for its code.
    // The next `times` requests with this command code (-1: all of them).
    void FailCommand(uint8_t code, Fault fault, int times = 1);
    // The request `fromNow` requests ahead (0: the next one).
    void FailRequest(int fromNow, Fault fault);
    // The controller goes away once n more requests have reached it.
    void UnplugAfterRequests(int n) { FailRequest(n, Fault::Unplugged()); }
    void ClearFaults();

    // --- What the editor sent.
    const std::vector<LoggedRequest>& Requests() const { return m_log; }
    std::vector<LoggedRequest> RequestsWithCode(uint8_t code) const;
    int CountRequests(uint8_t code) const;
    void ClearRequests() { m_log.clear(); }
    // Called with every request as it is written, before the controller acts
    // on it, so that a test can look at the editor in the middle of a
    // transfer. Reset() removes it.
    void SetRequestObserver(std::function<void(const LoggedRequest&)> observer)
    {
        m_requestObserver = std::move(observer);
    }
    const HidCalls& Calls() const { return m_calls; }
    int OpenHandleCount() const { return static_cast<int>(m_handles.size()); }
    // Input reports that arrived (or will) and nobody has read yet.
    int PendingReplyCount() const;

    // --- Virtual clock, in milliseconds since Reset().
    int64_t NowMs() const { return m_now; }
    void AdvanceMs(int64_t ms);

    // Called by hid_exit (the preloaded fake dumps its state there).
    void SetExitHook(std::function<void()> hook) { m_exitHook = std::move(hook); }

    // --- The HID side, called by FakeHidapi.cpp. Handles are numbers > 0.
    struct DeviceEntry {
        std::string path;
        int device;
    };
    int Init();
    int Exit();
    std::vector<DeviceEntry> Enumerate(unsigned short vendorId, unsigned short productId);
    void NoteFreeEnumeration() { ++m_calls.freeEnumeration; }
    int Open(unsigned short vendorId, unsigned short productId); // 0 on failure
    void Close(int handle);
    int Write(int handle, const uint8_t* data, size_t length);
    int Read(int handle, uint8_t* data, size_t length, int timeoutMs);

private:
    struct Port {
        Controller controller;
        bool plugged = true;
        int generation = 0;
        std::string path;
    };
    struct Pending {
        Bytes reply;
        int64_t arrival; // LATE: queued once a read gives up
    };
    struct Handle {
        int device;
        int generation;
        std::vector<Pending> queue; // by arrival
        std::optional<int> failNextRead;
    };
    static constexpr int64_t LATE = INT64_MAX;

    std::vector<DeviceEntry> Matching(unsigned short vendorId, unsigned short productId) const;
    bool Alive(const Handle& handle) const;
    std::optional<Fault> TakeFault(uint8_t code);
    void Queue(Handle& handle, Pending pending);
    void ReleaseLateReplies(Handle& handle);
    std::string FreePath() const;
    void AdvanceTo(int64_t when);

    std::vector<Port> m_ports;
    std::map<int, Handle> m_handles;
    int m_nextHandle = 1;
    int m_openFailures = 0;
    int m_latencyMs = 0;
    bool m_realTime = false;
    bool m_unplugSeenByReads = true;
    int64_t m_now = 0;

    struct CommandFault {
        uint8_t code;
        Fault fault;
        int times;
    };
    std::vector<CommandFault> m_commandFaults;
    std::map<int64_t, Fault> m_requestFaults; // by request number
    int64_t m_requestNumber = 0;              // requests since Reset()

    std::vector<LoggedRequest> m_log;
    HidCalls m_calls;
    std::function<void()> m_exitHook;
    std::function<void(const LoggedRequest&)> m_requestObserver;
};

// The backup file format: one line per 32-byte block, 64 upper-case hex
// digits, CR LF after every line.
std::string FormatMemoryImage(const Bytes& memory);
// Reads that format back (any line end, no blank lines counted); false with
// a reason when it is not exactly 2048 lines of 64 hex digits.
bool ParseMemoryImage(const std::string& text, Bytes& memory, std::string& error);

} // namespace tramvel_sim
