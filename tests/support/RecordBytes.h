// A record's bytes as a vector, to compare with memory and reports.
#pragma once

#include "support/ControllerModel.h"

namespace tramvel_test {

template <class Record>
tramvel_sim::Bytes BytesOf(const Record& record)
{
    return tramvel_sim::Bytes(record.Bytes().begin(), record.Bytes().end());
}

} // namespace tramvel_test
