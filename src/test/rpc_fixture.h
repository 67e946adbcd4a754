// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_RPC_FIXTURE_H
#define QUORVANE_TEST_RPC_FIXTURE_H

// Comparing what commands run through the table (CallRPCTable, test_util.h)
// return and throw, and a test fixture that runs them against a spend
// fixture's wallet.

#include "test/spend_fixture.h"
#include "test/test_util.h"
#include "tovrikrpc.h"

#include <gtest/gtest.h>

#include <memory>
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

/** Each test on a fresh spend fixture (tagged strTag) whose wallet is the main
 *  wallet; the options set with SetArg are erased again after it. */
class CSpendFixtureRpcTest : public ::testing::Test
{
protected:
    explicit CSpendFixtureRpcTest(const std::string& strTagIn) : strTag(strTagIn) {}

    std::unique_ptr<CSpendFixture> pfixture;
    std::vector<std::string> vArgsSet;

    void SetUp() override
    {
        pfixture.reset(new CSpendFixture(strTag));
        pwalletMain = &pfixture->Wallet();
    }
    void TearDown() override
    {
        pwalletMain = nullptr;
        pfixture.reset();
        for (const std::string& strName : vArgsSet) mapArgs.erase(strName);
    }
    void SetArg(const std::string& strName, const std::string& strValue)
    {
        mapArgs[strName] = strValue;
        vArgsSet.push_back(strName);
    }
    std::string NewAddress(const std::string& strAccount = "")
    {
        return CallRPCTable("getnewaddress", "[" + Quoted(strAccount) + "]").get_str();
    }

private:
    const std::string strTag;
};

#endif // QUORVANE_TEST_RPC_FIXTURE_H
