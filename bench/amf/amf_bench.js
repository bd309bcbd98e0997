// Times bytearray-node decoding and encoding one AMF3 value (a file).
// Prints "decode_us D encode_us E": microseconds per operation.
'use strict'
const fs = require('fs')
const ByteArray = require('bytearray-node')

const bytes = fs.readFileSync(process.argv[2])
function decode() { return new ByteArray(bytes).readObject() }
function encode(v) { const b = new ByteArray(); b.writeObject(v); return b.buffer }

function time(fn) {
  for (let i = 0; i < 50; i++) fn()  // warm-up
  let n = 0
  const start = process.hrtime.bigint()
  let elapsed = 0n
  while (elapsed < 1000000000n || n < 20) {
    fn()
    n++
    elapsed = process.hrtime.bigint() - start
  }
  return Number(elapsed) / 1000 / n
}

const value = decode()
const d = time(decode)
const e = time(() => encode(value))
process.stdout.write(`decode_us ${d.toFixed(1)} encode_us ${e.toFixed(1)}\n`)
