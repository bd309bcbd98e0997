/*
 * Keeps fetched bodies in a folder, one file per address and buster. store() puts a body in
 * pending_ and on a queue, and a writer thread saves it later; read() tries pending_, then the
 * index, then the file, and drops a file that fails its checks. queueMutex_ guards the queue and
 * the pending bodies, indexMutex_ the index and the byte total, and neither is taken while the
 * other is held. The writer thread scans the folder at its start, and each write removes the least
 * recently used entries if the total passes the bound.
 */
#include "net/loader/cache/DiskCache.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "runtime/Log.h"

namespace dvk {

namespace fs = std::filesystem;

namespace {
// The first line of an entry file. Changing it makes the entries already on disk fail their check
// and be removed when read.
constexpr const char* kMagic = "dvk-asset-cache 1";
constexpr const char* kEntrySuffix = ".entry";
// The writer thread's niceness: the lowest, since nothing waits for a write.
constexpr int kWriterNice = 19;
// Stores are written once none came for this long, or when the first waited this long.
constexpr std::chrono::milliseconds kSettle{30};
// Caps the wait when stores keep coming: one every 20 ms would otherwise put off the writing for
// as long as they last.
constexpr std::chrono::milliseconds kLongestDelay{500};
// A temporary file this old was left by a run that died while writing.
constexpr std::int64_t kStaleTempNs = 60ll * 1000 * 1000 * 1000;

// Wall-clock time, because it is compared with the modification times of files.
std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000ll + ts.tv_nsec;
}

std::int64_t modifiedNs(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000ll + st.st_mtim.tv_nsec;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool loopbackHost(std::string_view host) {
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    // Only the host is folded to lower case, so the name must be given in lower case.
    auto is = [&](std::string_view name) {
        return host.size() == name.size() &&
               std::equal(host.begin(), host.end(), name.begin(), [&](char a, char b) {
                   return lower(static_cast<unsigned char>(a)) == b;
               });
    };
    return is("localhost") || is("[::1]") || host.substr(0, 4) == "127.";
}

// The entry file's name: a 64-bit digest of the key and the buster in 16
// hexadecimal digits. It only spreads the entries over names; an entry
// records its key, and one filed under another key's name reads as missing.
// (A cryptographic digest here cost as much as the rest of a lookup.)
std::uint64_t nameDigest(std::string_view key, std::string_view buster) {
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    };
    mix(key);
    // The separator keeps the pairs "ab", "c" and "a", "bc" from feeding the same bytes to the
    // digest.
    mix("\n");
    mix(buster);
    // a final avalanche, so that names of similar keys differ in every digit
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return h;
}
}  // namespace

std::string DiskCache::md5Hex(const std::uint8_t* data, std::size_t size) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // fetched once: looking the digest up again costs as much as a small entry's digest
    static const EVP_MD* md5 = [] {
        // The fetch gives null when no provider offers the digest; the built-in handle then stands
        // in.
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    // one context per thread, reused: making one per digest costs more than
    // digesting a key
    struct Context {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        ~Context() { EVP_MD_CTX_free(ctx); }
    };
    thread_local Context context;
    // If the thread has no context or a step fails, the one-shot call digests the data from the
    // start.
    if (!context.ctx || !EVP_DigestInit_ex(context.ctx, md5, nullptr) ||
        !EVP_DigestUpdate(context.ctx, data, size) || !EVP_DigestFinal_ex(context.ctx, out, &len))
        EVP_Digest(data, size, out, &len, md5, nullptr);
    static const char* hex = "0123456789abcdef";
    std::string s(2 * len, '0');
    for (unsigned i = 0; i < len; ++i) {
        // The high half comes first: the byte 0xA7 becomes "a7".
        s[2 * i] = hex[out[i] >> 4];
        s[2 * i + 1] = hex[out[i] & 15];
    }
    return s;
}

// Drops the port of a loopback address, so a local server that comes back on another port finds
// the same entries. Other addresses are their own keys.
std::string DiskCache::keyOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    std::size_t start = scheme + 3;
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string_view authority = std::string_view(url).substr(start, end - start);
    if (authority.find('@') != std::string_view::npos) return url;
    std::size_t colon = authority.rfind(':');
    // A colon with "]" after it lies inside a bracketed IPv6 host, so there is no port to drop.
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos)
        return url;
    if (!loopbackHost(authority.substr(0, colon))) return url;
    std::string key;
    // The bracketed difference is the length of the port part: for "localhost:8080" it is 14 - 9 =
    // 5, the length of ":8080".
    key.reserve(url.size() - (end - start - colon));
    key.append(url, 0, start + colon).append(url, end, std::string::npos);
    return key;
}

DiskCache::DiskCache(std::string folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {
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
    // Creating and renaming files in a folder takes both write and search permission on it.
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) {
        log::error("asset disk cache: " + folder_ + " is not writable; running without it");
        return;
    }
    // Set before the thread starts, since scanFolder() does nothing while it is false. The early
    // returns above leave it unset, and reads and stores then end at once.
    usable_ = true;
    writer_ = std::thread([this] { writerLoop(); });
}

// Stores still queued are written before this returns, because the writer leaves its loop only
// with an empty queue.
DiskCache::~DiskCache() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the mutex, so that the writer cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    queueChanged_.notify_all();
    if (writer_.joinable()) writer_.join();
}

DiskCache::Slot DiskCache::slotOf(const std::string& url, const std::string& buster) const {
    Slot slot;
    slot.key = keyOf(url);
    static const char* hex = "0123456789abcdef";
    char name[16];
    std::uint64_t digest = nameDigest(slot.key, buster);
    slot.name = digest;
    // Fills the digits from the right and always writes 16, so a small digest gets leading zeros:
    // 0x2f ends in "002f".
    for (int i = 15; i >= 0; --i, digest >>= 4) name[i] = hex[digest & 15];
    slot.path.reserve(folder_.size() + 1 + sizeof name + std::strlen(kEntrySuffix));
    slot.path = folder_;
    if (!slot.path.empty() && slot.path.back() != '/') slot.path += '/';
    slot.path.append(name, sizeof name);
    slot.path += kEntrySuffix;
    // The key takes one line of the entry's header, so a newline in it would shift the lines after
    // it.
    slot.storable = url.find('\n') == std::string::npos;
    return slot;
}

std::string DiskCache::entryPath(const std::string& url, const std::string& buster) const {
    return slotOf(url, buster).path;
}

std::optional<net::Bytes> DiskCache::read(const std::string& url, const std::string& buster) const {
    if (!usable_) return std::nullopt;
    return read(slotOf(url, buster));
}

std::optional<net::Bytes> DiskCache::read(const Slot& slot) const {
    if (!usable_) return std::nullopt;
    const std::string& key = slot.key;
    const std::string& path = slot.path;
    {
        std::lock_guard lock(queueMutex_);
        auto it = pending_.find(slot.name);
        // Two keys can share a digest, so the key itself is compared. The body is copied while the
        // lock is held.
        if (it != pending_.end() && it->second.key == key) return *it->second.bytes;
    }
    // Until the scan is done the file system decides. Afterwards a path not in the index is a miss
    // without touching the disk, so a file that another process adds later is not seen. The
    // acquire pairs with the writer's release.
    if (indexReady_.load(std::memory_order_acquire)) {
        std::lock_guard lock(indexMutex_);
        if (!index_.count(path)) return std::nullopt;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    std::string magic, storedKey, lengthText, digest;
    net::Bytes body;
    // Anything but a regular file leaves these strings empty, so it fails the check below.
    if (S_ISREG(st.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::getline(in, magic);
        std::getline(in, storedKey);
        std::getline(in, lengthText);
        std::getline(in, digest);
        body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The cheap tests come first, so a body of the wrong length is not digested. An entry of
    // another key under the same name fails as well.
    bool good = magic == kMagic && storedKey == key && !lengthText.empty() &&
                lengthText.find_first_not_of("0123456789") == std::string::npos &&
                std::stoull(lengthText) == body.size() &&
                md5Hex(body.data(), body.size()) == digest;
    if (!good) {
        log::info("asset disk cache: dropping the damaged entry of " + key);
        std::error_code ec;
        fs::remove(path, ec);
        // Keeps the index and the byte total in step with the removed file.
        forget(path);
        return std::nullopt;
    }
    // used now: the bound takes the least recently used first
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
    return body;
}

// Writes on the caller's thread and skips the queue; the result tells whether the entry was
// stored.
bool DiskCache::write(const std::string& url, const std::string& buster, const net::Bytes& bytes) {
    if (!usable_ || url.find('\n') != std::string::npos) return false;
    return writeEntry(keyOf(url), entryPath(url, buster), bytes);
}

void DiskCache::store(const std::string& url, const std::string& buster, net::Bytes bytes) {
    if (!usable_) return;
    store(slotOf(url, buster), std::move(bytes));
}

void DiskCache::store(const Slot& slot, net::Bytes bytes) {
    if (!usable_ || !slot.storable) return;
    // The job and pending_ share one body through this pointer instead of each holding a copy.
    Job job{slot.key, slot.path, slot.name, std::make_shared<const net::Bytes>(std::move(bytes))};
    {
        std::lock_guard lock(queueMutex_);
        // The writer may already have left its loop, and a job added now might stay unwritten.
        if (stopping_) return;
        // A newer body replaces the readable one at once. The older job stays queued and is
        // written first, then overwritten.
        Job& readable = pending_[job.name];  // read by key and bytes
        readable.key = job.key;
        readable.bytes = job.bytes;
        const auto now = std::chrono::steady_clock::now();
        // Set only by the first store of a burst, because the longest delay is measured from it.
        if (queue_.empty()) firstQueued_ = now;
        queue_.push_back(std::move(job));
        lastStored_ = now;
        if (!idle_) return;  // it looks at the queue again when its wait ends
    }
    queueChanged_.notify_all();
}

void DiskCache::forget(const std::string& path) const {
    std::lock_guard lock(indexMutex_);
    auto it = index_.find(path);
    if (it == index_.end()) return;
    total_ -= it->second.size;
    index_.erase(it);
}

// Returns once every queued store has been written; with no usable folder the queue is empty and
// it returns at once.
void DiskCache::flush() {
    std::unique_lock lock(queueMutex_);
    // A counter, not a flag, so that one caller finishing does not slow the writer for another
    // still waiting.
    ++flushing_;  // the writer stops waiting for the stores to settle
    queueChanged_.notify_all();
    // The job being written has already left the queue, so an empty queue alone does not mean that
    // all is on disk.
    queueChanged_.wait(lock, [this] { return queue_.empty() && !writing_; });
    --flushing_;
}

// The caller holds the lock, which is released during each wait. Stores at 0, 20 and 40 ms are
// written at 70 ms, 30 after the last; if they keep coming every 20 ms, writing starts at 500 ms.
void DiskCache::settleStores(std::unique_lock<std::mutex>& lock) {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        if (stopping_ || flushing_ > 0 || queue_.empty()) return;
        const auto until = std::min(lastStored_ + kSettle, firstQueued_ + kLongestDelay);
        if (Clock::now() >= until) return;
        // A store made meanwhile moves lastStored_ but does not wake this thread, so the loop
        // works out the deadline again after each wait.
        queueChanged_.wait_until(lock, until);
    }
}

void DiskCache::writerLoop() {
    {
        // Reads do not wait for this lock, since they skip the index until indexReady_ is set.
        std::lock_guard lock(indexMutex_);
        scanFolder();
    }
    indexReady_.store(true, std::memory_order_release);
    // the reads wait for the index, the writes can wait: once the folder is
    // read, the loop thread and the transfers go first
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWriterNice);
    std::unique_lock lock(queueMutex_);
    for (;;) {
        // True only during the wait below, which is when store() has to wake the thread.
        idle_ = true;
        queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        idle_ = false;
        if (queue_.empty()) return;  // stopping, everything written
        // a burst of fetches is written once it is over, so that the
        // writes do not share the machine with the transfers
        settleStores(lock);
        if (queue_.empty()) continue;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        // The disk is written without the lock, so store() and read() are not held up by it.
        lock.unlock();
        writeEntry(job.key, job.path, *job.bytes);
        lock.lock();
        writing_ = false;
        // a later store of the same path stays readable until it is written
        auto it = pending_.find(job.name);
        // Compares the pointers, not the contents: if A and then B were stored under one name,
        // writing A leaves B pending, and writing B removes it.
        if (it != pending_.end() && it->second.bytes == job.bytes) pending_.erase(it);
        // Wakes the callers of flush(), which wait on the same condition variable.
        queueChanged_.notify_all();
    }
}

bool DiskCache::writeEntry(const std::string& key, const std::string& path,
                           const net::Bytes& bytes) {
    if (bytes.size() > maxBytes_) return false;  // would push out everything else
    static std::atomic<unsigned> serial{0};
    // The process id and the serial keep writers apart, whether in other processes or in a write()
    // running beside the writer thread.
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << kMagic << "\n"
            << key << "\n"
            << bytes.size() << "\n"
            << md5Hex(bytes.data(), bytes.size()) << "\n";
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Pushes the buffered bytes out, so that a full disk shows in the test below and not after
        // it.
        out.flush();
        if (!out) {
            log::error("asset disk cache: cannot write " + temp);
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The rename replaces the old entry in one step, so a reader opens either the old file or the
    // complete new one.
    fs::rename(temp, path, ec);
    if (ec) {
        log::error("asset disk cache: cannot store " + path + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    struct stat st {};
    // The file may be gone again already; the write still counts, and the index stays as it was.
    if (::stat(path.c_str(), &st) != 0) return true;
    std::lock_guard lock(indexMutex_);
    // Must come before the update: a scan made here already counts the new file, and subtracting
    // the old size takes that back. Replacing 300 bytes with 500 raises the total by 200.
    scanFolder();
    Entry& e = index_[path];
    total_ -= e.size;
    e.size = static_cast<std::uintmax_t>(st.st_size);
    e.used = modifiedNs(st);
    total_ += e.size;
    keepWithinBound(path);
    return true;
}

std::uintmax_t DiskCache::storedBytes() {
    // Queued bodies would otherwise be missing from the total.
    flush();
    std::lock_guard lock(indexMutex_);
    scanFolder();
    return total_;
}

// The caller holds indexMutex_. The folder is read once; from then on the writes, forget() and
// keepWithinBound() keep the index current.
void DiskCache::scanFolder() {
    if (scanned_ || !usable_) return;
    scanned_ = true;
    std::error_code ec;
    const std::int64_t now = nowNs();
    // increment() with an error code ends the loop on a failure, where ++ would throw.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string path = it->path().string();
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (endsWith(path, kEntrySuffix)) {
            Entry& e = index_[path];
            e.size = static_cast<std::uintmax_t>(st.st_size);
            e.used = modifiedNs(st);
            total_ += e.size;
        } else if (path.find(".entry.tmp") != std::string::npos &&
                   now - modifiedNs(st) > kStaleTempNs) {
            // Younger temporary files stay, since another process may still be writing them.
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
}

// The caller holds indexMutex_. The entry named by kept, the one just written, is not a candidate
// for removal.
void DiskCache::keepWithinBound(const std::string& kept) {
    if (total_ <= maxBytes_) return;
    // reads touch what they use, so the times are taken afresh
    std::vector<std::pair<std::int64_t, std::string>> byAge;
    for (auto& [path, e] : index_) {
        struct stat st {};
        // If the file cannot be examined, the time already in the index is used.
        if (::stat(path.c_str(), &st) == 0) e.used = modifiedNs(st);
        if (path != kept) byAge.emplace_back(e.used, path);
    }
    // Pairs sort by time first, so the least recently used entry leads, and equal times fall back
    // to the path.
    std::sort(byAge.begin(), byAge.end());
    for (auto& [used, path] : byAge) {
        // With a bound of 100, a total of 130 and oldest sizes of 20, 15 and 40, the first two go
        // (110, then 95) and the third stays.
        if (total_ <= maxBytes_) break;
        std::error_code ec;
        fs::remove(path, ec);
        auto it = index_.find(path);
        total_ -= it->second.size;
        index_.erase(it);
    }
}

}  // namespace dvk
