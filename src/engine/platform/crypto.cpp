/*
 * Wraps OpenSSL for hashing, Base64, AES in CBC mode and random nonces. Both AES directions share
 * RunAes, and each failure goes through an exception, so callers never get a partial result.
 */
#include "engine/platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr size_t aesBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool succeeded, const char* problem) {
  if (!succeeded) {
    throw std::runtime_error(problem);
  }
}

// The key's length alone picks the AES variant.
const EVP_CIPHER* CipherFor(const Bytes& key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw std::runtime_error("An AES key has 16, 24 or 32 bytes");
  }
}

Bytes RunAes(const Bytes& input, const Bytes& key, const Bytes& iv, Direction direction) {
  Require(iv.size() == aesBlockSize, "An AES IV has 16 bytes");
  // The context is freed on every way out, including the throws below.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), iv.data(),
                                       static_cast<int>(direction)) == 1,
          "AES is not available");
  // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
  // block is thus enough.
  Bytes output(input.size() + aesBlockSize);
  int bodySize = 0;
  int tailSize = 0;
  // The final call writes the last block behind the body. When decrypting, it also checks and
  // strips the padding, and fails if that is malformed.
  Require(EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(),
                           static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize) == 1,
          "AES failed: the key is wrong or the data is damaged");
  // Drops the spare room, since only now is the true length known.
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view data) {
  unsigned char digest[16];
  Require(EVP_Digest(data.data(), data.size(), digest, nullptr, EVP_md5(), nullptr) == 1,
          "MD5 is not available");
  // Two upper-case digits for each byte, so always 32 characters.
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string EncodeBase64(std::string_view data) {
  // OpenSSL writes a terminating zero after the text.
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
  // The returned length leaves out the terminating zero. For 5 bytes the buffer has 9 characters
  // and the text keeps 8.
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<int>(data.size())));
  return text;
}

Bytes EncryptAesCbc(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  return RunAes(plain, key, iv, Direction::Encrypt);
}

Bytes DecryptAesCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  return RunAes(cipher, key, iv, Direction::Decrypt);
}

// Draws random bytes and rejects those that would make some characters likelier. With 62
// characters the limit is 248, so bytes 248 to 255 are drawn again and each character has exactly
// 4 byte values. Characters may repeat, and a length of 0 gives an empty nonce.
std::string MakeNonce(size_t length, std::string_view alphabet) {
  Require(!alphabet.empty() && alphabet.size() <= 256, "A nonce alphabet has 1 to 256 characters");
  // Bytes from here up would favour the start of the alphabet.
  const size_t limit = 256 - 256 % alphabet.size();
  std::string nonce;
  while (nonce.size() < length) {
    unsigned char byte = 0;
    Require(RAND_bytes(&byte, 1) == 1, "No random numbers are available");
    if (byte < limit) {
      nonce += alphabet[byte % alphabet.size()];
    }
  }
  return nonce;
}
