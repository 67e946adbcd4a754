// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_RPC_FIXTURE_H
#define QUORVANE_TEST_RPC_FIXTURE_H

// Running commands as the dispatcher runs them, with parameters written as JSON
// text, and comparing the error objects they throw.

#include "test/test_util.h"
#include "tovrikrpc.h"

#include <string>
#include <vector>

/** The command's result through tableRPC.execute; strParams is a JSON array. */
inline json::Value Call(const std::string& strMethod, const std::string& strParams = "[]")
{
    return tableRPC.execute(strMethod, ReadJSON(strParams).get_array());
}

/** The error object the command throws, as compact text; "" when it throws none. */
inline std::string CallError(const std::string& strMethod, const std::string& strParams)
{
    try {
        Call(strMethod, strParams);
    } catch (const json::Object& error) {
        return json::write_string(json::Value(error));
    }
    return "";
}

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
