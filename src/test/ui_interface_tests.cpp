// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The signal hub's results and the translation function.

#include "ui_interface.h"
#include "uint256.h"

#include <gtest/gtest.h>

namespace {

using boost::signals2::scoped_connection;

// Pins down what a call on the global uiInterface does with no slot, with one and with several.
// The hub outlives each test, so slots are connected through scoped_connection, which disconnects
// them at the end of its scope. The no-slot checks depend on that: a slot left connected elsewhere
// in the program would change their result.
TEST(UiInterfaceTest, TranslateFallsBackToTheText)
{
    EXPECT_EQ(_("Loading block index..."), "Loading block index...");
    {
        scoped_connection c1 = uiInterface.Translate.connect([](const char* psz) { return std::string("first:") + psz; });
        scoped_connection c2 = uiInterface.Translate.connect([](const char* psz) { return std::string("second:") + psz; });
        EXPECT_EQ(_("x"), "second:x"); // the slot connected last answers
    }
    {
        scoped_connection c = uiInterface.Translate.connect([](const char*) { return std::string(); });
        EXPECT_EQ(_("x"), ""); // an empty answer is an answer
    }
    EXPECT_EQ(_("Done loading"), "Done loading");
}

TEST(UiInterfaceTest, AskFeeNeedsASlot)
{
    // With no slot there is no bool to hand back, so the call throws instead of making up an
    // answer.
    EXPECT_THROW(uiInterface.ThreadSafeAskFee(1000, "Sending..."), boost::signals2::no_slots_error);
    int nAsked = 0;
    scoped_connection c1 = uiInterface.ThreadSafeAskFee.connect([&](int64_t, const std::string&) {
        nAsked++;
        return true;
    });
    scoped_connection c2 = uiInterface.ThreadSafeAskFee.connect([&](int64_t nFee, const std::string& strCaption) {
        nAsked++;
        EXPECT_EQ(strCaption, "Sending...");
        return nFee < 500;
    });
    // Both slots run and the second decides: 1000 < 500 is false, although the first said true.
    EXPECT_FALSE(uiInterface.ThreadSafeAskFee(1000, "Sending..."));
    EXPECT_EQ(nAsked, 2);
}

TEST(UiInterfaceTest, NotificationsWithoutSlotsGoNowhere)
{
    uiInterface.QueueShutdown();
    uiInterface.NotifyBlocksChanged();
    uiInterface.ThreadSafeMessageBox("m", "c", CClientUIInterface::MSG_MODAL | CClientUIInterface::MSG_OK);

    std::vector<std::pair<std::string, int>> vSeen;
    // vSeen is declared before the connection, so the slot that refers to it is cut off first.
    // substr(62) keeps the last two of 64 hex digits, so 5 shows as "05".
    scoped_connection c = uiInterface.NotifyAlertChanged.connect(
        [&](const uint256& hash, ChangeType status) { vSeen.push_back(std::make_pair(hash.GetHex().substr(62), (int)status)); });
    uiInterface.NotifyAlertChanged(uint256((uint64_t)5), CT_DELETED);
    uiInterface.NotifyAlertChanged(uint256((uint64_t)6), CT_NEW);
    EXPECT_EQ(vSeen, (std::vector<std::pair<std::string, int>>{{"05", CT_DELETED}, {"06", CT_NEW}}));
    EXPECT_EQ(CClientUIInterface::MSG_MODAL | CClientUIInterface::MSG_WARNING | CClientUIInterface::MSG_OK, 0x40104);
}

} // namespace
