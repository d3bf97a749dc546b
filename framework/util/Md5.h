#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Digest.h"

/// One MD5 digest, in progress or finished.
class MD5 {
public:
    MD5() = default;
    /// Digests the text and finalises.
    explicit MD5(std::string_view text);

    /// Starts afresh.
    void init();

    // Ignored once the digest is finalised.
    void update(const unsigned char* bytes, uint32_t length);
    void update(const char* bytes, uint32_t length);

    /// A second call does nothing.
    MD5& finalize();

    /// 32 lower-case hexadecimal digits; empty until finalised.
    std::string hexdigest() const;

private:
    engine::Md5Hasher _hasher;
    std::optional<engine::Md5Digest> _digest;
};

std::ostream& operator<<(std::ostream& out, const MD5& digest);

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

namespace qelvar {

/// The digest in Base64, as the server states it for a download.
std::string computeMD5(std::string_view text);
/// The same for a whole file; empty when it cannot be read.
std::string computeFileMD5(const std::string& path);
/// A whole file's digest in the form of `md5`; nothing when it cannot be read.
std::optional<std::string> fileMd5(const std::string& path);

}  // namespace qelvar
