#include "server/GatewayRoute.h"

#include <regex>

#include "server/WorkerReplies.h"

namespace dvk::gateway {

void addGatewayRoute(httplib::Server& server, GatewayCore& core) {
    // httplib routes by regular expression: the path is matched literally.
    std::string pattern = std::regex_replace(std::string(GatewayCore::PATH),
                                             std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    server.Post(pattern, [&core](const httplib::Request& req, httplib::Response& res) {
        std::string key = req.get_param_value("rid");
        if (key.size() > kMaxRequestKeyBytes) {
            res.status = 400;
            res.set_content("request key too long", "text/plain");
            return;
        }
        Bytes body(req.body.begin(), req.body.end());
        // On the gateway's own server a call waiting for its player's turn
        // holds no worker: it is answered once it has run.
        if (auto later = replyLater()) {
            core.handleAsync(body, key, [later](HttpReply reply) {
                later->send(reply.status, reply.contentType,
                            std::string(reply.body.begin(), reply.body.end()));
            });
            return;
        }
        HttpReply reply = core.handle(body, key);
        res.status = reply.status;
        res.set_content(std::string(reply.body.begin(), reply.body.end()),
                        reply.contentType.c_str());
    });
}

}  // namespace dvk::gateway
