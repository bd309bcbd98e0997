#include "server/GatewayRoute.h"

#include <regex>

#include "server/HttpServer.h"
#include "server/WorkerReplies.h"

namespace dvk::gateway {

namespace {

// The request key of a query, read as httplib reads its parameters.
std::string requestKeyOf(std::string_view query) {
    httplib::Params params;
    httplib::detail::parse_query_text(std::string(query), params);
    auto it = params.find("rid");
    return it == params.end() ? "" : it->second;
}

void answer(GatewayCore& core, Bytes body, const std::string& key,
            const std::shared_ptr<LaterReply>& later) {
    core.handleAsync(std::move(body), key, [later](HttpReply reply) {
        later->send(reply.status, reply.contentType,
                    std::string(reply.body.begin(), reply.body.end()));
    });
}

}  // namespace

void addGatewayRoute(httplib::Server& server, GatewayCore& core) {
    // On the gateway's own server the calls skip httplib's parsing and routing.
    if (auto* own = dynamic_cast<HttpServer*>(&server))
        own->setDirectPost(GatewayCore::PATH, [&core](std::string_view query, std::string_view body,
                                                      std::shared_ptr<LaterReply> later) {
            std::string key = requestKeyOf(query);
            if (key.size() > kMaxRequestKeyBytes)
                return later->send(400, "text/plain", "request key too long");
            answer(core, Bytes(body.begin(), body.end()), key, later);
        });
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
        if (auto later = replyLater()) return answer(core, std::move(body), key, later);
        HttpReply reply = core.handle(body, key);
        res.status = reply.status;
        res.set_content(std::string(reply.body.begin(), reply.body.end()),
                        reply.contentType.c_str());
    });
}

}  // namespace dvk::gateway
