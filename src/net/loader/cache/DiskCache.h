#pragma once
// Fetched files kept on disk between runs, keyed by the fetched address and
// the session's cache buster. A loopback host is keyed without its port: the
// local gateway listens on a new port each run, and its files are the same.
// An entry is written to a temporary file and renamed, and records its
// length and MD5 digest; an entry that is short or does not match its digest
// is dropped and reads as missing. The folder holds at most `maxBytes` of
// entries: past that the least recently used go first. A folder that cannot
// be used is logged once and the cache then keeps nothing.
//
// store() hands a write to the cache's own thread and returns at once; what
// it holds reads back at once too. The thread writes at low priority once
// the stores of a burst of fetches have settled (within half a second of
// the first). A failed write leaves no file behind.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "runtime/net/HttpTransport.h"

namespace dvk {

class DiskCache {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 64u << 20;

    explicit DiskCache(std::string folder, std::uintmax_t maxBytes = kDefaultMaxBytes);
    // Finishes the writes handed to store().
    ~DiskCache();
    DiskCache(const DiskCache&) = delete;
    DiskCache& operator=(const DiskCache&) = delete;

    bool usable() const { return usable_; }
    const std::string& folder() const { return folder_; }
    std::uintmax_t maxBytes() const { return maxBytes_; }

    // Where an address is filed: worked out once for a read and the store
    // that follows a miss, since the path is a digest of the key.
    struct Slot {
        std::string key, path;
        std::uint64_t name = 0;  // the digest the path is named by
        bool storable = false;   // an address with a line break is never kept
    };
    Slot slotOf(const std::string& url, const std::string& buster) const;

    std::optional<net::Bytes> read(const std::string& url, const std::string& buster) const;
    std::optional<net::Bytes> read(const Slot& slot) const;
    // Writes now, on the calling thread; false (logged) when it could not.
    bool write(const std::string& url, const std::string& buster, const net::Bytes& bytes);
    // Writes on the cache's thread.
    void store(const std::string& url, const std::string& buster, net::Bytes bytes);
    void store(const Slot& slot, net::Bytes bytes);
    // Waits until every write handed to store() is done.
    void flush();

    // The entry file of an address (for tests and diagnostics).
    std::string entryPath(const std::string& url, const std::string& buster) const;
    // What an address is filed under: the address, a loopback host without its port.
    static std::string keyOf(const std::string& url);
    // The bytes of the entries in the folder.
    std::uintmax_t storedBytes();

    static std::string md5Hex(const std::uint8_t* data, std::size_t size);

private:
    struct Job {
        std::string key, path;
        std::uint64_t name = 0;
        std::shared_ptr<const net::Bytes> bytes;
    };
    struct Entry {
        std::uintmax_t size = 0;
        std::int64_t used = 0;  // the file's modification time, in ns
    };

    bool writeEntry(const std::string& key, const std::string& path, const net::Bytes& bytes);
    void writerLoop();
    // With queueMutex_ held: waits until the queued stores are due.
    void settleStores(std::unique_lock<std::mutex>& lock);
    void forget(const std::string& path) const;
    // With indexMutex_ held.
    void scanFolder();
    void keepWithinBound(const std::string& kept);

    std::string folder_;
    std::uintmax_t maxBytes_;
    bool usable_ = false;

    // the entries on disk, by path, read from the folder by the cache's
    // thread as it starts; once read, a lookup of a missing entry needs no
    // call to the file system (hashed: the paths share the folder's prefix,
    // which an ordered map would compare at every step)
    mutable std::mutex indexMutex_;
    bool scanned_ = false;
    std::atomic<bool> indexReady_{false};
    mutable std::unordered_map<std::string, Entry> index_;
    mutable std::uintmax_t total_ = 0;

    // writes handed to the thread, readable by path until they are done
    mutable std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Job> queue_;
    // by the digest of their path (their key tells two of one digest apart)
    std::unordered_map<std::uint64_t, Job> pending_;
    bool writing_ = false;
    int flushing_ = 0;  // callers of flush() waiting
    std::chrono::steady_clock::time_point firstQueued_, lastStored_;
    bool idle_ = false;  // the thread waits for work
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace dvk
