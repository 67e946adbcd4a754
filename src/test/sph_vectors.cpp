// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "test/sph_vectors.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Turns the text file of known answers into records and supplies the messages those records name.
// ReadSphVectors splits a line into words, sorts the key=value words into fields and leaves absent
// fields at their defaults; a test then passes strMsg to SphVectorMessage, hashes the bytes and
// compares the digest through SphHex. A file that cannot be opened and an unknown message id both
// throw, so neither passes for an empty input.
std::vector<SphVectorLine> ReadSphVectors()
{
    const std::string strPath = std::string(QUORVANE_TEST_DATA_DIR) + "/hash-vectors.txt";
    std::ifstream file(strPath);
    if (!file) throw std::runtime_error("cannot open " + strPath);
    std::vector<SphVectorLine> vLines;
    std::string strLine;
    while (std::getline(file, strLine)) {
        if (strLine.empty() || strLine[0] == '#') continue;
        std::istringstream words(strLine);
        std::string strWord;
        SphVectorLine line;
        while (words >> strWord) {
            size_t nEq = strWord.find('=');
            if (nEq == std::string::npos) {
                line.strKind = strWord;
                continue;
            }
            std::string strKey = strWord.substr(0, nEq), strValue = strWord.substr(nEq + 1);
            // A line without a leading bare word takes its kind from its first key: "input=abc
            // stage=1" becomes "chain", "msg=abc" becomes "func".
            if (line.strKind.empty()) line.strKind = strKey == "input" ? "chain" : "func";
            if (strKey == "func") line.strFunc = strValue;
            else if (strKey == "msg" || strKey == "input") line.strMsg = strValue;
            else if (strKey == "digest") line.strDigest = strValue;
            else if (strKey == "stage") line.nStage = std::stoi(strValue);
            else if (strKey == "result_bytes") line.strResultBytes = strValue;
            else if (strKey == "gethex") line.strGetHex = strValue;
            else if (strKey == "pieces") {
                // "pieces=1,63" yields the lengths {1, 63}; the rest of the message is not listed.
                std::istringstream pieces(strValue);
                std::string strPiece;
                while (std::getline(pieces, strPiece, ',')) line.vPieces.push_back(std::stoul(strPiece));
            }
        }
        vLines.push_back(line);
    }
    return vLines;
}

std::vector<unsigned char> SphVectorMessage(const std::string& strId)
{
    std::vector<unsigned char> v;
    if (strId == "empty") return v;
    if (strId == "abc") return {'a', 'b', 'c'};
    if (strId == "zero80") return std::vector<unsigned char>(80, 0);
    if (strId == "seq64") {
        for (int i = 0; i < 64; i++) v.push_back((unsigned char)i);
        return v;
    }
    if (strId == "ramp1000") {
        // Starts 3, 10, 17 and wraps at 256: i = 37 gives 262 % 256 = 6.
        for (int i = 0; i < 1000; i++) v.push_back((unsigned char)((i * 7 + 3) % 256));
        return v;
    }
    if (strId == "abc448") {
        const std::string s = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
        return std::vector<unsigned char>(s.begin(), s.end());
    }
    if (strId == "hdr80") {
        // Ends up as 01 00 00 00, a little-endian 1, followed by 76 bytes of 0x11.
        v.assign(80, 0x11);
        v[0] = 1;
        v[1] = v[2] = v[3] = 0;
        return v;
    }
    throw std::runtime_error("unknown message id " + strId);
}

std::string SphHex(const unsigned char* p, size_t n)
{
    static const char* pszDigits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        // High half first: 0x3c becomes "3c".
        s += pszDigits[p[i] >> 4];
        s += pszDigits[p[i] & 15];
    }
    return s;
}
