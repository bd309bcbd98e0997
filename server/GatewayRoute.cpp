#include "server/GatewayRoute.h"

#include <regex>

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
        HttpReply reply = core.handle(body, key);
        res.status = reply.status;
        res.set_content(std::string(reply.body.begin(), reply.body.end()),
                        reply.contentType.c_str());
    });
}

}  // namespace dvk::gateway
