"""What a scripted session reads back from a run of the game: its trace, the trees it
dumped and the screenshots it took."""
import json
import os
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_trace(path):
    """The trace of a run, one dict a line."""
    return [json.loads(line) for line in open(path)]


def tree_reader(work, suffix=""):
    """A function that loads a tree dump of `work` by its name (plus `suffix`)."""
    return lambda name: json.load(open(os.path.join(work, name + suffix)))


def find(node, name, visible=False):
    """The first node of that name, depth first; with `visible`, the first one shown
    (whatever its parents)."""
    if node.get("name") == name and (node["visible"] or not visible):
        return node
    for child in node.get("children", []):
        hit = find(child, name, visible)
        if hit:
            return hit
    return None


def find_shown(node, name):
    return find(node, name, visible=True)


def png_size(path):
    """The width and height of a screenshot; fails on a file that is not a PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == PNG_SIGNATURE, f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


def png(path):
    """The pixels of a screenshot (8-bit RGB or RGBA): a function of (x, y) giving (r, g, b)."""
    data = open(path, "rb").read()
    assert data[:8] == PNG_SIGNATURE
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    assert depth == 8 and colour in (2, 6), (depth, colour)
    bpp = 4 if colour == 6 else 3
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])


def colour_distance(a, b):
    """How far apart two (r, g, b) colours are: the sum of their channels' differences."""
    return sum(abs(p - q) for p, q in zip(a, b))
