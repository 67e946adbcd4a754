// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "serialize.h"

#include "util.h"

void ThrowStreamFailure(const char* psz, bool fStackTrace)
{
    if (fStackTrace) LogStackTrace();
    throw std::ios_base::failure(psz);
}
