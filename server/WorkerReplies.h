#pragma once
// Two ways for a route's handler, running on a worker of HttpServer, to
// answer without holding the worker or the whole reply:
// - a streamed body: pieces of text and ranges of an open file, sent after
//   the head the handler's response makes, by the connection's thread as
//   the client reads (a large file is never read into memory whole);
// - a later reply: the request is answered from any thread once its turn
//   has come, and the worker goes on to other requests meanwhile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dvk::gateway {

// A file descriptor open for reading, closed with the last reference.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Text when `length` is 0, else `length` bytes of the file from `offset`.
struct BodyPiece {
    std::string text;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct StreamedBody {
    std::shared_ptr<const OpenFile> file;
    std::vector<BodyPiece> pieces;
    std::uint64_t size() const;
};

// The reply's body is `body`, sent after the head of the handler's response
// (whose Content-Length must count it and whose own body stays empty). False
// when the handler does not run on a worker of HttpServer.
bool sendBodyAfterHead(StreamedBody body);

class LaterReply {
public:
    virtual ~LaterReply() = default;
    // The reply; once only, from any thread.
    virtual void send(int status, const std::string& contentType, std::string body) = 0;
};

// The request is answered through the returned object, and what the handler
// puts into its response is dropped. Null when the handler does not run on a
// worker of HttpServer. A reply dropped unsent answers 503.
std::shared_ptr<LaterReply> replyLater();

}  // namespace dvk::gateway
