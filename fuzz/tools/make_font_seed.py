#!/usr/bin/env python3
"""Writes the smallest TrueType font the font fuzz target starts from: one square glyph for the letters
a to z, an empty one for the space, and the tables FreeType and HarfBuzz need to open and shape it.

    python3 fuzz/tools/make_font_seed.py fuzz/seeds/FontFileFuzz/square-letters.ttf
"""
import struct
import sys


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def square_glyph():
    points = [(100, 0), (100, 700), (500, 700), (500, 0)]
    data = struct.pack(">hhhhh", 1, 100, 0, 500, 700) + struct.pack(">H", 3) + struct.pack(">H", 0)
    data += bytes([0x01] * 4)  # on the curve, two-byte coordinates
    previous = (0, 0)
    xs = b""
    ys = b""
    for x, y in points:
        xs += struct.pack(">h", x - previous[0])
        ys += struct.pack(">h", y - previous[1])
        previous = (x, y)
    return data + xs + ys


def cmap_table():
    # Format 4: a to z -> glyph 1, space -> glyph 2, and the closing segment.
    segments = [(0x20, 0x20, 2 - 0x20), (0x61, 0x7A, 1 - 0x61), (0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    ends = b"".join(struct.pack(">H", end) for _, end, _ in segments)
    starts = b"".join(struct.pack(">H", start) for start, _, _ in segments)
    deltas = b"".join(struct.pack(">h", ((delta + 0x8000) % 0x10000) - 0x8000) for _, _, delta in segments)
    offsets = b"\0\0" * count
    search = 2 ** (count.bit_length() - 1) * 2
    body = struct.pack(">HHH", count * 2, search, count.bit_length() - 1) + struct.pack(">H", count * 2 - search)
    body += ends + b"\0\0" + starts + deltas + offsets
    subtable = struct.pack(">HHH", 4, 14 + len(body), 0) + body
    return struct.pack(">HH", 0, 1) + struct.pack(">HHI", 3, 1, 12) + subtable


def font():
    glyphs = [b"", square_glyph(), b""]
    glyf = b""
    loca = b""
    for glyph in glyphs:
        loca += struct.pack(">H", len(glyf) // 2)
        glyf += glyph + b"\0" * (len(glyph) % 2)
    loca += struct.pack(">H", len(glyf) // 2)
    count = len(glyphs)
    tables = {
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, 1000, 0, 0,
                             0, 0, 500, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">Ihhh H hhh hhh hhhh hH", 0x00010000, 800, -200, 0, 600, 0, 100, 500, 1, 0, 0,
                             0, 0, 0, 0, 0, count),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, count, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b"hmtx": struct.pack(">Hh", 500, 0) + struct.pack(">Hh", 600, 100) + struct.pack(">Hh", 300, 0),
        b"cmap": cmap_table(),
        b"loca": loca,
        b"glyf": glyf,
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    tags = sorted(tables)
    search = 2 ** (len(tags).bit_length() - 1)
    header = struct.pack(">IHHHH", 0x00010000, len(tags), search * 16, search.bit_length() - 1,
                         len(tags) * 16 - search * 16)
    offset = 12 + 16 * len(tags)
    records = b""
    data = b""
    for tag in tags:
        table = tables[tag]
        records += struct.pack(">4sIII", tag, checksum(table), offset + len(data), len(table))
        data += table + b"\0" * (-len(table) % 4)
    return header + records + data


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(font())
