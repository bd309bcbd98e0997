#include "net/loader/cache/DiskCache.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "runtime/Log.h"

namespace dvk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kMagic = "dvk-asset-cache 1";
}

std::string DiskCache::md5Hex(const std::uint8_t* data, std::size_t size) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(data, size, out, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned i = 0; i < len; ++i) {
        s.push_back(hex[out[i] >> 4]);
        s.push_back(hex[out[i] & 15]);
    }
    return s;
}

DiskCache::DiskCache(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    if (folder_.empty()) {
        log::error("asset disk cache: no folder; running without it");
        return;
    }
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_)) {
        log::error("asset disk cache: cannot use " + folder_ + " (" + ec.message() +
                   "); running without it");
        return;
    }
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) {
        log::error("asset disk cache: " + folder_ + " is not writable; running without it");
        return;
    }
    usable_ = true;
}

std::string DiskCache::entryPath(const std::string& url, const std::string& buster) const {
    std::string key = url + "\n" + buster;
    return (fs::path(folder_) /
            (md5Hex(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()) + ".entry"))
        .string();
}

std::optional<net::Bytes> DiskCache::read(const std::string& url, const std::string& buster) const {
    if (!usable_) return std::nullopt;
    std::string path = entryPath(url, buster);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string magic, storedUrl, lengthText, digest;
    std::getline(in, magic);
    std::getline(in, storedUrl);
    std::getline(in, lengthText);
    std::getline(in, digest);
    net::Bytes body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool good = magic == kMagic && storedUrl == url && !lengthText.empty() &&
                lengthText.find_first_not_of("0123456789") == std::string::npos &&
                std::stoull(lengthText) == body.size() &&
                md5Hex(body.data(), body.size()) == digest;
    if (!good) {
        log::info("asset disk cache: dropping the damaged entry of " + url);
        std::error_code ec;
        fs::remove(path, ec);
        return std::nullopt;
    }
    return body;
}

bool DiskCache::write(const std::string& url, const std::string& buster,
                      const net::Bytes& bytes) const {
    if (!usable_ || url.find('\n') != std::string::npos) return false;
    std::string path = entryPath(url, buster);
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << kMagic << "\n"
            << url << "\n"
            << bytes.size() << "\n"
            << md5Hex(bytes.data(), bytes.size()) << "\n";
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            log::error("asset disk cache: cannot write " + temp);
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        log::error("asset disk cache: cannot store " + path + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace dvk
