// dvk-amf: shows what crosses the wire.
//   dvk-amf decode [--packet | --value | --amf0] [FILE]   AMF to JSON (default: packet, else AMF3
//   value) dvk-amf encode [--value | --packet] [--sign SETTINGS] [FILE]   JSON to AMF on standard
//   output
// A packet in JSON: {"version": 3, "headers": [{"name", "mustUnderstand", "data"}],
//                    "messages": [{"targetURI", "responseURI", "body"}]}.
// --sign recomputes the authkey of every message body's "request" envelope
// with the signing key of the given deployment settings file.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "JsonValue.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/RequestEnvelope.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace {

using dvk::Value;
using json = nlohmann::ordered_json;
namespace amf = dvk::amf;

std::vector<std::uint8_t> readAll(const std::string& path) {
    if (path.empty() || path == "-") {
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

json packetToJson(const amf::AMFPacket& p) {
    json headers = json::array();
    for (const auto& h : p.headers)
        headers.push_back({{"name", h.name},
                           {"mustUnderstand", h.mustUnderstand},
                           {"data", dvk::amfjson::toJson(h.data)}});
    json messages = json::array();
    for (const auto& m : p.messages)
        messages.push_back({{"targetURI", m.targetURI},
                            {"responseURI", m.responseURI},
                            {"body", dvk::amfjson::toJson(m.body)}});
    return {{"version", p.version}, {"headers", headers}, {"messages", messages}};
}

amf::AMFPacket packetFromJson(const json& j) {
    amf::AMFPacket p;
    p.version = j.value("version", 3);
    for (const auto& h : j.value("headers", json::array()))
        p.headers.push_back({h.value("name", ""), h.value("mustUnderstand", false),
                             dvk::amfjson::fromJson(h.value("data", json()))});
    for (const auto& m : j.value("messages", json::array()))
        p.messages.push_back({m.value("targetURI", ""), m.value("responseURI", ""),
                              dvk::amfjson::fromJson(m.value("body", json()))});
    return p;
}

int usage() {
    std::cerr << "usage: dvk-amf decode [--packet|--value|--amf0] [FILE]\n"
                 "       dvk-amf encode [--value|--packet] [--sign SETTINGS] [FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string mode = argv[1];
    std::string form, file, signWith;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--packet" || a == "--value" || a == "--amf0") {
            form = a.substr(2);
        } else if (a == "--sign" && i + 1 < argc) {
            signWith = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            return usage();
        } else {
            file = a;
        }
    }
    try {
        std::vector<std::uint8_t> in = readAll(file);
        if (mode == "decode") {
            json out;
            if (form == "value") {
                out = dvk::amfjson::toJson(amf::decodeAmf3(in));
            } else if (form == "amf0") {
                out = dvk::amfjson::toJson(amf::decodeAmf0(in));
            } else if (form == "packet") {
                out = packetToJson(amf::AMFPacket::decode(in));
            } else {
                try {
                    out = packetToJson(amf::AMFPacket::decode(in));
                } catch (const amf::AmfError&) {
                    out = dvk::amfjson::toJson(amf::decodeAmf3(in));
                }
            }
            std::cout << out.dump(2) << "\n";
            return 0;
        }
        if (mode == "encode") {
            json j = json::parse(in.begin(), in.end());
            std::vector<std::uint8_t> bytes;
            if (form == "packet") {
                amf::AMFPacket p = packetFromJson(j);
                if (!signWith.empty()) {
                    std::string key = dvk::DeploymentSettings::load(signWith).get(
                        dvk::DeploymentSettings::SIGNING_KEY);
                    for (auto& m : p.messages) {
                        Value env = m.body["request"];
                        if (env.isObject())
                            env.asObject().set("authkey", dvk::RequestEnvelope::authkey(key, env));
                    }
                }
                bytes = p.encode();
            } else {
                bytes = amf::encodeAmf3(dvk::amfjson::fromJson(j));
            }
            std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<std::streamsize>(bytes.size()));
            return 0;
        }
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "dvk-amf: " << e.what() << "\n";
        return 1;
    }
}
