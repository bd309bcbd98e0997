/*
 * Speaks to the gateway at the level of bytes: signedCall builds the AMF body, postText puts an
 * HTTP request around it, RawConnection carries it over a socket, and callReply decodes the
 * answer. Network failures come back as values, namely false, a status of -1 or an undefined
 * Value, so a test has to look at the result. A connection keeps bytes received beyond one answer,
 * and the next read begins with them.
 */
#pragma once
// Plain-socket HTTP for tests that need what a real client would not do:
// a chosen loopback source address, a head sent one byte at a time, an
// idle connection. Also builds signed gateway calls from command lists.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "proxy/DeploymentSettings.h"
#include "proxy/GameSession.h"
#include "proxy/RequestEnvelope.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk::test {

constexpr const char* kGatewayPath = "/dvk/ipad_server/www/amf/gateway.php";

// The wall clock rather than a steady one, because the result goes into the request envelope and
// so must mean the same to another process.
inline double wallNowMs() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

inline std::string testSigningKey() {
    return DeploymentSettings::load(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings")
        .get(DeploymentSettings::SIGNING_KEY);
}

// The AMF body of one signed call of `commands` (name, first parameter).
inline std::string signedCall(const GameSession& session,
                              const std::vector<std::pair<std::string, Value>>& commands) {
    // All commands travel in one envelope, in the order given. An undefined parameter yields an
    // empty params array, not an array holding an undefined value.
    Value records = Value::array();
    for (const auto& [name, param] : commands)
        records.push(
            Value::object({{"method", name},
                           {"params", param.isUndefined() ? Value::array() : Value::array({param})},
                           {"updateQuest", Value::array()}}));
    // Static, so the settings file is read at the first call only and the key is reused for the
    // rest of the process.
    static const std::string key = testSigningKey();
    Value env = RequestEnvelope::build(session, records, key, wallNowMs());
    amf::AMFPacket p;
    p.messages.push_back({"HeroBaseService.dispatch", "/0", Value::object({{"request", env}})});
    auto bytes = p.encode();
    return std::string(bytes.begin(), bytes.end());
}

// extraHeaders goes in verbatim between two header lines, so each header in it must bring its own
// "\r\n". The length is that of the body in bytes.
inline std::string postText(const std::string& path, const std::string& body,
                            const std::string& extraHeaders = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// After a successful read, head includes the blank line that ends it. With status -1 both texts
// are empty, even if part of an answer had arrived.
struct HttpAnswer {
    int status = -1;  // -1: no answer (closed, refused or timed out)
    std::string head;
    std::string body;
};

// Owns one socket descriptor, with -1 for none. Copying is deleted because two owners would close
// the same descriptor, and a move leaves -1 behind so that the source closes nothing.
class RawConnection {
public:
    RawConnection() = default;
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection(RawConnection&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    ~RawConnection() { close(); }

    // Connects to 127.0.0.1:port from `source` (any 127.x.y.z address),
    // with a receive buffer of `receiveBuffer` bytes when above 0.
    bool open(int port, const char* source = "127.0.0.1", int receiveBuffer = 0) {
        // Opening again gives up the former socket first, which would otherwise leak.
        close();
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return false;
        // Without this, small writes could be held back and merged, and a head sent byte by byte
        // would not arrive that way.
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // Set before connecting, since the window scaling that depends on the buffer size is
        // agreed in the handshake.
        if (receiveBuffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        // The port stays 0, so the system picks a free one while the address is fixed by source.
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source, &from.sin_addr);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return false;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        return ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        // Makes a second close harmless, as when the destructor runs after an explicit one.
        fd_ = -1;
    }
    // Tells whether a descriptor is held, not whether the peer is still there; closedByPeer looks
    // at that.
    bool isOpen() const { return fd_ >= 0; }

    bool send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // The system may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // write to a closed connection into an error return; otherwise SIGPIPE would end the
            // whole test process.
            ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // True when the peer has closed (or reset) the connection within `ms`;
    // whatever it said before closing is read and dropped.
    bool closedByPeer(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char b[4096];
        for (;;) {
            // Does not block: 0 is an orderly close, "would block" means the connection is open
            // but quiet, and any other error, such as a reset, counts as closed.
            ssize_t n = ::recv(fd_, b, sizeof b, MSG_DONTWAIT);
            if (n > 0) continue;
            if (n == 0) return true;
            return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }

    // Reads one answer (head and a Content-Length body) within `ms`.
    HttpAnswer read(int ms) {
        HttpAnswer a;
        // One deadline covers the whole answer, so a peer that trickles bytes cannot extend the
        // wait with each of them.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // npos until the head is complete, then the size of head and body together: a head of 80
        // bytes with a Content-Length of 20 gives 100.
        std::size_t need = std::string::npos;
        std::size_t headEnd = 0;
        for (;;) {
            if (need == std::string::npos) {
                std::size_t end = buffer_.find("\r\n\r\n");
                if (end != std::string::npos) {
                    headEnd = end + 4;
                    std::string head = buffer_.substr(0, headEnd);
                    // The code follows the nine characters of "HTTP/1.1 ".
                    a.status = std::atoi(head.c_str() + 9);
                    if (a.status == 100) {  // an interim answer
                        buffer_.erase(0, headEnd);
                        a.status = -1;
                        // Looks at the buffer again before receiving, since the final answer may
                        // have come along with the interim one.
                        continue;
                    }
                    // Stays 0 when neither spelling below is found, and the answer then ends with
                    // its head.
                    std::size_t length = 0;
                    for (const char* name : {"Content-Length: ", "content-length: "}) {
                        auto at = head.find(name);
                        if (at != std::string::npos)
                            length = std::stoul(head.substr(at + std::strlen(name)));
                    }
                    need = headEnd + length;
                }
            }
            if (need != std::string::npos && buffer_.size() >= need) {
                a.head = buffer_.substr(0, headEnd);
                a.body = buffer_.substr(headEnd, need - headEnd);
                // Takes out this answer only; bytes of a following one remain for the next read.
                buffer_.erase(0, need);
                return a;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return HttpAnswer{};
            char b[65536];
            ssize_t n = ::recv(fd_, b, sizeof b, 0);
            // A peer that closes before the promised length gives status -1, not a shortened body.
            if (n <= 0) return HttpAnswer{};
            buffer_.append(b, static_cast<std::size_t>(n));
        }
    }

    HttpAnswer exchange(const std::string& request, int ms = 5000) {
        if (!send(request)) return HttpAnswer{};
        return read(ms);
    }

private:
    int fd_ = -1;
    std::string buffer_;
};

// The gateway's decoded answer to a call, or an undefined value.
inline Value callReply(const HttpAnswer& a) {
    if (a.status != 200) return Value();
    try {
        auto p = amf::AMFPacket::decode(reinterpret_cast<const std::uint8_t*>(a.body.data()),
                                        a.body.size());
        // signedCall sends a single message, so an answer to it holds exactly one.
        if (p.messages.size() != 1) return Value();
        Value out = Value::object({{"target", p.messages[0].targetURI}});
        out.set("body", p.messages[0].body);
        return out;
    } catch (const std::exception&) {
        return Value();
    }
}

}  // namespace dvk::test
