// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The JSON reader on any bytes; what it accepts must survive the writers: the
// compact text re-reads to a value that writes the same text again, and the
// indented text reads back to that same value. The element count taken without
// reading agrees with the array read.

#include "fuzz.h"
#include "json.h"

#include <cstdlib>

FUZZ_TARGET(json_read_write)
{
    const std::string strInput = FuzzString(vInput);
    json::Value value;
    if (!json::read_string(strInput, value)) return;
    const size_t nElements = value.type() == json::array_type ? value.get_array().size() : 0;
    if (json::CountArrayElements(strInput, nElements) != nElements) abort();
    if (nElements > 0 && json::CountArrayElements(strInput, nElements - 1) != nElements) abort();

    // Reals lose digits beyond the eighth decimal on the first write, so the
    // compact text, not the first value, is the fixed point to compare.
    const std::string strCompact = json::write_string(value);
    json::Value valueAgain;
    if (!json::read_string(strCompact, valueAgain)) abort();
    if (json::write_string(valueAgain) != strCompact) abort();

    json::Value valuePretty;
    if (!json::read_string(json::write_string(valueAgain, true), valuePretty)) abort();
    if (!(valuePretty == valueAgain)) abort();
}
