"""Shared helpers for the picture generators: SVG assembly, rendering through
rsvg-convert, colour arithmetic and a tiny TrueType metrics reader (used to set
text along a circle, which rsvg cannot do with textPath)."""

import math
import os
import struct
import subprocess
import tempfile
import zlib

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RSVG = "/usr/bin/rsvg-convert"
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SANS = "DejaVu Sans"
SANS_CONDENSED = "DejaVu Sans Condensed"


def svg(width, height, body, defs=""):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


def render(relpath, width, height, body, defs="", opaque=False, bleed=0):
    """Renders the SVG body to resources/<relpath>, replacing the file atomically.
    Opaque pictures are re-encoded as RGB: they never need alpha and get smaller.
    A bleed renders that many extra pixels on every side and crops them away, so
    filters that look at neighbours (lighting, displacement) have no edge seams."""
    out = os.path.join(RESOURCES, relpath)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if bleed:
        body = f'<g transform="translate({bleed},{bleed})">{body}</g>'
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as src:
        src.write(svg(width + 2 * bleed, height + 2 * bleed, body, defs))
    tmp = out + ".part"
    try:
        subprocess.run(
            [RSVG, "-w", str(width + 2 * bleed), "-h", str(height + 2 * bleed), "-o", tmp, src.name],
            check=True,
        )
        if opaque or bleed:
            reencode(tmp, bleed, keep_alpha=not opaque)
        os.replace(tmp, out)
    finally:
        os.unlink(src.name)
        if os.path.exists(tmp):
            os.unlink(tmp)
    print(f"  {relpath} ({width}x{height})")


# --- PNG re-encoding (cropping, RGBA -> RGB), standard library only -------------------

def _read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat.append(chunk)
        pos += 12 + length
    return header, zlib.decompress(b"".join(idat))


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return rows


def _chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))


def _filtered(line, prev, bpp):
    """The row with the cheaper of the Sub and Up filters (smaller after deflate)."""
    line = bytes(line)
    sub = bytes(line[:bpp]) + bytes((a - b) & 255 for a, b in zip(line[bpp:], line))
    up = bytes((a - b) & 255 for a, b in zip(line, prev))
    cost = lambda row: sum(v if v < 128 else 256 - v for v in row)
    return (b"\x01" + sub) if cost(sub) <= cost(up) else (b"\x02" + up)


def reencode(path, crop=0, keep_alpha=True):
    """Crops `crop` pixels off every side and optionally drops the alpha channel."""
    (width, height, depth, colour, _, _, _), raw = _read_png(path)
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"{path}: expected 8-bit RGB or RGBA from rsvg-convert")
    src_bpp = 4 if colour == 6 else 3
    keep_alpha = keep_alpha and colour == 6
    rows = _unfilter(raw, width, height, src_bpp)[crop:height - crop]
    width, height = width - 2 * crop, height - 2 * crop
    bpp = 4 if keep_alpha else 3
    out, prev = bytearray(), bytes(width * bpp)
    for line in rows:
        line = line[src_bpp * crop:src_bpp * (crop + width)]
        if src_bpp == 4 and not keep_alpha:
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[0::4], line[1::4], line[2::4]
            line = rgb
        out += _filtered(line, prev, bpp)
        prev = line
    kind = 6 if keep_alpha else 2
    ihdr = struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr)
           + _chunk(b"IDAT", zlib.compress(bytes(out), 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


# --- colours ----------------------------------------------------------------

def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blend colour a towards colour b by t (0..1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighter(c, t):
    return mix(c, "#ffffff", t)


def darker(c, t):
    return mix(c, "#000000", t)


# --- geometry -----------------------------------------------------------------

def polar(cx, cy, r, degrees):
    """Point on a circle; 0 degrees points right, angles grow clockwise on screen."""
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc_path(cx, cy, r, start, end):
    x1, y1 = polar(cx, cy, r, start)
    x2, y2 = polar(cx, cy, r, end)
    large = 1 if abs(end - start) > 180 else 0
    sweep = 1 if end > start else 0
    return f"M{x1:.2f},{y1:.2f} A{r},{r} 0 {large} {sweep} {x2:.2f},{y2:.2f}"


def drop_shadow(fid, dy=2, blur=3, opacity=0.35, colour="#000000"):
    """A soft drop shadow filter that keeps the source on top."""
    return (
        f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="170%" '
        'color-interpolation-filters="sRGB">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feOffset dy="{dy}" result="b"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        '<feComposite in2="b" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
        "</filter>"
    )


# --- font metrics -------------------------------------------------------------

class Font:
    """Advance widths from a TrueType file (cmap format 4 + hmtx)."""

    def __init__(self, filename):
        with open(os.path.join(FONT_DIR, filename), "rb") as f:
            self.data = f.read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode()] = offset
        self.units = struct.unpack(">H", self._at("head", 18, 2))[0]
        self.metrics = struct.unpack(">H", self._at("hhea", 34, 2))[0]
        self.cmap = self._read_cmap()

    def _at(self, table, offset, size):
        start = self.tables[table] + offset
        return self.data[start:start + size]

    def _read_cmap(self):
        base = self.tables["cmap"]
        count = struct.unpack(">H", self.data[base + 2:base + 4])[0]
        for i in range(count):
            pid, eid, off = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if struct.unpack(">H", self.data[sub:sub + 2])[0] == 4 and pid in (0, 3):
                return self._format4(sub)
        return {}

    def _format4(self, sub):
        segs = struct.unpack(">H", self.data[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(f">{segs}H", self.data[sub + 14:sub + 14 + 2 * segs])
        p = sub + 16 + 2 * segs
        starts = struct.unpack(f">{segs}H", self.data[p:p + 2 * segs])
        deltas = struct.unpack(f">{segs}h", self.data[p + 2 * segs:p + 4 * segs])
        roff_pos = p + 4 * segs
        roffs = struct.unpack(f">{segs}H", self.data[roff_pos:roff_pos + 2 * segs])
        table = {}
        for s in range(segs):
            for code in range(starts[s], min(ends[s], 0x2FFF) + 1):
                if roffs[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = roff_pos + 2 * s + roffs[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", self.data[at:at + 2])[0]
                    glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                table[code] = glyph
        return table

    def advance(self, char, size):
        glyph = self.cmap.get(ord(char), 0)
        index = min(glyph, self.metrics - 1)
        width = struct.unpack(">H", self._at("hmtx", 4 * index, 2))[0]
        return width * size / self.units


def text_on_circle(text, font, size, cx, cy, r, centre_deg, fill, weight="bold",
                   family=SANS, spacing=0.0, outward=True):
    """Places each letter on the circle, centred on centre_deg. Letters stand
    upright on the top of the circle (outward) or read left-to-right along the
    bottom (not outward)."""
    widths = [font.advance(c, size) + spacing for c in text]
    total = sum(widths) - spacing
    span = math.degrees(total / r)
    out = []
    pos = -span / 2 if outward else span / 2
    for char, w in zip(text, widths):
        step = math.degrees(w / r)
        mid = pos + (step / 2 if outward else -step / 2)
        # Trailing spacing is not part of the glyph: centre on the glyph itself.
        mid -= (math.degrees(spacing / r) / 2) * (1 if outward else -1)
        ang = centre_deg + mid
        x, y = polar(cx, cy, r, ang)
        rot = ang + 90 if outward else ang - 90
        out.append(
            f'<text x="{x:.2f}" y="{y:.2f}" transform="rotate({rot:.2f} {x:.2f} {y:.2f})" '
            f'font-family="{family}" font-weight="{weight}" font-size="{size}" '
            f'fill="{fill}" text-anchor="middle">{char}</text>'
        )
        pos += step if outward else -step
    return "".join(out)
