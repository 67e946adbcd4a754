// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_SPH_VECTORS_H
#define QUORVANE_TEST_SPH_VECTORS_H

// Reader of the known-answer file of the fifteen hash functions and the chained
// hash (src/test/data/hash-vectors.txt); its header comments define the format.

#include <string>
#include <vector>

struct SphVectorLine {
    std::string strKind;                 // "func", "split" or "chain"
    std::string strFunc;                 // function name (func, split, chain stage lines)
    std::string strMsg;                  // message id ("msg=" or "input=")
    std::vector<size_t> vPieces;         // split lines: absorb lengths
    int nStage = 0;                      // chain stage lines: 1..15; 0 on result lines
    std::string strDigest;               // hex digest (func, split, stage lines)
    std::string strResultBytes, strGetHex; // chain result lines
};

/** All data lines of the file; throws std::runtime_error if it cannot be read. */
std::vector<SphVectorLine> ReadSphVectors();

/** The exact bytes of a message id of the file ("empty", "abc", "zero80", ...). */
std::vector<unsigned char> SphVectorMessage(const std::string& strId);

/** Lower-case hex of a byte range, byte 0 first. */
std::string SphHex(const unsigned char* p, size_t n);

#endif // QUORVANE_TEST_SPH_VECTORS_H
