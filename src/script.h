// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SCRIPT_H
#define QUORVANE_SCRIPT_H

// Scripts: the spending conditions of outputs and the signatures of inputs.

#include "serialize.h"

#include <vector>

/** A script held as its bytes; serialized as a byte vector (compact-size length,
 *  then the bytes), read in pieces so that a forged length costs little memory. */
class CScript : public std::vector<unsigned char>
{
public:
    CScript() = default;
    CScript(const_iterator pbegin, const_iterator pend) : std::vector<unsigned char>(pbegin, pend) {}
    CScript(const unsigned char* pbegin, const unsigned char* pend) : std::vector<unsigned char>(pbegin, pend) {}

    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const
    {
        ::Serialize(s, static_cast<const std::vector<unsigned char>&>(*this), nType, nVersion);
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion)
    {
        ::Unserialize(s, static_cast<std::vector<unsigned char>&>(*this), nType, nVersion);
    }
};

// ---------------------------------------------------------------------------
// Payees decoded from outputs.

#include "key.h"

#include <boost/variant.hpp>

/** The empty payee: no key id and no script id. All are equal. */
class CNoDestination
{
public:
    friend bool operator==(const CNoDestination&, const CNoDestination&) { return true; }
    friend bool operator<(const CNoDestination&, const CNoDestination&) { return false; }
};

/** A payee: no destination (the default), a key id or a script id. */
typedef boost::variant<CNoDestination, CKeyID, CScriptID> CPayDestination;

#endif // QUORVANE_SCRIPT_H
