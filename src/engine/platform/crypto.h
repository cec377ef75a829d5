#pragma once

// Digests, encodings, ciphers and unpredictable text. Failures throw std::runtime_error.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

/// The MD5 digest as 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view data);

/// Standard Base64 with padding, on one line.
std::string EncodeBase64(std::string_view data);

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes, and the IV 16.
Bytes EncryptAesCbc(const Bytes& plain, const Bytes& key, const Bytes& iv);
Bytes DecryptAesCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv);

/// Characters drawn evenly from an alphabet of 1 to 256. They do not follow the game's random seed.
std::string MakeNonce(size_t length, std::string_view alphabet);
