// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_VERSION_H
#define QUORVANE_VERSION_H

// The client's identity and the serialization versions of the byte format.

#include <string>
#include <vector>

/** Version number: major * 1,000,000 + minor * 10,000 + revision * 100 + build. Also the
 *  serialization version of disk streams and files and the newest wallet format. */
static const int CLIENT_NUMERIC_VERSION = 1090502;

/** Serialization version of network streams and of transaction ids. */
static const int PROTOCOL_VERSION = 80015;

extern const std::string CLIENT_NAME;  // "Quorvane"
extern const std::string CLIENT_BUILD; // "v1.9.5.2: QUOR"
extern const std::string CLIENT_DATE;  // empty

/** "1.9.5.2", or "1.9.5" when the build component is 0. */
std::string FormatVersion(int nVersion);

/** The build text shown to users and sent in RPC headers: a copy of CLIENT_BUILD. */
std::string FormatFullVersion();

/** The user agent sent to peers: "/name:version(c1; c2)/"; no comments add no parentheses. */
std::string FormatSubVersion(const std::string& strName, int nClientVersion,
                             const std::vector<std::string>& vComments);

#endif // QUORVANE_VERSION_H
