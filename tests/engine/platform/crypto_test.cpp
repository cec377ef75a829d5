#include "engine/platform/crypto.h"

#include <gmock/gmock.h>

namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex("a"), "0CC175B9C0F1B6A831C399E269772661");
  EXPECT_EQ(EncodeBase64(""), "");
  EXPECT_EQ(EncodeBase64("foob"), "Zm9vYg==");

  // With a zero IV the first block is plain AES, here of zeros under a zero key. The second is padding.
  const Bytes zeros(16);
  const Bytes cipher = EncryptAesCbc(zeros, zeros, zeros);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_THAT(Bytes(cipher.begin(), cipher.begin() + 4), testing::ElementsAre(0x66, 0xE9, 0x4B, 0xD4));
}

TEST(Crypto, AesGoesThereAndBackAndRefusesWhatIsDamaged) {
  const Bytes iv(16, 1);
  const Bytes plain(5000, 7);
  for (const Bytes& key : {Bytes(16, 2), Bytes(24, 2), Bytes(32, 2)}) {
    Bytes cipher = EncryptAesCbc(plain, key, iv);
    EXPECT_EQ(DecryptAesCbc(cipher, key, iv), plain);
    cipher.pop_back();
    EXPECT_THROW(DecryptAesCbc(cipher, key, iv), std::runtime_error);
  }
  EXPECT_THROW(EncryptAesCbc(plain, Bytes(5), iv), std::runtime_error);
  EXPECT_THROW(EncryptAesCbc(plain, iv, Bytes(5)), std::runtime_error);
}

}  // namespace
