// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "version.h"

#include "util.h"

// Turns numeric versions into dotted text and builds the user agent from a name, a version and
// optional comments.
const std::string CLIENT_NAME("Quorvane");
const std::string CLIENT_BUILD("v1.9.5.2: QUOR");
const std::string CLIENT_DATE("");

std::string FormatVersion(int nVersion)
{
    // Each component takes two decimal digits: 1090502 splits into 1, 9, 5 and 2, while 1090500
    // leaves remainder 0 and gives "1.9.5".
    if (nVersion % 100 == 0)
        return strprintf("%d.%d.%d", nVersion / 1000000, (nVersion / 10000) % 100, (nVersion / 100) % 100);
    return strprintf("%d.%d.%d.%d", nVersion / 1000000, (nVersion / 10000) % 100, (nVersion / 100) % 100,
                     nVersion % 100);
}

std::string FormatFullVersion() { return CLIENT_BUILD; }

std::string FormatSubVersion(const std::string& strName, int nClientVersion,
                             const std::vector<std::string>& vComments)
{
    std::string strRet = "/" + strName + ":" + FormatVersion(nClientVersion);
    if (!vComments.empty()) {
        strRet += "(";
        for (size_t i = 0; i < vComments.size(); i++) {
            // The separator precedes each comment but the first: "a" and "b" give "(a; b)".
            if (i) strRet += "; ";
            strRet += vComments[i];
        }
        strRet += ")";
    }
    return strRet + "/";
}
