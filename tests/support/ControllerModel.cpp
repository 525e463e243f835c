/*
 * Simulates the controller's firmware and the HID layer that the fake hid_* functions call.
 * Controller::Handle answers one command report according to the current mode, and ControllerModel
 * maps handles to ports. On each Write the model takes the fault due for that request, logs the
 * request, gives the report to the port's controller and queues any reply with an arrival time on
 * the virtual clock. Read hands out the first reply due before its deadline and moves the clock
 * forward. Plugging a port again bumps its generation, so handles opened earlier stop working. The
 * two free functions write and read the backup text format.
 */
#include "support/ControllerModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace tramvel_sim {

namespace {

// The head bytes come first and the rest is zeros; for example, Reply({0x22, 3}) is 0x22, 0x03 and
// 62 zero bytes.
Bytes Reply(std::initializer_list<uint8_t> head)
{
    Bytes reply(REPORT_SIZE, 0);
    std::copy(head.begin(), head.end(), reply.begin());
    return reply;
}

// Reads the big-endian address in report bytes 1 and 2, so 0x12, 0x34 gives 0x1234.
int AddressAt(const uint8_t* report)
{
    return report[1] << 8 | report[2];
}

} // namespace

std::optional<Controller::Answer> Controller::Handle(const uint8_t* report)
{
    const uint8_t code = report[0];

    // This command is answered in both modes, and the reply code and its bytes tell which mode is
    // running.
    if (code == 0x45) {
        if (mode == Mode::Application)
            return Answer{Reply({0x32, bootloaderVersion, firmwareMajor, firmwareMinor})};
        return Answer{Reply({0x22, bootloaderVersion})};
    }
    // This command enters the bootloader from either mode.
    if (code == 0xA0) {
        // A wrong guard is taken for noise and ignored.
        if (report[1] != BOOT_GUARD)
            return std::nullopt;
        mode = Mode::Bootloader;
        return Answer{Reply({0x33})};
    }

    // In application mode, bootloader-only codes fall to the default case and get no reply.
    if (mode == Mode::Application) {
        switch (code) {
        case 0xB0: {
            // The length byte is not looked at: a block is always 32 bytes.
            Answer answer{Reply({0xB0})};
            const int address = AddressAt(report);
            // The modulo wraps past the end of memory: address 0xFFF0 reads 16 bytes from 0xFFF0
            // and then 16 from 0x0000.
            for (int i = 0; i < 32; ++i)
                answer.reply[1 + i] = memory[(address + i) % MEMORY_SIZE];
            return answer;
        }
        case 0xB1: {
            const int address = AddressAt(report);
            for (int i = 0; i < 32; ++i)
                memory[(address + i) % MEMORY_SIZE] = report[4 + i];
            return Answer{Reply({0xB1})};
        }
        // These three codes all get the same 0xB2 acknowledgement.
        case 0xB2:
        case 0xB3:
        case 0xB5:
            return Answer{Reply({0xB2})};
        default: // 0xB4, 0xB6, 0xB7, 0xB8 have no reply
            return std::nullopt;
        }
    }

    // This switch handles bootloader mode; memory commands reach its default case and get no
    // reply.
    switch (code) {
    case 0xA1:
        // Write adds prepareDelayMs to this reply's arrival time.
        return Answer{Reply({0x37}), prepareDelayMs};
    case 0xAA:
        upload.clear();
        return std::nullopt;
    case 0xAC:
        // Each chunk is the 32 bytes at report offset 6; bytes 1 to 5 are not read.
        upload.insert(upload.end(), report + 6, report + 6 + 32);
        return std::nullopt;
    case 0xA7: {
        // The sum goes out big-endian in reply bytes 1 and 2.
        const uint16_t sum = UploadChecksum();
        return Answer{Reply({0x35, static_cast<uint8_t>(sum >> 8), static_cast<uint8_t>(sum & 0xFF)})};
    }
    case 0xA4:
        mode = Mode::Application;
        return std::nullopt;
    default: // 0xA5 has no reply
        return std::nullopt;
    }
}

uint16_t Controller::UploadChecksum() const
{
    // Summing in unsigned and casting keeps the sum modulo 65536; 300 bytes of 0xFF add up to
    // 76500, which is reported as 10964 (0x2AD4).
    unsigned sum = 0;
    for (uint8_t byte : upload)
        sum += byte;
    return static_cast<uint16_t>(sum);
}

ControllerModel& ControllerModel::Instance()
{
    // A function-local static is created on the first call and shared by every later caller.
    static ControllerModel model;
    return model;
}

ControllerModel::ControllerModel()
{
    // Device 0 exists from construction; its path is still empty here, so FreePath returns
    // /dev/hidraw0.
    m_ports.push_back(Port{});
    m_ports[0].path = FreePath();
}

// Every member back to its initializer, so that none added later is missed.
void ControllerModel::Reset()
{
    *this = ControllerModel();
}

Controller& ControllerModel::GetController(int device)
{
    // at() throws std::out_of_range for a device number that has no port.
    return m_ports.at(device).controller;
}

int ControllerModel::AddController()
{
    Port port;
    // The path is picked before the push, from the paths held by plugged ports.
    port.path = FreePath();
    m_ports.push_back(port);
    return ControllerCount() - 1;
}

void ControllerModel::Plug(int device)
{
    Port& port = m_ports.at(device);
    // Plugging a plugged device changes nothing, so its open handles stay alive.
    if (port.plugged)
        return;
    port.path = FreePath();
    port.plugged = true;
    // The new generation makes Alive false for every handle opened before.
    ++port.generation;
}

void ControllerModel::Unplug(int device)
{
    // Path and generation are kept; the handles stay in m_handles but are no longer alive.
    m_ports.at(device).plugged = false;
}

void ControllerModel::Replug(int device)
{
    // Unplugging first makes Plug go ahead even on a plugged device; the device's own old path is
    // then free, so it usually gets that path back.
    Unplug(device);
    Plug(device);
}

bool ControllerModel::IsPlugged(int device) const
{
    return m_ports.at(device).plugged;
}

std::string ControllerModel::PathOf(int device) const
{
    return m_ports.at(device).path;
}

void ControllerModel::SetOpenFailures(int times)
{
    // Open only decrements positive counts, so a negative count fails every open.
    m_openFailures = times;
}

std::string ControllerModel::FreePath() const
{
    // The loop ends because only finitely many ports can hold a path.
    for (int n = 0;; ++n) {
        const std::string path = "/dev/hidraw" + std::to_string(n);
        bool taken = false;
        for (const Port& port : m_ports)
            taken = taken || (port.plugged && port.path == path);
        if (!taken)
            return path;
    }
}

void ControllerModel::SetMemory(int address, const Bytes& bytes)
{
    Bytes& memory = GetController().memory;
    // Writes wrap past the end of memory the same way the firmware does.
    for (size_t i = 0; i < bytes.size(); ++i)
        memory[(address + i) % MEMORY_SIZE] = bytes[i];
}

Bytes ControllerModel::GetMemory(int address, int length) const
{
    const Bytes& memory = m_ports.at(0).controller.memory;
    Bytes bytes;
    for (int i = 0; i < length; ++i)
        bytes.push_back(memory[(address + i) % MEMORY_SIZE]);
    return bytes;
}

void ControllerModel::FailCommand(uint8_t code, Fault fault, int times)
{
    m_commandFaults.push_back({code, fault, times});
}

void ControllerModel::FailRequest(int fromNow, Fault fault)
{
    // The key is an absolute request number, so a second fault for the same request replaces the
    // first.
    m_requestFaults[m_requestNumber + fromNow] = fault;
}

void ControllerModel::ClearFaults()
{
    m_commandFaults.clear();
    m_requestFaults.clear();
}

std::optional<Fault> ControllerModel::TakeFault(uint8_t code)
{
    // Every Write uses up one number, even a write to an unknown handle.
    const int64_t number = m_requestNumber++;
    auto byNumber = m_requestFaults.find(number);
    if (byNumber != m_requestFaults.end()) {
        Fault fault = byNumber->second;
        m_requestFaults.erase(byNumber);
        return fault;
    }
    for (auto it = m_commandFaults.begin(); it != m_commandFaults.end(); ++it) {
        if (it->code != code)
            continue;
        Fault fault = it->fault;
        // A count of 0 or less (such as -1) is never decremented, so that fault applies to every
        // request with the code; a count of 2 lasts two requests. Only the first matching entry is
        // used.
        if (it->times > 0 && --it->times == 0)
            m_commandFaults.erase(it);
        return fault;
    }
    return std::nullopt;
}

std::vector<LoggedRequest> ControllerModel::RequestsWithCode(uint8_t code) const
{
    std::vector<LoggedRequest> found;
    for (const LoggedRequest& request : m_log) {
        if (request.code == code)
            found.push_back(request);
    }
    return found;
}

int ControllerModel::CountRequests(uint8_t code) const
{
    return static_cast<int>(
        std::count_if(m_log.begin(), m_log.end(), [code](const LoggedRequest& r) { return r.code == code; }));
}

int ControllerModel::PendingReplyCount() const
{
    int count = 0;
    // The count includes replies not due yet and LATE ones.
    for (const auto& entry : m_handles)
        count += static_cast<int>(entry.second.queue.size());
    return count;
}

void ControllerModel::AdvanceMs(int64_t ms)
{
    AdvanceTo(m_now + ms);
}

void ControllerModel::AdvanceTo(int64_t when)
{
    // The clock never moves backwards.
    if (when <= m_now)
        return;
    if (m_realTime)
        std::this_thread::sleep_for(std::chrono::milliseconds(when - m_now));
    m_now = when;
}

int ControllerModel::Init()
{
    ++m_calls.init;
    return 0;
}

int ControllerModel::Exit()
{
    ++m_calls.exit;
    if (m_exitHook)
        m_exitHook();
    return 0;
}

std::vector<ControllerModel::DeviceEntry> ControllerModel::Enumerate(unsigned short vendorId,
                                                                     unsigned short productId)
{
    ++m_calls.enumerate;
    return Matching(vendorId, productId);
}

std::vector<ControllerModel::DeviceEntry> ControllerModel::Matching(unsigned short vendorId,
                                                                    unsigned short productId) const
{
    std::vector<DeviceEntry> found;
    // As in hidapi, 0 matches any id.
    if ((vendorId != 0 && vendorId != VENDOR_ID) || (productId != 0 && productId != PRODUCT_ID))
        return found;
    for (size_t i = 0; i < m_ports.size(); ++i) {
        if (m_ports[i].plugged)
            found.push_back({m_ports[i].path, static_cast<int>(i)});
    }
    return found;
}

int ControllerModel::Open(unsigned short vendorId, unsigned short productId)
{
    ++m_calls.open;
    // Like hidapi, the first device that an enumeration lists.
    std::vector<DeviceEntry> found = Matching(vendorId, productId);
    if (found.empty())
        return 0;
    if (m_openFailures != 0) {
        if (m_openFailures > 0)
            --m_openFailures;
        return 0;
    }
    const int device = found.front().device;
    const int handle = m_nextHandle++;
    // The handle records the port's generation at the time it was opened.
    m_handles[handle] = Handle{device, m_ports[device].generation, {}, std::nullopt};
    return handle;
}

void ControllerModel::Close(int handle)
{
    ++m_calls.close;
    m_handles.erase(handle);
}

bool ControllerModel::Alive(const Handle& handle) const
{
    const Port& port = m_ports.at(handle.device);
    return port.plugged && port.generation == handle.generation;
}

void ControllerModel::Queue(Handle& handle, Pending pending)
{
    // upper_bound places a new reply after those with the same arrival, so equal arrivals keep the
    // order in which they were written.
    auto later = std::upper_bound(handle.queue.begin(), handle.queue.end(), pending.arrival,
                                  [](int64_t arrival, const Pending& p) { return arrival < p.arrival; });
    handle.queue.insert(later, std::move(pending));
}

void ControllerModel::ReleaseLateReplies(Handle& handle)
{
    for (Pending& pending : handle.queue) {
        if (pending.arrival == LATE)
            pending.arrival = m_now;
    }
    // stable_sort keeps the written order among replies that now arrive at the same time.
    std::stable_sort(handle.queue.begin(), handle.queue.end(),
                     [](const Pending& a, const Pending& b) { return a.arrival < b.arrival; });
}

int ControllerModel::Write(int handleId, const uint8_t* data, size_t length)
{
    ++m_calls.write;
    auto found = m_handles.find(handleId);
    // Byte 0 is the report id, so the code is byte 1; a one-byte write is logged with code 0.
    const uint8_t code = length > 1 ? data[1] : 0;
    std::optional<Fault> fault = TakeFault(code);
    m_log.push_back({Bytes(data, data + length), code, false,
                     found != m_handles.end() ? found->second.device : -1, m_now});
    if (m_requestObserver) {
        const LoggedRequest request = m_log.back(); // the observer may add to the log
        m_requestObserver(request);
    }

    if (found == m_handles.end())
        return -1;
    Handle& handle = found->second;
    // Pulling the controller before the liveness check makes this very write return -1
    // undelivered.
    if (fault && fault->kind == Fault::Kind::Unplugged)
        Unplug(handle.device);
    if (!Alive(handle) || length < 1)
        return -1;
    // Returning before the request is marked delivered means the controller never sees it.
    if (fault && fault->kind == Fault::Kind::WriteFails)
        return fault->value;
    m_log.back().delivered = true;

    // Byte 0 is the report id; the controller sees the 64-byte report.
    uint8_t report[REPORT_SIZE] = {};
    // At most REPORT_SIZE bytes after the id are copied, and a shorter write leaves the rest of
    // the report zero.
    std::copy(data + 1, data + std::min<size_t>(length, REPORT_SIZE + 1), report);
    std::optional<Controller::Answer> answer = m_ports[handle.device].controller.Handle(report);

    if (fault && fault->kind == Fault::Kind::ReadFails) {
        // The read that fails is the one that would have carried the reply.
        handle.failNextRead = fault->value;
        return static_cast<int>(length);
    }
    if (!answer)
        return static_cast<int>(length);

    // The arrival is now plus latency plus the controller's delay; with latency 5 and a 1000 ms
    // prepare delay at time 200, it is 1205.
    Pending pending{answer->reply, m_now + m_latencyMs + answer->delayMs};
    if (fault) {
        switch (fault->kind) {
        case Fault::Kind::NoReply:
            return static_cast<int>(length);
        case Fault::Kind::LateReply:
            pending.arrival = LATE;
            break;
        case Fault::Kind::DelayedReply:
            pending.arrival += fault->value;
            break;
        case Fault::Kind::WrongReplyCode:
            pending.reply[0] = static_cast<uint8_t>(fault->value);
            break;
        case Fault::Kind::ShortReply:
            // The length is clamped between 0 and the reply's length.
            pending.reply.resize(std::min<size_t>(pending.reply.size(), std::max(fault->value, 0)));
            break;
        default:
            break;
        }
    }
    Queue(handle, std::move(pending));
    return static_cast<int>(length);
}

int ControllerModel::Read(int handleId, uint8_t* data, size_t length, int timeoutMs)
{
    ++m_calls.read;
    auto found = m_handles.find(handleId);
    if (found == m_handles.end())
        return -1;
    Handle& handle = found->second;
    // A pending read failure is reported before liveness is checked.
    if (handle.failNextRead) {
        const int result = *handle.failNextRead;
        handle.failNextRead.reset();
        return result;
    }
    if (!Alive(handle)) {
        if (m_unplugSeenByReads)
            return -1;
        // The read waits out its time-out and then returns 0; a blocking read leaves the clock
        // where it is.
        AdvanceTo(m_now + std::max(timeoutMs, 0));
        return 0;
    }

    // A blocking read (time-out -1) with nothing to come returns 0 rather
    // than hang the test.
    const int64_t deadline = timeoutMs < 0 ? LATE - 1 : m_now + timeoutMs;
    if (!handle.queue.empty() && handle.queue.front().arrival <= deadline) {
        Pending pending = std::move(handle.queue.front());
        handle.queue.erase(handle.queue.begin());
        // The clock jumps to the reply's arrival time, not to the deadline.
        AdvanceTo(pending.arrival);
        // Reply bytes that do not fit in the caller's buffer are dropped.
        const size_t n = std::min(length, pending.reply.size());
        std::copy_n(pending.reply.begin(), n, data);
        return static_cast<int>(n);
    }
    // A zero or negative time-out moves no time and releases no late reply; after a positive one,
    // late replies are due for the next read.
    if (timeoutMs > 0) {
        AdvanceTo(deadline);
        ReleaseLateReplies(handle);
    }
    return 0;
}

std::string FormatMemoryImage(const Bytes& memory)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Each 32-byte block takes 64 digits plus CR LF.
    text.reserve(memory.size() / 32 * 66);
    for (size_t i = 0; i < memory.size(); ++i) {
        text += digits[memory[i] >> 4];
        text += digits[memory[i] & 0x0F];
        // A final partial block gets no line end.
        if (i % 32 == 31)
            text += "\r\n";
    }
    return text;
}

bool ParseMemoryImage(const std::string& text, Bytes& memory, std::string& error)
{
    std::vector<std::string> lines;
    std::string line;
    // The appended newline flushes the last line, and empty lines are skipped, so CR LF and blank
    // lines add nothing.
    for (char c : text + "\n") {
        if (c == '\r' || c == '\n') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (lines.size() != BACKUP_LINE_COUNT) {
        error = std::to_string(lines.size()) + " lines instead of 2048";
        return false;
    }
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    Bytes parsed;
    parsed.reserve(MEMORY_SIZE);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& digits = lines[n];
        // 2048 lines of 32 bytes each give the 65536 bytes of MEMORY_SIZE.
        bool good = digits.size() == 64;
        for (size_t i = 0; good && i < 64; i += 2) {
            const int high = hexValue(digits[i]);
            const int low = hexValue(digits[i + 1]);
            good = high >= 0 && low >= 0;
            if (good)
                parsed.push_back(static_cast<uint8_t>(high << 4 | low));
        }
        if (!good) {
            error = "line " + std::to_string(n + 1) + " is not 64 hexadecimal digits";
            return false;
        }
    }
    // On any failure, memory is left as it was.
    memory = std::move(parsed);
    return true;
}

} // namespace tramvel_sim
