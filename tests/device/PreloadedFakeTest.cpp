// The preloadable simulated controller: loaded the way LD_PRELOAD would put
// it in front of hidapi, configured from the environment only, and apart
// from the fake that this test binary links.
#include "support/ControllerModel.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <hidapi/hidapi.h>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

// The preloaded library's hid_* functions, looked up by name.
struct PreloadedHid {
    // The dlopen handle; Unload gives it back and resets it, so a later Load can start afresh.
    void* library = nullptr;
    // decltype of the hidapi declarations gives each pointer the exact signature of the real
    // function, so calls through it are type-checked.
    decltype(&hid_init) init = nullptr;
    decltype(&hid_exit) exit = nullptr;
    decltype(&hid_enumerate) enumerate = nullptr;
    decltype(&hid_free_enumeration) freeEnumeration = nullptr;
    decltype(&hid_open) open = nullptr;
    decltype(&hid_close) close = nullptr;
    decltype(&hid_write) write = nullptr;
    decltype(&hid_read_timeout) readTimeout = nullptr;

    bool Load()
    {
        // RTLD_NOW resolves every symbol at load time, so a broken library fails here. RTLD_LOCAL
        // keeps its symbols out of the global scope, so they do not mix with the fake that this
        // binary links.
        library = dlopen(TRAMVEL_FAKE_HIDAPI_SO, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        Find(init, "hid_init");
        Find(exit, "hid_exit");
        Find(enumerate, "hid_enumerate");
        Find(freeEnumeration, "hid_free_enumeration");
        Find(open, "hid_open");
        Find(close, "hid_close");
        Find(write, "hid_write");
        Find(readTimeout, "hid_read_timeout");
        // Load succeeds only if every one of the eight functions was found.
        return init && exit && enumerate && freeEnumeration && open && close && write && readTimeout;
    }
    void Unload()
    {
        if (library)
            dlclose(library);
        library = nullptr;
    }
    template <typename F>
    void Find(F& function, const char* name)
    {
        // dlsym searches only this library's handle; a missing name leaves the pointer null.
        function = reinterpret_cast<F>(dlsym(library, name));
    }
};

// Every variable the fake might read. TearDown unsets them all, so no setting leaks into the next
// test.
const char* const SETTINGS[] = {"TRAMVEL_SIM_IMAGE", "TRAMVEL_SIM_MODE", "TRAMVEL_SIM_VERSION",
                                "TRAMVEL_SIM_BOOTLOADER_VERSION", "TRAMVEL_SIM_LATENCY_MS",
                                "TRAMVEL_SIM_PREPARE_DELAY_MS", "TRAMVEL_SIM_DUMP"};

class PreloadedFake : public testing::Test {
protected:
    void TearDown() override
    {
        hid.Unload();
        for (const char* name : SETTINGS)
            unsetenv(name);
    }

    ScratchDirectory m_dir;
    PreloadedHid hid;
};

} // namespace

TEST_F(PreloadedFake, StartsFromTheEnvironmentAndDumpsItsState)
{
    // The in-process model is reset so that its call total at the end can show it was never used.
    tramvel_sim::ControllerModel::Instance().Reset();
    tramvel_sim::Bytes memory(tramvel_sim::MEMORY_SIZE);
    // Each 32-byte block holds the low byte of its block number; for example, address 0x1240 >> 5
    // is 0x92.
    for (size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(i >> 5);
    const std::string image = m_dir.Write("start.kvbf", tramvel_sim::FormatMemoryImage(memory));
    const std::string dump = m_dir.File("end.kvbf");
    setenv("TRAMVEL_SIM_IMAGE", image.c_str(), 1);
    setenv("TRAMVEL_SIM_VERSION", "2.7", 1);
    setenv("TRAMVEL_SIM_BOOTLOADER_VERSION", "9", 1);
    setenv("TRAMVEL_SIM_DUMP", dump.c_str(), 1);
    // All settings are in place before the library is loaded.
    ASSERT_TRUE(hid.Load()) << dlerror();

    ASSERT_EQ(hid.init(), 0);
    hid_device_info* devices = hid.enumerate(0x7E51, 0x0120);
    ASSERT_NE(devices, nullptr);
    hid.freeEnumeration(devices);
    hid_device* device = hid.open(0x7E51, 0x0120, nullptr);
    ASSERT_NE(device, nullptr);

    // hidapi buffers carry the report number in byte 0 ahead of the 64-byte report, so a write
    // takes 65 bytes and a read returns 64.
    std::array<unsigned char, 65> request{};
    std::array<unsigned char, 65> reply{};
    request[1] = 0x45;
    ASSERT_EQ(hid.write(device, request.data(), request.size()), 65);
    ASSERT_EQ(hid.readTimeout(device, reply.data(), reply.size(), 1000), 64);
    EXPECT_EQ(reply[0], 0x32);
    // The bootloader version comes from its own setting, and major 2 and minor 7 come from "2.7".
    EXPECT_EQ(reply[1], 9);
    EXPECT_EQ(reply[2], 2);
    EXPECT_EQ(reply[3], 7);

    request = {0, 0xB0, 0x12, 0x40, 0x20};
    hid.write(device, request.data(), request.size());
    ASSERT_EQ(hid.readTimeout(device, reply.data(), reply.size(), 1000), 64);
    EXPECT_EQ(reply[1], 0x92) << "the image's byte at 0x1240";

    // This writes a whole 32-byte block at 0x0020: 0xAB followed by 31 zeros, which is why the
    // expected dump clears 0x21 to 0x3F.
    request = {0, 0xB1, 0x00, 0x20, 0x20, 0xAB};
    hid.write(device, request.data(), request.size());
    ASSERT_EQ(hid.readTimeout(device, reply.data(), reply.size(), 1000), 64);
    hid.close(device);
    hid.exit();

    memory[0x20] = 0xAB;
    std::fill(memory.begin() + 0x21, memory.begin() + 0x40, 0);
    EXPECT_EQ(ScratchDirectory::Read(dump), tramvel_sim::FormatMemoryImage(memory));
    const std::string requests = ScratchDirectory::Read(dump + ".requests");
    EXPECT_EQ(requests.substr(0, 17), "0 45 1 0045000000");
    // Three requests were sent, and each leaves one line in the request log.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), '\n'), 3);

    EXPECT_EQ(tramvel_sim::ControllerModel::Instance().Calls().Total(), 0)
        << "the test binary's own fake was not used";
}

TEST_F(PreloadedFake, ASettingItCannotReadLeavesTheControllerUnplugged)
{
    setenv("TRAMVEL_SIM_MODE", "sleeping", 1);
    ASSERT_TRUE(hid.Load()) << dlerror();
    // A mode the fake cannot parse leaves no controller to enumerate.
    EXPECT_EQ(hid.enumerate(0x7E51, 0x0120), nullptr);
}
