// The simulated controller for the real editor, as a library to preload:
//
//   LD_PRELOAD=build/<dir>/lib/libtramvel_fake_hidapi.so build/<dir>/bin/tramvel-editor
//
// (with a sanitizer build put the sanitizer runtime first:
//  LD_PRELOAD="$(gcc -print-file-name=libasan.so):.../libtramvel_fake_hidapi.so").
// A preloaded library can only be steered from the environment:
//
//   TRAMVEL_SIM_IMAGE=<file>        start from this memory image, in the backup file format
//                                   (2048 lines of 64 hex digits); default all zeros
//   TRAMVEL_SIM_MODE=<mode>         "application" (default) or "bootloader"
//   TRAMVEL_SIM_VERSION=<maj>.<min> application firmware version, default 1.5
//   TRAMVEL_SIM_BOOTLOADER_VERSION=<n>  bootloader version, default 3
//   TRAMVEL_SIM_LATENCY_MS=<n>      real milliseconds that every reply takes, default 0
//   TRAMVEL_SIM_PREPARE_DELAY_MS=<n>  how long the bootloader takes to get ready for an
//                                   update, default 0
//   TRAMVEL_SIM_DUMP=<file>         at hid_exit and when the program ends, write the memory
//                                   to <file> (same format as the image) and every request,
//                                   one line each ("<n> <code> <delivered> <65 bytes in hex>"),
//                                   to <file>.requests
//
// A setting that cannot be read is reported on stderr and leaves the
// controller unplugged, so that a mistake is not mistaken for a test result.
#include "support/ControllerModel.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using tramvel_sim::ControllerModel;

const char* Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool ReadNumber(const char* name, int low, int high, int& number)
{
    const char* text = Setting(name);
    if (!text)
        return true;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < low || value > high) {
        std::fprintf(stderr, "tramvel-sim: %s=%s is not a number from %d to %d\n", name, text, low, high);
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

bool Configure(ControllerModel& model)
{
    tramvel_sim::Controller& controller = model.GetController();

    if (const char* path = Setting("TRAMVEL_SIM_IMAGE")) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::string error = "cannot be read";
        if (!file || !tramvel_sim::ParseMemoryImage(text.str(), controller.memory, error)) {
            std::fprintf(stderr, "tramvel-sim: image %s: %s\n", path, error.c_str());
            return false;
        }
    }

    if (const char* mode = Setting("TRAMVEL_SIM_MODE")) {
        const std::string name = mode;
        if (name == "application") {
            controller.mode = tramvel_sim::Mode::Application;
        } else if (name == "bootloader") {
            controller.mode = tramvel_sim::Mode::Bootloader;
        } else {
            std::fprintf(stderr, "tramvel-sim: TRAMVEL_SIM_MODE=%s is neither application nor bootloader\n", mode);
            return false;
        }
    }

    if (const char* version = Setting("TRAMVEL_SIM_VERSION")) {
        unsigned major = 0, minor = 0;
        char rest = 0;
        if (std::sscanf(version, "%u.%u%c", &major, &minor, &rest) != 2 || major > 255 || minor > 255) {
            std::fprintf(stderr, "tramvel-sim: TRAMVEL_SIM_VERSION=%s is not <major>.<minor>\n", version);
            return false;
        }
        controller.firmwareMajor = static_cast<uint8_t>(major);
        controller.firmwareMinor = static_cast<uint8_t>(minor);
    }

    int bootloaderVersion = controller.bootloaderVersion;
    int latency = 0;
    if (!ReadNumber("TRAMVEL_SIM_BOOTLOADER_VERSION", 0, 255, bootloaderVersion)
        || !ReadNumber("TRAMVEL_SIM_LATENCY_MS", 0, 60000, latency)
        || !ReadNumber("TRAMVEL_SIM_PREPARE_DELAY_MS", 0, 60000, controller.prepareDelayMs))
        return false;
    controller.bootloaderVersion = static_cast<uint8_t>(bootloaderVersion);
    model.SetLatencyMs(latency);
    return true;
}

void Dump(const ControllerModel& model, const std::string& path)
{
    std::ofstream memory(path, std::ios::binary | std::ios::trunc);
    memory << tramvel_sim::FormatMemoryImage(model.GetMemory(0, tramvel_sim::MEMORY_SIZE));

    std::ofstream log(path + ".requests", std::ios::binary | std::ios::trunc);
    int number = 0;
    for (const tramvel_sim::LoggedRequest& request : model.Requests()) {
        char head[32];
        std::snprintf(head, sizeof head, "%d %02X %d ", number++, request.code, request.delivered ? 1 : 0);
        log << head;
        for (uint8_t byte : request.buffer) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", byte);
            log << hex;
        }
        log << "\n";
    }
    if (!memory || !log)
        std::fprintf(stderr, "tramvel-sim: could not write %s\n", path.c_str());
}

struct PreloadSetup {
    PreloadSetup()
    {
        ControllerModel& model = ControllerModel::Instance();
        // The real editor waits for real: time-outs and latency take their time.
        model.SetRealTime(true);
        if (!Configure(model))
            model.Unplug();
        if (const char* dump = Setting("TRAMVEL_SIM_DUMP")) {
            dumpPath = dump;
            model.SetExitHook([this] { Dump(ControllerModel::Instance(), dumpPath); });
        }
    }
    ~PreloadSetup()
    {
        if (!dumpPath.empty())
            Dump(ControllerModel::Instance(), dumpPath);
    }
    std::string dumpPath;
};

PreloadSetup setup;

} // namespace
