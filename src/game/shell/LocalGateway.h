#pragma once
// The local gateway as a child process on a free loopback port, for as long
// as the program runs. It is stopped when this object goes, and it stops by
// itself should the program die first.

#include <sys/types.h>

#include <string>
#include <vector>

namespace dvk {

class LocalGateway {
public:
    // The gateway address path that clients post to.
    static constexpr const char* GATEWAY_PATH = "/dvk/ipad_server/www/amf/gateway.php";

    LocalGateway() = default;
    ~LocalGateway();
    LocalGateway(const LocalGateway&) = delete;
    LocalGateway& operator=(const LocalGateway&) = delete;

    // Starts `executable` with the settings file (and the state file and
    // the folders it serves at /assets/, when given) and waits up to
    // `timeoutMs` for it to listen. False with a reason in error() when it
    // cannot.
    bool start(const std::string& executable, const std::string& settingsFile,
               const std::string& stateFile, double timeoutMs = 10000,
               const std::string& assetFolders = "");
    // start() in two halves, so that the program does other work while the
    // gateway gets ready: spawn() starts the process, awaitListening() waits
    // for its port. Each is false with a reason in error() when it fails.
    bool spawn(const std::string& executable, const std::string& settingsFile,
               const std::string& stateFile, const std::string& assetFolders = "");
    bool awaitListening(double timeoutMs = 10000);
    void stop();

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + GATEWAY_PATH
    std::string url() const;
    // "http://127.0.0.1:PORT", where its /assets/ are.
    std::string host() const;
    const std::string& error() const { return error_; }
    // Reads what the gateway wrote since the last call (so its pipe never fills).
    void drain();

    // The port of a "listening HOST:PORT" line, or 0.
    static int portOfLine(const std::string& line);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    std::string error_;
};

}  // namespace dvk
