// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_UI_INTERFACE_H
#define QUORVANE_UI_INTERFACE_H

// The hub through which the node core talks to a front end: boxes, questions,
// progress, translation and change notifications, as multicast signals. With no
// front end connected the core runs all the same and its notifications go nowhere.

#include <boost/signals2/last_value.hpp>
#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <string>

class uint256;

/** What happened to an item a front end lists (an alert, an address, a transaction). */
enum ChangeType {
    CT_NEW,
    CT_UPDATED,
    CT_DELETED
};

/** The signals a front end connects to. Each signal guards its own slot list, so
 *  slots may be connected and disconnected while other threads emit; slots run
 *  synchronously on the emitting thread, in the order of connection. */
class CClientUIInterface
{
public:
    /** Style bits of ThreadSafeMessageBox. */
    enum MessageBoxFlags {
        MSG_OK = 0x00000004,
        MSG_WARNING = 0x00000100,
        MSG_MODAL = 0x00040000,
        // The message holds a secret (such as a suggested password): show it to the
        // user, never write it to a log. Front ends that only show messages ignore it.
        MSG_SECRET = 0x01000000
    };

    CClientUIInterface() = default;
    CClientUIInterface(const CClientUIInterface&) = delete;
    CClientUIInterface& operator=(const CClientUIInterface&) = delete;

    /** Shows a message; with MSG_MODAL the slot returns only once the user has seen it. */
    boost::signals2::signal<void(const std::string& message, const std::string& caption, int style)> ThreadSafeMessageBox;

    /** Asks whether to pay a fee: the last slot's answer. Throws
     *  boost::signals2::no_slots_error when no slot is connected. */
    boost::signals2::signal<bool(int64_t nFeeRequired, const std::string& strCaption), boost::signals2::last_value<bool>> ThreadSafeAskFee;

    /** A payment URI to handle. */
    boost::signals2::signal<void(const std::string& strURI)> ThreadSafeHandleURI;

    /** A start-up progress text. */
    boost::signals2::signal<void(const std::string& message)> InitMessage;

    /** A request to stop the node. */
    boost::signals2::signal<void()> QueueShutdown;

    /** The translation of a text: the last slot's answer, empty when no slot answers. */
    boost::signals2::signal<std::string(const char* psz)> Translate;

    /** The block chain changed. */
    boost::signals2::signal<void()> NotifyBlocksChanged;

    /** The number of connected peers changed. */
    boost::signals2::signal<void(int newNumConnections)> NotifyNumConnectionsChanged;

    /** A network alert was added or withdrawn. */
    boost::signals2::signal<void(const uint256& hash, ChangeType status)> NotifyAlertChanged;
};

/** The process's one hub. */
extern CClientUIInterface uiInterface;

/** Translates a core text through uiInterface.Translate; the text itself when no
 *  front end answers. Callable from any thread. */
std::string _(const char* psz);

#endif // QUORVANE_UI_INTERFACE_H
