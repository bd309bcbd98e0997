#pragma once
// Connects the helped map objects to the owner's side of friend help: the
// confirmation bubble they carry and the help walk they report to.

namespace dvk {

void connectFriendHelpLinks();

}  // namespace dvk
