// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SCRYPT_H
#define QUORVANE_SCRYPT_H

// The memory-hard key derivation behind passphrase method 1: scrypt with
// N = 1024, r = 1, p = 1 and a 32-byte result, over HMAC-SHA256 and
// PBKDF2-HMAC-SHA256. All functions are pure and safe from any thread.

#include "uint256.h"

#include <cstddef>
#include <cstdint>

#include <openssl/sha.h>

/** Bytes of scratchpad a caller hands to scrypt and scrypt_nosalt: 1024 entries
 *  of 128 bytes plus room to find a 64-byte boundary inside the buffer. */
static const size_t SCRYPT_SCRATCHPAD_SIZE = 131072 + 64;

/** An HMAC-SHA256 computation in progress (RFC 2104, 64-byte blocks). */
struct HMAC_SHA256Context {
    SHA256_CTX ictx; // fed with key ^ 0x36.. and then the message
    SHA256_CTX octx; // fed with key ^ 0x5c.., finished over the inner digest
};

/** Starts an HMAC with a key of any length (keys over 64 bytes are hashed first). */
void HMAC_SHA256_Init(HMAC_SHA256Context* ctx, const void* pkey, size_t nKeyLen);
/** Feeds message bytes; may be called any number of times. */
void HMAC_SHA256_Update(HMAC_SHA256Context* ctx, const void* pdata, size_t nLen);
/** Writes the 32-byte MAC and wipes the context. */
void HMAC_SHA256_Final(unsigned char digest[32], HMAC_SHA256Context* ctx);

/** PBKDF2-HMAC-SHA256 (RFC 8018) into buf[0, dkLen). An iteration count of 0 is
 *  treated as 1. */
void PBKDF2_SHA256(const uint8_t* passwd, size_t passwdlen, const uint8_t* salt, size_t saltlen, uint64_t c,
                   uint8_t* buf, size_t dkLen);

/** The scrypt BlockMix step: B ^= Bx, then B += Salsa20/8(B), word by word. */
void xor_salsa8(uint32_t B[16], const uint32_t Bx[16]);

/** scrypt(N=1024, r=1, p=1, dkLen=32) of a password with a salt; scratchpad
 *  must point at SCRYPT_SCRATCHPAD_SIZE writable bytes, left holding derived
 *  state the caller wipes when it matters. */
uint256 scrypt(const void* pass, size_t passlen, const void* salt, size_t saltlen, void* scratchpad);

/** scrypt with the input as both password and salt, on the caller's scratchpad. */
uint256 scrypt_nosalt(const void* input, size_t inputlen, void* scratchpad);

/** scrypt_nosalt on a scratchpad of its own (wiped before return). */
uint256 scrypt_hash(const void* input, size_t inputlen);

/** scrypt on a scratchpad of its own (wiped before return). */
uint256 scrypt_salted_hash(const void* input, size_t inputlen, const void* salt, size_t saltlen);

/** H = scrypt(P, S), then H = scrypt(P, H) until nRounds computations are made
 *  (0 and 1 both give one); one stack scratchpad, wiped before return. */
uint256 scrypt_salted_multiround_hash(const void* input, size_t inputlen, const void* salt, size_t saltlen,
                                      uint32_t nRounds);

/** scrypt_nosalt over exactly 80 bytes (a block header). */
uint256 scrypt_blockhash(const void* input);

#endif // QUORVANE_SCRYPT_H
