#pragma once
// GET /assets/... on the gateway's HTTP server, from an AssetFolder.

#include <httplib.h>

#include <memory>

#include "server/AssetFolder.h"

namespace dvk::gateway {

void addAssetRoute(httplib::Server& server, std::shared_ptr<const AssetFolder> folder);

}  // namespace dvk::gateway
