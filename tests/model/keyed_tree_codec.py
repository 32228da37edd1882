#!/usr/bin/env python3
"""Reads and writes keyed tree files (projects "*.csp", settings "default.ini") on its own,
from the byte layout alone, to check the program's reader and writer against.

  keyed_tree_codec.py dump FILE            the tree as JSON: {"value": hex, "children": [[name, node], ...]}
  keyed_tree_codec.py dumps FILE...         one line per file: its JSON tree, or null when refused
  keyed_tree_codec.py keys FILE [KEYPATH]  the child names of a node, one a line, in stored order
  keyed_tree_codec.py encode JSON OUT      writes a file from a JSON tree in the form of dump

A refused file exits with status 1 and the reason on stderr.
"""
import json
import struct
import sys

SCRAMBLE = 0xB7
MAGIC = b"2008 PROJECT\0"
VERSION = 1
MAX_DEPTH = 64


class Refused(Exception):
    pass


def scramble(data):
    return bytes(b ^ SCRAMBLE for b in data)


def utf16_key(name):
    """Names sort by their UTF-16 code units."""
    raw = name.encode("utf-16-le")
    return [int.from_bytes(raw[i:i + 2], "little") for i in range(0, len(raw), 2)]


def parse_node(body, depth):
    """body holds exactly one node; returns {"value": bytes, "children": [(name, node)]}."""
    def take(n, what):
        nonlocal pos
        if n < 0 or pos + n > len(body):
            raise Refused("%s runs past its block" % what)
        piece = body[pos:pos + n]
        pos += n
        return piece

    pos = 0
    (length,) = struct.unpack("<h", take(2, "value length"))
    value = take(length, "value")
    (count,) = struct.unpack("<h", take(2, "child count"))
    if count < 0:
        raise Refused("negative child count")
    if count and depth >= MAX_DEPTH:
        raise Refused("nested too deep")
    entries = []
    for _ in range(count):
        name = take(take(1, "name length")[0], "name").decode("utf-8")
        (size,) = struct.unpack("<i", take(4, "child size"))
        entries.append((name, size))
    children = []
    for name, size in entries:
        if children and not utf16_key(children[-1][0]) < utf16_key(name):
            raise Refused("child names out of order")
        children.append((name, parse_node(take(size, "child"), depth + 1)))
    if pos != len(body):
        raise Refused("bytes left over in a node")
    return {"value": value, "children": children}


def decode(data):
    if len(data) <= 23:
        raise Refused("no body")
    if scramble(data[:13]) != MAGIC:
        raise Refused("not a keyed tree file")
    if struct.unpack("<H", data[21:23])[0] != VERSION:
        raise Refused("unknown version")
    try:
        return parse_node(scramble(data[23:]), 0)
    except (struct.error, UnicodeDecodeError) as error:
        raise Refused(str(error))


def serialize_node(node):
    blocks = [serialize_node(child) for _, child in node["children"]]
    out = struct.pack("<h", len(node["value"])) + node["value"]
    out += struct.pack("<h", len(node["children"]))
    for (name, _), block in zip(node["children"], blocks):
        raw = name.encode("utf-8")
        out += bytes([len(raw)]) + raw + struct.pack("<i", len(block))
    return out + b"".join(blocks)


def encode(tree):
    header = MAGIC + bytes(8)
    return scramble(header) + struct.pack("<H", VERSION) + scramble(serialize_node(tree))


def to_json(node):
    return {"value": node["value"].hex(), "children": [[name, to_json(child)] for name, child in node["children"]]}


def from_json(node):
    children = [(name, from_json(child)) for name, child in node.get("children", [])]
    return {"value": bytes.fromhex(node.get("value", "")), "children": children}


def find(node, key_path):
    for segment in [s for s in key_path.split("\\") if s]:
        node = dict(node["children"]).get(segment)
        if node is None:
            raise Refused("no key " + key_path)
    return node


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "dump":
            json.dump(to_json(decode(open(argv[2], "rb").read())), sys.stdout, ensure_ascii=False)
        elif len(argv) >= 3 and argv[1] == "dumps":
            for path in argv[2:]:
                try:
                    tree = to_json(decode(open(path, "rb").read()))
                except Refused:
                    tree = None
                sys.stdout.write(json.dumps(tree, ensure_ascii=False) + "\n")
        elif len(argv) in (3, 4) and argv[1] == "keys":
            node = find(decode(open(argv[2], "rb").read()), argv[3] if len(argv) == 4 else "")
            sys.stdout.write("".join(name + "\n" for name, _ in node["children"]))
        elif len(argv) == 4 and argv[1] == "encode":
            with open(argv[2], encoding="utf-8") as source:
                data = encode(from_json(json.load(source)))
            open(argv[3], "wb").write(data)
        else:
            sys.stderr.write(__doc__)
            return 2
    except Refused as error:
        sys.stderr.write("refused: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
