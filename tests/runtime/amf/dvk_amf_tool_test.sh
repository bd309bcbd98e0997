#!/bin/sh
# dvk-amf encodes a request packet from JSON, signs it, and decodes it back.
set -eu
tool="$1"
settings="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/in.json" <<'JSON'
{"version": 3, "headers": [], "messages": [{"targetURI": "HeroBaseService.dispatch", "responseURI": "/0",
 "body": {"request": {"uid": "42", "sns_id": "mobile", "gameuid": "", "authcode": 0, "time": "1767225600",
  "metadata": {"UpdateQuest": []}, "authkey": "",
  "data": [{"commandName": "building/Move", "params": [{"dataid": 12, "iso_x": 3, "iso_y": 4,
   "itemid": "10101", "itemtype": "garbage"}]}]}}}]}
JSON
"$tool" encode --packet --sign "$settings" "$dir/in.json" >"$dir/packet.amf"
"$tool" decode "$dir/packet.amf" >"$dir/out.json"
# the key of the test settings signs exactly this text
key=$(sed -n 's/^[[:space:]]*signing_key[[:space:]]*=[[:space:]]*//p' "$settings" | tr -d '\r')
[ -n "$key" ]
expected=$(printf '%s' "${key}42mobile01767225600building/Move123410101garbage" | md5sum | cut -d' ' -f1)
grep -q "\"authkey\": \"$expected\"" "$dir/out.json"
grep -q '"targetURI": "HeroBaseService.dispatch"' "$dir/out.json"
# a single value both ways, and a refused input
printf '[1, 2.5, "x", {"$bytes": "00ff"}]' | "$tool" encode --value | "$tool" decode --value | tr -d ' \n' |
  grep -q '\[1,2.5,"x",{"\$bytes":"00ff"}\]'
if printf '\001\001' | "$tool" decode --value 2>/dev/null; then exit 1; fi
# an object whose member is named like a tag comes back unchanged
printf '\012\013\001\015$class\006\003A\001' >"$dir/tagged.amf"
"$tool" decode --value "$dir/tagged.amf" | "$tool" encode --value >"$dir/tagged-back.amf"
cmp "$dir/tagged.amf" "$dir/tagged-back.amf"

echo ok
