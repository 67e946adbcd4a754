// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_RPC_FIXTURE_H
#define QUORVANE_TEST_RPC_FIXTURE_H

// Comparing what commands run through the table (CallRPCTable, test_util.h)
// return and throw.

#include "test/test_util.h"
#include "tovrikrpc.h"

#include <string>
#include <vector>

/** The compact text of the error object JSONRPCError(nCode, strMessage). */
inline std::string ErrorText(int nCode, const std::string& strMessage)
{
    return json::write_string(json::Value(JSONRPCError(nCode, strMessage)));
}

/** The member names of obj in order. */
inline std::vector<std::string> MemberNames(const json::Object& obj)
{
    std::vector<std::string> vNames;
    for (const json::Pair& pair : obj) vNames.push_back(pair.name_);
    return vNames;
}

/** str as a JSON string literal (no escaping: for hex, ids and addresses). */
inline std::string Quoted(const std::string& str) { return "\"" + str + "\""; }

#endif // QUORVANE_TEST_RPC_FIXTURE_H
