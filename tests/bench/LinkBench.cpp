// Reading and writing the whole 64 KB through the device link against a
// simulated controller that answers at once. The goal is at most 20 us of
// editor time per exchange (2% of one 1 ms USB frame); `per_exchange` is the
// link plus the simulator, `Simulator*` the simulator's share alone.
// Needs a display (the link is a window): run under xvfb-run.
#include "device/Tramvel_USB.h"
#include "support/ControllerModel.h"

#include <benchmark/benchmark.h>
#include <hidapi/hidapi.h>

#include <wx/frame.h>

#include <array>

namespace {

constexpr int BLOCKS = 0x10000 / 32;

tramvel_sim::ControllerModel& Model()
{
    return tramvel_sim::ControllerModel::Instance();
}

void CountExchanges(benchmark::State& state)
{
    state.counters["per_exchange"] = benchmark::Counter(
        static_cast<double>(BLOCKS) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The log would otherwise grow by 2048 entries a round.
void ClearLog(benchmark::State& state)
{
    state.PauseTiming();
    Model().ClearRequests();
    state.ResumeTiming();
}

void LinkReadsWholeMemory(benchmark::State& state)
{
    Model().Reset();
    wxFrame frame(nullptr, wxID_ANY, "link benchmark");
    Tramvel_USB link(&frame, ID_USB_LINK);
    for (auto _ : state) {
        std::vector<uint8_t> data = link.ReadMemory(0x0000, 0x10000);
        if (data.size() != 0x10000)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(data.data());
        ClearLog(state);
    }
    CountExchanges(state);
}
BENCHMARK(LinkReadsWholeMemory)->Unit(benchmark::kMillisecond);

void LinkWritesWholeMemory(benchmark::State& state)
{
    Model().Reset();
    wxFrame frame(nullptr, wxID_ANY, "link benchmark");
    Tramvel_USB link(&frame, ID_USB_LINK);
    const std::vector<uint8_t> image(0x10000, 0x5A);
    for (auto _ : state) {
        if (!link.WriteMemory(0x0000, image))
            state.SkipWithError("write failed");
        ClearLog(state);
    }
    CountExchanges(state);
}
BENCHMARK(LinkWritesWholeMemory)->Unit(benchmark::kMillisecond);

// The same exchanges straight through the fake, without the link.
void SimulatorReadsWholeMemory(benchmark::State& state)
{
    Model().Reset();
    hid_device* device = hid_open(USB_VENDOR_ID, USB_PRODUCT_ID, nullptr);
    std::array<unsigned char, HID_BUFFER_SIZE> request{};
    std::array<unsigned char, HID_BUFFER_SIZE> reply{};
    for (auto _ : state) {
        for (int block = 0; block < BLOCKS; ++block) {
            request = {0, CMD_READ_MEMORY, static_cast<unsigned char>(block >> 3),
                       static_cast<unsigned char>(block << 5), 32};
            hid_write(device, request.data(), request.size());
            hid_read_timeout(device, reply.data(), reply.size(), REPLY_TIMEOUT_MS);
        }
        benchmark::DoNotOptimize(reply.data());
        ClearLog(state);
    }
    hid_close(device);
    CountExchanges(state);
}
BENCHMARK(SimulatorReadsWholeMemory)->Unit(benchmark::kMillisecond);

} // namespace
