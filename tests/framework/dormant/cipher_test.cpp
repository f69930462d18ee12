/*
 * Checks the ciphers from the bottom up: constant tables, single blocks, chained blocks, texts
 * with padding and base64, and last a shared cipher and a component that run in a game world.
 * Lower layers are held to fixed answers, while the text layer is checked by round trips, because
 * its output changes with each call. Buffers are mostly ciphered in place, so a test keeps a copy
 * of the plain bytes to compare with. A chained cipher remembers its last block, so SetIV has to
 * come before the first block for a repeatable result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dormant/cipher/Blowfish.h"
#include "framework/dormant/cipher/BlowfishCBC.h"
#include "framework/dormant/cipher/BlowfishSimple.h"
#include "framework/dormant/cipher/BlowfishTest.h"
#include "framework/dormant/cipher/CryptoServices.h"
#include "framework/dormant/cipher/PiTables.h"
#include "framework/framework_fixture.h"

namespace {

// Reads two digits per byte, so "4EF9" gives 0x4E and 0xF9. A single digit left at the end is
// dropped, and std::stoul throws if a pair does not start with a hex digit.
std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Takes the text's bytes as they are, without an ending zero.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Published known answers for the block cipher, and the last one for a text key.
struct KnownAnswer {
    std::vector<std::uint8_t> key, plain;
    // Kept as hex text so that it can also label a failure.
    std::string cipher;
};

TEST(BlowfishTables, AreTheFractionOfPiInHexadecimal) {
    const Lumo::PiTables& tables = Lumo::PiTables::Get();
    // Pi in hexadecimal starts 3.243F6A8885A308D3, and the tables begin after the point. The
    // checks sit at both ends of the P-array and the S-boxes, so a table that is shifted or cut
    // short shows up.
    EXPECT_EQ(tables.pbox[0], 0x243F6A88u);
    EXPECT_EQ(tables.pbox[1], 0x85A308D3u);
    EXPECT_EQ(tables.pbox[17], 0x8979FB1Bu);
    EXPECT_EQ(tables.sbox[0][0], 0xD1310BA6u);
    EXPECT_EQ(tables.sbox[3][255], 0x3AC372E6u);
}

TEST(BlowfishECB, GivesThePublishedAnswers) {
    // The plain texts are one block of 8 bytes, hence the 8 expected from Encrypt. The keys run
    // from 1 to 26 bytes and need not be a multiple of four long.
    const std::vector<KnownAnswer> answers{
        {Hex("0000000000000000"), Hex("0000000000000000"), "4EF997456198DD78"},
        {Hex("FFFFFFFFFFFFFFFF"), Hex("FFFFFFFFFFFFFFFF"), "51866FD5B85ECB8A"},
        {Hex("3000000000000000"), Hex("1000000000000001"), "7D856F9A613063F2"},
        {Hex("1111111111111111"), Hex("1111111111111111"), "2466DD878B963C9D"},
        {Hex("0123456789ABCDEF"), Hex("1111111111111111"), "61F9C3802281B096"},
        {Hex("FEDCBA9876543210"), Hex("0123456789ABCDEF"), "0ACEAB0FC6A0A28D"},
        {Hex("7CA110454A1A6E57"), Hex("01A1D6D039776742"), "59C68245EB05282B"},
        // Keys of 1, 8 and 24 bytes.
        {Hex("F0"), Hex("FEDCBA9876543210"), "F9AD597C49DB005E"},
        {Hex("F0E1D2C3B4A59687"), Hex("FEDCBA9876543210"), "E87A244E2CC85E82"},
        {Hex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677"), Hex("FEDCBA9876543210"),
         "05044B62FA52D080"},
        {Bytes("abcdefghijklmnopqrstuvwxyz"), Bytes("BLOWFISH"), "324ED0FEF413A203"},
        {Bytes("Who is John Galt?"), Hex("FEDCBA9876543210"), "CC91732B8022F684"},
    };
    for (const KnownAnswer& answer : answers) {
        Lumo::BlowfishECB cipher(answer.key, 0, answer.key.size());
        std::vector<std::uint8_t> block = answer.plain;
        ASSERT_EQ(cipher.Encrypt(block, 0, block, 0, block.size()), 8);
        EXPECT_EQ(block, Hex(answer.cipher)) << answer.cipher;
        // The same object deciphers what it enciphered, so using it must not alter its key tables.
        cipher.Decrypt(block, 0, block, 0, block.size());
        EXPECT_EQ(block, answer.plain) << answer.cipher;
    }
    EXPECT_TRUE(Lumo::BlowfishECB::RunSelfTest());
}

TEST(BlowfishECB, KeysFromAnOffsetAndLeavesTheInitialTablesForNoKey) {
    const std::vector<std::uint8_t> padded = Hex("AAAAFEDCBA9876543210BBBB");
    // Offset 2 and length 8 cut the AA and BB bytes away and leave FEDCBA9876543210. The answer is
    // therefore the one listed above for that key, with its first four bytes in hi.
    Lumo::BlowfishECB offsetKey(padded, 2, 8);
    std::uint32_t hi = 0, lo = 0;
    offsetKey.EncryptBlock(0x01234567, 0x89ABCDEF, hi, lo);
    EXPECT_EQ(hi, 0x0ACEAB0Fu);
    EXPECT_EQ(lo, 0xC6A0A28Du);

    // With no key every table is pi's: a duplicate in the initial S-boxes would make it weak.
    Lumo::BlowfishECB unkeyed({}, 0, 0);
    EXPECT_FALSE(unkeyed.IsWeakKey());
    Lumo::BlowfishECB again({}, 0, 0);
    // Two objects made without a key must agree, so no table may depend on what was keyed before.
    unkeyed.EncryptBlock(1, 2, hi, lo);
    std::uint32_t hi2 = 0, lo2 = 0;
    again.EncryptBlock(1, 2, hi2, lo2);
    EXPECT_EQ(hi, hi2);
    EXPECT_EQ(lo, lo2);

    // After Invalidate every S-box holds zeros only: as weak as a key gets.
    Lumo::BlowfishECB zeroed(Hex("0123456789ABCDEF"), 0, 8);
    zeroed.Invalidate();
    EXPECT_TRUE(zeroed.IsWeakKey());
}

TEST(BlowfishECB, ProcessesWholeBlocksInsideTheBuffersOnly) {
    Lumo::BlowfishECB cipher(Hex("0123456789ABCDEF"), 0, 8);
    std::vector<std::uint8_t> data(20, 7);
    const std::vector<std::uint8_t> before = data;
    // 20 bytes hold two whole blocks. The result counts the 16 bytes processed, and the last 4
    // keep their value of 7.
    EXPECT_EQ(cipher.Encrypt(data, 0, data, 0, 20), 16);
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin() + 16, data.end()), std::vector<std::uint8_t>(4, 7));
    cipher.Decrypt(data, 0, data, 0, 20);
    EXPECT_EQ(data, before);

    std::vector<std::uint8_t> small(8, 1);
    EXPECT_EQ(cipher.Encrypt(data, 16, small, 0, 8), -1);  // only 4 bytes from 16
    // From offset 4 the output has room for just 4 of the 8 bytes.
    EXPECT_EQ(cipher.Encrypt(data, 0, small, 4, 8), -1);
    // An offset past the end is refused even when the count is zero.
    EXPECT_EQ(cipher.Encrypt(data, 40, small, 0, 0), -1);
    // A refused call has written nothing.
    EXPECT_EQ(small, std::vector<std::uint8_t>(8, 1));
}

TEST(BlowfishCBC, ChainsAcrossCallsAsInOneCall) {
    // The published chained vector: "7654321 Now is the time for " and its ending zero, padded with zeros.
    const std::vector<std::uint8_t> key = Hex("0123456789ABCDEFF0E1D2C3B4A59687");
    std::vector<std::uint8_t> data = Bytes("7654321 Now is the time for ");
    // The text has 28 characters, so the four added zeros are its ending zero and three of
    // padding.
    data.resize(32, 0);
    Lumo::BlowfishCBC whole(key, 0, key.size());
    whole.SetIV(Hex("FEDCBA9876543210"), 0);
    std::vector<std::uint8_t> sealed = data;
    whole.Encrypt(sealed, 0, sealed, 0, sealed.size());
    EXPECT_EQ(sealed, Hex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC"));
    const std::vector<std::uint8_t> lastBlock = Hex("59F1652BD5FF92CC");
    // After a call the IV is the last cipher block, which is what the next call chains from.
    EXPECT_TRUE(std::equal(lastBlock.begin(), lastBlock.end(), whole.IV().begin()));

    Lumo::BlowfishCBC halves(key, 0, key.size());
    halves.SetIV(Hex("FEDCBA9876543210"), 0);
    std::vector<std::uint8_t> inParts = data;
    halves.Encrypt(inParts, 0, inParts, 0, 8);
    halves.Encrypt(inParts, 8, inParts, 8, 8);
    std::uint32_t hi = 0, lo = 0;
    halves.EncryptBlock(0x6F77206E, 0x6F742064, hi, lo);  // a block through the chain moves it too
    // Two calls of 8 bytes give the same 16 bytes as the single call, so the chain carries over
    // between calls.
    EXPECT_EQ(std::vector<std::uint8_t>(inParts.begin(), inParts.begin() + 16),
              std::vector<std::uint8_t>(sealed.begin(), sealed.begin() + 16));

    auto copy = whole.Clone();
    Lumo::BlowfishCBC decipher(key, 0, key.size());
    decipher.SetIV(Hex("FEDCBA9876543210"), 0);
    decipher.Decrypt(sealed, 0, sealed, 0, sealed.size());
    EXPECT_EQ(sealed, data);
    // Clone returns a base pointer. The cast proves the copy still chains, and its IV must be
    // where the chain of the original now stands, not at the starting value.
    ASSERT_NE(dynamic_cast<Lumo::BlowfishCBC*>(copy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Lumo::BlowfishCBC&>(*copy).IV(), whole.IV());
}

TEST(BlowfishSimple, RoundTripsTextsOfEveryPaddingLength) {
    Lumo::BlowfishSimple cipher("jolt");
    struct Case {
        std::string text;
        // "1234567" leaves one byte free for the padding mark and fits one block: 8 + 8 = 16
        // bytes, or 24 characters. "12345678" needs a second block: 8 + 16 = 24 bytes, or 32
        // characters. The two Chinese characters are 6 bytes in UTF-8, so they fit one block, and
        // an empty text still takes one.
        std::size_t base64Length;  // 8 bytes of chaining start, then whole blocks
    };
    for (const Case& c : std::vector<Case>{{"", 24},
                                           {"1234567", 24},
                                           {"12345678", 32},
                                           {"汉字", 24},
                                           {"1-001,1-002,1-003,1-004,1-005", 56}}) {
        const std::string sealed = cipher.Encrypt(c.text);
        EXPECT_EQ(sealed.size(), c.base64Length) << c.text;
        EXPECT_EQ(cipher.Decrypt(sealed), c.text);
        EXPECT_NE(cipher.Encrypt(c.text), sealed) << "a fresh chaining start each time";
    }
    Lumo::BlowfishSimple other("jolt");
    // Another object with the same key can read the text, because the chaining start travels at
    // its front.
    EXPECT_EQ(other.Decrypt(cipher.Encrypt("shared key")), "shared key");
}

TEST(BlowfishSimple, RefusesUnreadableCipherTexts) {
    Lumo::BlowfishSimple cipher("jolt");
    // Dereferences the decoded value unchecked, so it is for texts the cipher itself has just
    // made.
    const auto bytesOf = [&](const std::string& text) { return *Lumo::crypto::Base64Decode(text); };
    std::vector<std::uint8_t> sealed = bytesOf(cipher.Encrypt("abc"));
    ASSERT_EQ(sealed.size(), 16u);

    // A last block whose final byte deciphers above 7: made by enciphering such a block directly.
    std::vector<std::uint8_t> forged(16, 0);
    {
        // The text key is hashed with SHA-1 before keying. Doing the same here makes the padding
        // byte the one thing wrong with the forged text.
        auto key = Lumo::crypto::Sha1(Bytes("jolt"));
        Lumo::BlowfishCBC raw(key, 0, key.size());
        std::vector<std::uint8_t> block(8, 9);
        raw.Encrypt(block, 0, block, 0, 8);  // chaining start of zero
        // The first 8 bytes stay zero and are read as the chaining start, matching the zero start
        // used above.
        std::copy(block.begin(), block.end(), forged.begin() + 8);
    }
    // In turn: not base64, 3 bytes and so shorter than the chaining start, a start followed by
    // half a block, and the forged padding.
    for (const std::string& bad :
         {std::string("not base64!"), std::string("AAAA"),
          Lumo::crypto::Base64Encode(std::vector<std::uint8_t>(12, 1)), Lumo::crypto::Base64Encode(forged)}) {
        EXPECT_EQ(cipher.Decrypt(bad), std::nullopt) << bad;
    }
    // Bytes beyond the last whole block are ignored.
    sealed.push_back(0x55);
    EXPECT_EQ(cipher.Decrypt(Lumo::crypto::Base64Encode(sealed)), "abc");
    EXPECT_EQ(Lumo::BlowfishSimple().Decrypt(cipher.Encrypt("abc")), std::nullopt) << "unkeyed";
}

TEST(BlowfishSimple, ChecksumVerifiesItsKeyOnly) {
    Lumo::BlowfishSimple cipher("jolt");
    const std::string checksum = cipher.KeyChecksum();
    EXPECT_EQ(checksum.size(), 56u);
    EXPECT_TRUE(Lumo::BlowfishSimple::VerifyKey("jolt", checksum));
    EXPECT_FALSE(Lumo::BlowfishSimple::VerifyKey("jolT", checksum));
    // 52 is a multiple of four, so the shortened text still decodes as base64 and has to be
    // refused for its content.
    EXPECT_FALSE(Lumo::BlowfishSimple::VerifyKey("jolt", checksum.substr(0, 52)));
    EXPECT_FALSE(Lumo::BlowfishSimple::VerifyKey("jolt", "@@@@"));
    cipher.Initialize("jolt");
    EXPECT_NE(cipher.KeyChecksum(), checksum) << "a new salt at every keying";
    // VerifyKey gets nothing but the key and the checksum, so the salt must be stored inside the
    // checksum.
    EXPECT_TRUE(Lumo::BlowfishSimple::VerifyKey("jolt", cipher.KeyChecksum()));
}

class SharedCipherTest : public frameworktest::FrameworkTest {};

TEST_F(SharedCipherTest, RoundTripsWithTheConfiguredKey) {
    // Called for its effect: a world exists before the shared cipher is used.
    world();
    const std::string sealed = Lumo::Blowfish::Encrypt("*/-/*-/-*/-/*--/*/-//");
    EXPECT_EQ(Lumo::Blowfish::Decrypt(sealed), "*/-/*-/-*/-/*--/*/-//");
    // Holds whether the wrong key gives no text at all or a different one.
    EXPECT_NE(Lumo::BlowfishSimple("jolt").Decrypt(sealed), "*/-/*-/-*/-/*--/*/-//");
}

TEST_F(SharedCipherTest, TheSelfTestComponentReportsOnceWhenItStarts) {
    world().CreateNode("SelfTest").Add<Lumo::BlowfishTest>();
    // The second frame would reveal a report that repeats itself.
    Frames(2);
    EXPECT_TRUE(ConsoleHas("加密执行时间:"));
    EXPECT_TRUE(ConsoleHas("解密执行时间:"));
    int samples = 0, shared = 0;
    for (const auto& line : world().GetConsole().Lines()) {
        // Adds 1 for a line that is exactly this text, so a repeated or missing line changes the
        // count.
        samples += line.text == "1-001,1-002,1-003,1-004,1-005";
        shared += line.text == "*/-/*-/-*/-/*--/*/-//";
    }
    EXPECT_EQ(samples, 1);
    EXPECT_EQ(shared, 1);
}

}  // namespace
