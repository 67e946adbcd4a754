// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The HTTP reader the RPC server runs on every connection, with the
// authorization check that follows it.

#include "test/fuzz/fuzz.h"

#include "tovrikrpc_server.h"

#include <map>
#include <sstream>
#include <string>

FUZZ_TARGET(http_request)
{
    std::istringstream stream(FuzzString(vInput));
    std::map<std::string, std::string> mapHeaders;
    std::string strBody;
    ReadHTTP(stream, mapHeaders, strBody);
    if (mapHeaders.count("authorization")) HTTPAuthorized(mapHeaders);
}
