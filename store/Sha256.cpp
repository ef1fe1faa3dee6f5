/*
 * Hashes bytes with libcrypto and spells the digest in hex; a failed digest call gives an empty
 * string.
 */
#include "store/Sha256.h"

#include <openssl/evp.h>

#include <cstdio>

namespace store {

std::string sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    std::string hex(2 * length, '0');
    // Each call also writes a terminator, which the next pair overwrites; the last one lands on
    // the string's own.
    for (unsigned int i = 0; i < length; ++i) std::snprintf(&hex[2 * i], 3, "%02x", digest[i]);
    return hex;
}

}  // namespace store
