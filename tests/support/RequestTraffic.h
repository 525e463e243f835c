// The simulated controller's request log as short lines, for tests that
// compare the traffic of an edit: memory blocks by command and address
// ("B1 0140"), select and notify commands with their parameters in decimal
// ("B2 5 1", "B5 3 1 0", "B6 0 1"), other commands by their code alone.
#pragma once

#include "device/Tramvel_USB.h"
#include "support/ControllerModel.h"

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tramvel_test {

inline std::string DescribeRequest(const tramvel_sim::LoggedRequest& request)
{
    const std::vector<uint8_t>& b = request.buffer; // report id first, then the command
    switch (request.code) {
    case CMD_READ_MEMORY:
    case CMD_WRITE_MEMORY:
        return wxString::Format("%02X %04X", b[1], request.Address()).ToStdString();
    case CMD_SELECT_SCENE:
    case CMD_SELECT_LIST:
    case CMD_NOTIFY_GLOBALS:
        return wxString::Format("%02X %d %d", b[1], b[2], b[3]).ToStdString();
    case CMD_SELECT_PANEL:
        return wxString::Format("%02X %d %d %d", b[1], b[2], b[3], b[4]).ToStdString();
    default:
        return wxString::Format("%02X", b[1]).ToStdString();
    }
}

// Everything sent since the log was last cleared.
inline std::vector<std::string> Traffic()
{
    std::vector<std::string> lines;
    for (const tramvel_sim::LoggedRequest& request : tramvel_sim::ControllerModel::Instance().Requests())
        lines.push_back(DescribeRequest(request));
    return lines;
}

// The lines of a memory command over `size` bytes from `address`, block by block.
inline std::vector<std::string> Blocks(uint8_t code, int address, int size)
{
    std::vector<std::string> lines;
    for (int offset = 0; offset < size; offset += MEMORY_BLOCK_SIZE)
        lines.push_back(wxString::Format("%02X %04X", code, address + offset).ToStdString());
    return lines;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace tramvel_test
