// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MAIN_H
#define QUORVANE_MAIN_H

// Transactions and blocks as records: their members and their byte forms, the
// same for peers, disk and hashing except that a block read or written with the
// hash or header-only flag is its 80-byte header alone.

#include "script.h"
#include "serialize.h"
#include "uint256.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

/** A reference to a transaction output: 36 bytes, the transaction id then the
 *  output index. Null (the default) is hash 0 and index 0xFFFFFFFF. */
class COutPoint
{
public:
    uint256 hash;
    uint32_t n;

    COutPoint() { SetNull(); }
    COutPoint(const uint256& hashIn, uint32_t nIn) : hash(hashIn), n(nIn) {}

    void SetNull()
    {
        hash = 0;
        n = std::numeric_limits<uint32_t>::max();
    }
    bool IsNull() const { return hash == 0 && n == std::numeric_limits<uint32_t>::max(); }

    friend bool operator<(const COutPoint& a, const COutPoint& b) { return a.hash < b.hash || (a.hash == b.hash && a.n < b.n); }
    friend bool operator==(const COutPoint& a, const COutPoint& b) { return a.hash == b.hash && a.n == b.n; }
    friend bool operator!=(const COutPoint& a, const COutPoint& b) { return !(a == b); }

    /** "COutPoint(<first 10 hex digits of hash>, <n>)". */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(hash);
        READWRITE(n);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction input: the output it spends, its signature script and its
 *  sequence number (0xFFFFFFFF, the default, marks it final). */
class CTxIn
{
public:
    COutPoint prevout;
    CScript scriptSig;
    uint32_t nSequence;

    CTxIn() : nSequence(std::numeric_limits<uint32_t>::max()) {}
    explicit CTxIn(const COutPoint& prevoutIn, const CScript& scriptSigIn = CScript(),
                   uint32_t nSequenceIn = std::numeric_limits<uint32_t>::max())
        : prevout(prevoutIn), scriptSig(scriptSigIn), nSequence(nSequenceIn)
    {
    }

    friend bool operator==(const CTxIn& a, const CTxIn& b)
    {
        return a.prevout == b.prevout && a.scriptSig == b.scriptSig && a.nSequence == b.nSequence;
    }
    friend bool operator!=(const CTxIn& a, const CTxIn& b) { return !(a == b); }

    /** The outpoint, then the coinbase data in hex or the start of the script
     *  text, then the sequence number when it is not final. */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(prevout);
        READWRITE(scriptSig);
        READWRITE(nSequence);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction output: an amount in base units and the script that spends it.
 *  The default output is null (value -1); an empty output has value 0 and an
 *  empty script. */
class CTxOut
{
public:
    int64_t nValue;
    CScript scriptPubKey;

    CTxOut() { SetNull(); }
    CTxOut(int64_t nValueIn, const CScript& scriptPubKeyIn) : nValue(nValueIn), scriptPubKey(scriptPubKeyIn) {}

    void SetNull()
    {
        nValue = -1;
        scriptPubKey.clear();
    }
    bool IsNull() const { return nValue == -1; }
    bool IsEmpty() const { return nValue == 0 && scriptPubKey.empty(); }

    friend bool operator==(const CTxOut& a, const CTxOut& b) { return a.nValue == b.nValue && a.scriptPubKey == b.scriptPubKey; }
    friend bool operator!=(const CTxOut& a, const CTxOut& b) { return !(a == b); }

    /** "CTxOut(empty)", "CTxOut(error)" for a script under 6 bytes, or the amount
     *  and the script text. */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(nValue);
        READWRITE(scriptPubKey);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction: version, own timestamp, inputs, outputs and lock time. The
 *  members after the version are serialized with the transaction's version as
 *  their serialization version. */
class CTransaction
{
public:
    static const int32_t CURRENT_VERSION = 1;

    int32_t nVersion;
    uint32_t nTime;
    std::vector<CTxIn> vin;
    std::vector<CTxOut> vout;
    uint32_t nLockTime;
    int nMisbehaviour; // in memory only: score of failed checks charged to the sender

    CTransaction() { SetNull(); }

    /** Version 1, the network-adjusted time now, no inputs or outputs, lock time 0,
     *  score 0. */
    void SetNull();
    bool IsNull() const { return vin.empty() && vout.empty(); }

    /** The transaction id: double SHA-256 of the byte form. */
    uint256 GetHash() const;

    /** One input with a null outpoint, and at least one output. */
    bool IsCoinBase() const { return vin.size() == 1 && vin[0].prevout.IsNull() && !vout.empty(); }
    /** A first input that spends something, at least two outputs, the first one
     *  empty. Never true of a coinbase. */
    bool IsCoinStake() const
    {
        return !vin.empty() && !vin[0].prevout.IsNull() && vout.size() >= 2 && vout[0].IsEmpty();
    }

    /** The kind, the id's first 10 hex digits and the fields, then one line per
     *  input and per output. */
    std::string ToString() const;

    /** Equal byte forms; the misbehaviour score takes no part. */
    friend bool operator==(const CTransaction& a, const CTransaction& b)
    {
        return a.nVersion == b.nVersion && a.nTime == b.nTime && a.vin == b.vin && a.vout == b.vout && a.nLockTime == b.nLockTime;
    }
    friend bool operator!=(const CTransaction& a, const CTransaction& b) { return !(a == b); }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(nTime);
        READWRITE(vin);
        READWRITE(vout);
        READWRITE(nLockTime);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction with the id of its block and its merkle branch. The members
 *  after the transaction are serialized with the transaction's version. */
class CMerkleTx : public CTransaction
{
public:
    uint256 hashBlock;
    std::vector<uint256> vMerklePath;
    int32_t nIndexInBlock;
    bool fPathVerified; // in memory only

    CMerkleTx() { Init(); }
    CMerkleTx(const CTransaction& txIn) : CTransaction(txIn) { Init(); }

    void Init()
    {
        hashBlock = 0;
        vMerklePath.clear();
        nIndexInBlock = -1;
        fPathVerified = false;
    }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(*static_cast<CTransaction*>(this));
        nVersion = this->nVersion;
        READWRITE(hashBlock);
        READWRITE(vMerklePath);
        READWRITE(nIndexInBlock);
    }
    ADD_SERIALIZE_METHODS
};

/** A block: the 80-byte header, then (unless the stream type has the hash or
 *  header-only flag) the transactions and the block signature. Reading with
 *  either flag empties the transactions and the signature. */
class CBlock
{
public:
    static const int32_t CURRENT_VERSION = 6;

    // The header, 80 bytes in this order.
    int32_t nVersion;
    uint256 hashPrevBlock;
    uint256 hashMerkleRoot;
    uint32_t nTime;
    uint32_t nBits;
    uint32_t nNonce;

    std::vector<CTransaction> vtx;
    std::vector<unsigned char> vchBlockSig;
    std::vector<uint256> vMerkleTree; // in memory only
    int nMisbehaviour;                // in memory only

    CBlock() { SetNull(); }

    /** Version 6, the other header fields 0, no transactions, no signature. */
    void SetNull()
    {
        nVersion = CURRENT_VERSION;
        hashPrevBlock = 0;
        hashMerkleRoot = 0;
        nTime = 0;
        nBits = 0;
        nNonce = 0;
        vtx.clear();
        vchBlockSig.clear();
        vMerkleTree.clear();
        nMisbehaviour = 0;
    }
    bool IsNull() const { return nBits == 0; }

    /** The block id: HashSph of the 80 header bytes. */
    uint256 GetHash() const;

    /** At least two transactions and the second is a coinstake. */
    bool IsProofOfStake() const { return vtx.size() > 1 && vtx[1].IsCoinStake(); }
    bool IsProofOfWork() const { return !IsProofOfStake(); }

    /** Writes the header, each transaction and the merkle tree to the log. */
    void print() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(hashPrevBlock);
        READWRITE(hashMerkleRoot);
        READWRITE(nTime);
        READWRITE(nBits);
        READWRITE(nNonce);
        if (!(nType & (STREAM_TYPE_HASH | STREAM_TYPE_HEADER_ONLY))) {
            READWRITE(vtx);
            READWRITE(vchBlockSig);
        } else if (ser_action.ForRead()) {
            vtx.clear();
            vchBlockSig.clear();
        }
    }
    ADD_SERIALIZE_METHODS
};

#endif // QUORVANE_MAIN_H
