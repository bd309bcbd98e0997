/*
 * Answers GET requests under /assets/ with a file from an AssetFolder, whole or in byte ranges.
 * The folder finds the path, then the opened file is checked again and its size at that moment
 * drives the rest. planRanges makes a plan of the range header, and the plan becomes a list of
 * body pieces, each either text or a stretch of the file. Status and headers are settled first;
 * the pieces are handed to sendBodyAfterHead, so the file is not read into memory here.
 */
#include "server/AssetRoute.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <random>

#include "runtime/Log.h"
#include "server/ByteRanges.h"
#include "server/WorkerReplies.h"

namespace dvk::gateway {

namespace {

// The header the HTTP server hands a request's Range header on as.
constexpr const char* kRangeHeader = "Dvk-Range";

// The counter starts at a random value once per process and moves by an odd step, so all 2^64
// values come up before one repeats. The atomic add gives two replies made at once different
// boundaries. The text takes 10 + 16 characters and a closing zero, which fits the 40.
std::string multipartBoundary() {
    static std::atomic<std::uint64_t> counter{std::random_device{}()};
    char text[40];
    std::snprintf(text, sizeof text, "dvk-parts-%016llx",
                  static_cast<unsigned long long>(counter.fetch_add(0x9e3779b97f4a7c15ull)));
    return text;
}

// Both ends are inclusive: the first 100 bytes of a 1000-byte file give "bytes 0-99/1000".
std::string contentRange(const ByteRange& r, std::uint64_t size) {
    return "bytes " + std::to_string(r.first) + "-" + std::to_string(r.last) + "/" +
           std::to_string(size);
}

}  // namespace

void addAssetRoute(httplib::Server& server, std::shared_ptr<const AssetFolder> folder) {
    server.Get(R"(/assets/.*)", [folder](const httplib::Request& req, httplib::Response& res) {
        AssetLookup found = folder->lookup(req.target);
        std::shared_ptr<OpenFile> file;
        std::uint64_t size = 0;
        if (found.status == 200) {
            // the file opened is checked again: it may have changed since the look-up
            file = std::make_shared<OpenFile>(::open(found.file.c_str(), O_RDONLY | O_CLOEXEC));
            struct stat st {};
            // fstat asks about the open descriptor, not the path, so another file put under the
            // same name after the open changes nothing: these checks and the body concern the same
            // file.
            if (file->fd() < 0 || ::fstat(file->fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
                found = {404, {}, 0, "could not be opened"};
            } else if (folder->isLoadedSettings(static_cast<std::uintmax_t>(st.st_dev),
                                                static_cast<std::uintmax_t>(st.st_ino))) {
                found = {403, {}, 0, "the deployment settings are never served"};
            } else if (static_cast<std::uintmax_t>(st.st_size) > folder->maxBytes()) {
                found = {413, {}, 0, "larger than the asset cap"};
            } else {
                size = static_cast<std::uint64_t>(st.st_size);
            }
        }
        if (found.status != 200) {
            log::info("dvk-gateway: refused GET " + req.target + " (" +
                      std::to_string(found.status) + "): " + found.reason);
            res.status = found.status;
            res.set_content(found.reason, "text/plain");
            return;
        }
        std::string type = AssetFolder::contentType(found.file);
        RangePlan plan = planRanges(req.get_header_value(kRangeHeader), size);
        res.set_header("Accept-Ranges", "bytes");
        if (plan.kind == RangePlan::Kind::Unsatisfiable) {
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(size));
            res.set_content("range not satisfiable", "text/plain");
            return;
        }
        StreamedBody body;
        body.file = file;
        if (plan.kind == RangePlan::Kind::Whole) {
            res.status = 200;
            res.set_header("Content-Type", type);
            body.pieces.push_back({{}, 0, size});
        } else if (plan.ranges.size() == 1) {
            res.status = 206;
            res.set_header("Content-Type", type);
            res.set_header("Content-Range", contentRange(plan.ranges[0], size));
            body.pieces.push_back({{}, plan.ranges[0].first, plan.ranges[0].length()});
        } else {
            std::string boundary = multipartBoundary();
            res.status = 206;
            res.set_header("Content-Type", "multipart/byteranges; boundary=" + boundary);
            // Each part is three pieces: its own head, the file bytes, and the line break that
            // must come before the next boundary.
            for (const ByteRange& r : plan.ranges) {
                body.pieces.push_back({"--" + boundary + "\r\nContent-Type: " + type +
                                           "\r\nContent-Range: " + contentRange(r, size) +
                                           "\r\n\r\n",
                                       0, 0});
                body.pieces.push_back({{}, r.first, r.length()});
                body.pieces.push_back({"\r\n", 0, 0});
            }
            body.pieces.push_back({"--" + boundary + "--\r\n", 0, 0});
        }
        // empty pieces (an empty file) would read as text
        std::erase_if(body.pieces,
                      [](const BodyPiece& p) { return p.length == 0 && p.text.empty(); });
        res.set_header("Content-Length", std::to_string(body.size()));
        // HEAD stops here, with the status and Content-Length a GET would get but no body.
        if (req.method == "HEAD") return;
        if (!sendBodyAfterHead(std::move(body))) {
            res.status = 500;
            res.set_content("the asset route needs the gateway's HTTP server", "text/plain");
        }
    });
}

}  // namespace dvk::gateway
