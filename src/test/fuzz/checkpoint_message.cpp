// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A "checkpoint" message as a peer sends it: two length-prefixed byte arrays
// whose signature must verify under the master key before anything changes.
// Arbitrary bytes must end in a stream failure or a refusal, never in a changed
// checkpoint state or a message sent on.

#include "fuzz.h"

#include "checkpoints.h"
#include "main.h"
#include "net.h"
#include "serialize.h"
#include "version.h"

#include <cstdlib>
#include <ios>

FUZZ_TARGET(checkpoint_message)
{
    CDataStream ss(vInput, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CNode node(INVALID_SOCKET, CAddress(), "fuzz");
    HOLD_LOCK(cs_main);
    try {
        ProcessCheckpointMessage(&node, ss);
    } catch (const std::ios_base::failure&) {
    }
    if (Checkpoints::hashPendingCheckpoint != 0 || Checkpoints::hashSyncCheckpoint != 0 || node.SendQueueSize() != 0)
        std::abort();
}
