/*
 * Wraps OpenSSL's digests, key derivation and AES, and converts bytes to and from base64 and hex.
 * Small casts turn string views into the pointers and int lengths that most of these calls want,
 * so a length must fit in an int. Failed hashing, failed key derivation and wrong key sizes go to
 * `MZ_CHECK`, while input that cannot be decoded comes back as an empty optional.
 */
#include "platform/storage/crypto.h"

#include <charconv>
#include <memory>

#include <openssl/evp.h>

#include "platform/system/check.h"

namespace marzipan::Crypto {
namespace {

constexpr std::size_t kAesKeySize = 32, kAesBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    MZ_CHECK(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
    return digest;
}

// The values are OpenSSL's own direction flag, 0 to decrypt and 1 to encrypt, so their order
// matters.
enum Direction { kDecrypt, kEncrypt };

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers for these two and reads 32 and 16 bytes whatever their real
    // length.
    MZ_CHECK(key.size() == kAesKeySize && iv.size() == kAesBlockSize);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 16 bytes in give 32 out. The resize below trims
    // to what was written.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0, last = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), direction) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &last)) {
        // When decrypting, input that is not whole blocks or ends in malformed padding lands here.
        return std::nullopt;
    }
    output.resize(body + last);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string derived(length, '\0');
    MZ_CHECK(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, Size(derived),
                                    Out(derived)));
    return derived;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(kEncrypt, plain, key, iv).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(kDecrypt, cipher, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the zero that `EVP_EncodeBlock` appends: 4
    // bytes need 9, and the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    // Bad characters give -1, and white space at the ends is skipped and lowers the count; either
    // way the size differs.
    if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) != Size(bytes)) return std::nullopt;
    // The decoder counts the padding as zero bytes.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        unsigned char byte = 0;
        // The parse must use up both characters: "4g" stops after one and is refused. Upper case
        // passes.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace marzipan::Crypto
