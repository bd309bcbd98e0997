/*
 * Plain public data: one id string and five lists of strings, with no check that the lists have
 * matching lengths.
 */
#pragma once
// The payload of a feed or message posted through the social container.

#include <string>
#include <vector>

namespace dvk {

struct FeedObject {
    FeedObject() = default;
    // Arguments are taken by value and moved into the members, so temporaries are handed over
    // without copying their strings. uid is the third parameter but the last member, so it is
    // initialized last.
    FeedObject(std::vector<std::string> title, std::vector<std::string> body, std::string uid = "",
               std::vector<std::string> img = {}, std::vector<std::string> titleLink = {},
               std::vector<std::string> imgLink = {})
        : title(std::move(title)),
          body(std::move(body)),
          img(std::move(img)),
          title_link(std::move(titleLink)),
          img_link(std::move(imgLink)),
          uid(std::move(uid)) {}

    std::vector<std::string> title;
    std::vector<std::string> body;
    std::vector<std::string> img;
    std::vector<std::string> title_link;
    std::vector<std::string> img_link;
    std::string uid;
};

}  // namespace dvk
