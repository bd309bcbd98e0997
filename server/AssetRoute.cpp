#include "server/AssetRoute.h"

#include <fstream>
#include <iterator>

#include "runtime/Log.h"

namespace dvk::gateway {

void addAssetRoute(httplib::Server& server, std::shared_ptr<const AssetFolder> folder) {
    server.Get(R"(/assets/.*)", [folder](const httplib::Request& req, httplib::Response& res) {
        AssetLookup found = folder->lookup(req.target);
        if (found.status == 200) {
            std::ifstream in(found.file, std::ios::binary);
            std::string body((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            if (in.bad() || body.size() != found.size) {
                found.status = 404;
                found.reason = "could not be read whole";
            } else {
                res.set_content(std::move(body), AssetFolder::contentType(found.file));
                return;
            }
        }
        log::info("dvk-gateway: refused GET " + req.target + " (" + std::to_string(found.status) +
                  "): " + found.reason);
        res.status = found.status;
        res.set_content(found.reason, "text/plain");
    });
}

}  // namespace dvk::gateway
