// Every hid_* function the editor calls, acting on ControllerModel::Instance().
// Linked into the test binaries in place of hidapi, and into the preloadable
// library (PreloadSetup.cpp) for the real executable.
#include "support/ControllerModel.h"

#include <hidapi/hidapi.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

// Implements the hidapi C functions the editor calls by forwarding each to the shared
// ControllerModel singleton. A hid_device_ holds nothing but the integer handle from Model().Open;
// hid_close returns that handle to the model and deletes the wrapper, while hid_write and
// hid_read_timeout pass it on with their buffers. hid_enumerate builds a linked list of device
// info in malloc'd memory from the model's entries, and hid_free_enumeration releases it node by
// node after notifying the model.
struct hid_device_ {
    int handle;
};

namespace {

tramvel_sim::ControllerModel& Model()
{
    return tramvel_sim::ControllerModel::Instance();
}

// Copies a wide string with its terminator into malloc'd memory, so hid_free_enumeration can
// release it with free; L"Tramvel" takes 8 wide characters.
wchar_t* CopyOf(const wchar_t* text)
{
    const size_t size = (std::wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(std::malloc(size));
    std::memcpy(copy, text, size);
    return copy;
}

} // namespace

extern "C" {

int hid_init(void)
{
    return Model().Init();
}

int hid_exit(void)
{
    return Model().Exit();
}

hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    hid_device_info* first = nullptr;
    // next always points at the link still to fill, first the head and then the newest node's next
    // field, so the list keeps the model's order without a walk to the tail; calloc leaves the
    // last node's next null.
    hid_device_info** next = &first;
    for (const auto& entry : Model().Enumerate(vendor_id, product_id)) {
        auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(entry.path.c_str());
        info->vendor_id = tramvel_sim::VENDOR_ID;
        info->product_id = tramvel_sim::PRODUCT_ID;
        info->serial_number = CopyOf(L"");
        info->release_number = 0x0100;
        info->manufacturer_string = CopyOf(L"");
        info->product_string = CopyOf(L"Tramvel");
        info->interface_number = 0;
        info->bus_type = HID_API_BUS_USB;
        *next = info;
        next = &info->next;
    }
    return first;
}

void hid_free_enumeration(hid_device_info* devices)
{
    // The model is notified before the walk, so a null (empty) list also counts as freed.
    Model().NoteFreeEnumeration();
    while (devices) {
        hid_device_info* next = devices->next;
        std::free(devices->path);
        std::free(devices->serial_number);
        std::free(devices->manufacturer_string);
        std::free(devices->product_string);
        std::free(devices);
        devices = next;
    }
}

hid_device* hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t*)
{
    const int handle = Model().Open(vendor_id, product_id);
    // A handle of zero from the model means no device could be opened, reported as nullptr.
    return handle ? new hid_device_{handle} : nullptr;
}

void hid_close(hid_device* device)
{
    if (!device)
        return;
    Model().Close(device->handle);
    delete device;
}

int hid_write(hid_device* device, const unsigned char* data, size_t length)
{
    // A null device fails with -1 without reaching the model; the same holds for reads.
    return device ? Model().Write(device->handle, data, length) : -1;
}

int hid_read_timeout(hid_device* device, unsigned char* data, size_t length, int milliseconds)
{
    return device ? Model().Read(device->handle, data, length, milliseconds) : -1;
}

const wchar_t* hid_error(hid_device*)
{
    return L"simulated controller";
}

} // extern "C"
