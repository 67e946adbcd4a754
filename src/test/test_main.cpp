// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Test entry: every test process gets a fresh HOME, so nothing a test logs or
// creates under the default data directory reaches the user's real one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string strTemplate = "/tmp/quorvane-home-XXXXXX";
    const char* pszHome = mkdtemp(&strTemplate[0]);
    if (!pszHome) return 1;
    setenv("HOME", pszHome, 1);
    ::testing::InitGoogleTest(&argc, argv);
    int nResult = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(pszHome, ec);
    return nResult;
}
