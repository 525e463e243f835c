// Helpers of the page tests: a table row for one edit of a record's bytes,
// beside the request log's short lines (support/RequestTraffic.h).
#pragma once

#include "support/RequestTraffic.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TramvelMain;

namespace tramvel_test {

// One control edit: what it does to the frame's controls (returning whether
// the event went on) and the bytes it stores from `offset` of its record.
struct ByteEdit {
    const char* what;
    std::function<bool(TramvelMain&)> edit;
    std::size_t offset;
    tramvel_sim::Bytes stored;
    bool skips = true;
};

} // namespace tramvel_test
