// Encodes and decodes AMF 3 values with bytearray-node, an AMF library
// written independently of ours, for the interop test.
//   node amf_interop.js encode DIR   reads DIR/cases.json, writes DIR/<i>.theirs
//   node amf_interop.js decode DIR   reads DIR/<i>.ours, writes DIR/<i>.back.json
// Values travel as tagged JSON (see tools/amf/JsonValue.h) plus the
// test-only tags $vectorInt, $vectorUint, $vectorDouble, $mixed and $twice.
'use strict'
const fs = require('fs')
const path = require('path')
const ByteArray = require('bytearray-node')
const { Stream } = require('amf3-ts')

function fromTagged(j) {
  if (j === null || typeof j !== 'object') return j
  if (Array.isArray(j)) return j.map(fromTagged)
  const keys = Object.keys(j)
  if (keys.length === 1) {
    const k = keys[0]
    const v = j[k]
    if (k === '$undefined') return undefined
    if (k === '$number') return Number(v)
    if (k === '$date') return new Date(v)
    if (k === '$bytes') return new Stream(Array.from(Buffer.from(v, 'hex')))
    if (k === '$vectorInt') return new Int32Array(v)
    if (k === '$vectorUint') return new Uint32Array(v)
    if (k === '$vectorDouble') return new Float64Array(v)
    if (k === '$twice') { const o = fromTagged(v); return [o, o] }
    if (k === '$mixed') {
      const a = v.dense.map(fromTagged)
      for (const [name, item] of Object.entries(v.named)) a[name] = fromTagged(item)
      return a
    }
  }
  const o = {}
  for (const k of keys) o[k] = fromTagged(j[k])
  return o
}

function toTagged(v) {
  if (v === undefined) return { $undefined: true }
  if (v === null || typeof v === 'boolean' || typeof v === 'string') return v
  if (typeof v === 'number') return Number.isFinite(v) ? v : { $number: String(v) }
  if (v instanceof Date) return { $date: v.getTime() }
  if (v instanceof Stream) return { $bytes: Buffer.from(v.data).toString('hex') }
  if (ArrayBuffer.isView(v)) return Array.from(v)
  if (Array.isArray(v)) {
    const out = []
    for (let i = 0; i < v.length; i++) out.push(toTagged(v[i]))
    return out
  }
  const o = {}
  for (const k of Object.keys(v)) o[k] = toTagged(v[k])
  return o
}

const [mode, dir] = process.argv.slice(2)
const cases = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'))
cases.forEach((c, i) => {
  if (mode === 'encode') {
    const b = new ByteArray()
    b.writeObject(fromTagged(c.json))
    fs.writeFileSync(path.join(dir, `${i}.theirs`), Buffer.from(b.buffer))
  } else if (mode === 'decode') {
    const file = path.join(dir, `${i}.ours`)
    if (!fs.existsSync(file)) return
    const b = new ByteArray(fs.readFileSync(file))
    fs.writeFileSync(path.join(dir, `${i}.back.json`), JSON.stringify(toTagged(b.readObject())))
  } else {
    throw new Error(`unknown mode ${mode}`)
  }
})
