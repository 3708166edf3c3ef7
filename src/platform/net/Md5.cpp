/*
 * Computes MD5 digests through OpenSSL's EVP interface, for a text at once or for a file in
 * chunks. Both functions feed a short-lived Md5Digest that owns its context, takes bytes through
 * add and is read once through finish. The comparison stands apart and works on finished digests.
 */
#include "platform/net/Md5.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace ZV {
namespace {

constexpr std::size_t DIGEST_CHUNK_SIZE = std::size_t{32} << 10;

class Md5Digest {
public:
    Md5Digest() {
        if (!_context || EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr) != 1) {
            throw std::runtime_error("MD5 is not available");
        }
    }

    void add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

    std::string finish() {
        std::array<unsigned char, 16> digest{};
        EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr);
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

std::string MD5(std::string_view text) {
    Md5Digest digest;
    digest.add(text);
    return digest.finish();
}

std::string getRawFileMD5(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Md5Digest digest;
    std::array<char, DIGEST_CHUNK_SIZE> chunk;
    while (file) {
        file.read(chunk.data(), chunk.size());
        digest.add({chunk.data(), static_cast<std::size_t>(file.gcount())});
    }
    // A file that never opened skips the loop without setting eof, and a read error stops it
    // early, so both give an empty string instead of the digest of a partial file.
    return file.eof() && !file.bad() ? digest.finish() : std::string();
}

bool isSameDigest(std::string_view sent, std::string_view expected) {
    return sent.size() == expected.size() && CRYPTO_memcmp(sent.data(), expected.data(), expected.size()) == 0;
}

}  // namespace ZV
