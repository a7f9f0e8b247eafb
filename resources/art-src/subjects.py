"""Subject icons (Img/Quiz/img<Name>.png), 128x128 (64 layout px).

One style for all: a round badge in the subject's colour, a white glyph with pale
and deep tones of the same colour, and soft shadows under badge and glyph."""

import sys

from common import SANS, darker, drop_shadow, lighter, render

S = 128
CX, CY, R = 64, 62, 57


def badge(name, colour, glyph):
    pale, deep = lighter(colour, 0.55), darker(colour, 0.38)
    defs = (
        drop_shadow("sh", dy=2.5, blur=2.5, opacity=0.28)
        + drop_shadow("gs", dy=2.5, blur=1.6, opacity=0.35, colour=darker(colour, 0.6))
        + f'<linearGradient id="bg" x1="0" y1="0" x2="0.35" y2="1">'
        f'<stop offset="0" stop-color="{lighter(colour, 0.16)}"/>'
        f'<stop offset="1" stop-color="{darker(colour, 0.14)}"/></linearGradient>'
    )
    body = (
        f'<circle cx="{CX}" cy="{CY}" r="{R}" fill="url(#bg)" filter="url(#sh)"/>'
        f'<circle cx="{CX}" cy="{CY}" r="{R - 1}" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="1.5"/>'
        f'<g filter="url(#gs)">{glyph(colour, pale, deep)}</g>'
    )
    render(f"Img/Quiz/img{name}.png", S, S, body, defs)


W = "#ffffff"


def stroke(colour, width):
    return f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'


def geometria(c, pale, deep):
    square = "M32,92 L32,34 L90,92 Z M42,60 L42,82 L64,82 Z"
    return (f'<circle cx="80" cy="44" r="16" {stroke(pale, 6)}/>'
            f'<path d="{square}" fill="{W}" fill-rule="evenodd" stroke="{W}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="80" cy="44" r="3.5" fill="{W}"/>')


def cultura(c, pale, deep):
    cols = "".join(f'<rect x="{x}" y="53" width="7" height="28" rx="1.5" fill="{W}"/>' for x in (40, 53, 67, 80))
    return ('<path d="M32,45 L64,27 L96,45 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="64" cy="39" r="3.5" fill="{c}"/>'
            f'<rect x="34" y="46" width="60" height="5" rx="1.5" fill="{pale}"/>' + cols
            + f'<rect x="34" y="83" width="60" height="6" rx="2" fill="{pale}"/>'
            f'<rect x="28" y="91" width="72" height="7" rx="2.5" fill="{W}"/>')


def tecnologia(c, pale, deep):
    pins = ""
    for t in (52, 64, 76):
        pins += (f'<path d="M{t},30 V38 M{t},86 V94 M30,{t} H38 M86,{t} H94" {stroke(pale, 5)}/>')
    return (pins + f'<rect x="38" y="38" width="48" height="48" rx="8" fill="{W}"/>'
            f'<rect x="49" y="49" width="26" height="26" rx="4" fill="{deep}"/>'
            f'<path d="M56,62 H62 L66,57 H70" {stroke(pale, 3)}/><circle cx="57" cy="67" r="2.2" fill="{pale}"/>')


def letteratura(c, pale, deep):
    left = "M64,42 C54,35 42,34 30,37 V86 C42,83 54,84 64,91 Z"
    right = "M64,42 C74,35 86,34 98,37 V86 C86,83 74,84 64,91 Z"
    lines = ""
    for i, y in enumerate((48, 57, 66, 75)):
        lines += f'<path d="M38,{y - 1} C44,{y - 2.5} 50,{y - 2} 57,{y + 1}" {stroke(pale, 3)}/>'
        lines += f'<path d="M71,{y + 1} C78,{y - 2} 84,{y - 2.5} 90,{y - 1}" {stroke(pale, 3)}/>'
    return (f'<path d="{left}" fill="{W}"/><path d="{right}" fill="{W}"/>' + lines
            + f'<path d="M64,43 V90" {stroke(c, 2.5)}/>'
            f'<path d="M80,84 V100 L85,95 L90,100 V84.5" fill="{deep}"/>')


def matematica(c, pale, deep):
    return (f'<rect x="30" y="30" width="68" height="68" rx="14" fill="{W}" fill-opacity="0.16"/>'
            f'<path d="M64,34 V94 M34,64 H94" {stroke(pale, 3)}/>'
            f'<path d="M47,38 V56 M38,47 H56" {stroke(W, 6.5)}/>'
            f'<path d="M72,47 H90" {stroke(W, 6.5)}/>'
            f'<path d="M40,74 L54,88 M54,74 L40,88" {stroke(W, 6.5)}/>'
            f'<path d="M72,76 H90 M72,86 H90" {stroke(W, 6.5)}/>')


def storia(c, pale, deep):
    sheet = "M40,36 H88 V92 H40 Z"
    return (f'<path d="{sheet}" fill="{W}"/>'
            + "".join(f'<path d="M48,{y} H{80 - (i % 2) * 8}" {stroke(pale, 3.5)}/>'
                      for i, y in enumerate((48, 57, 66, 75)))
            + f'<rect x="33" y="28" width="62" height="12" rx="6" fill="{pale}"/>'
            f'<circle cx="39" cy="34" r="6" fill="{deep}"/><circle cx="89" cy="34" r="6" fill="{deep}"/>'
            f'<rect x="33" y="88" width="62" height="12" rx="6" fill="{pale}"/>'
            f'<circle cx="39" cy="94" r="6" fill="{deep}"/><circle cx="89" cy="94" r="6" fill="{deep}"/>'
            f'<circle cx="76" cy="82" r="5" fill="{c}"/>')


def scienze(c, pale, deep):
    flask = "M55,30 V52 L36,86 C34,91 37,96 43,96 H85 C91,96 94,91 92,86 L73,52 V30"
    liquid = "M45,72 H83 L92,87 C93,91 90,94 85,94 H43 C38,94 35,91 36,87 Z"
    return (f'<path d="{liquid}" fill="{pale}"/>'
            f'<path d="{flask}" {stroke(W, 6)}/><path d="M50,30 H78" {stroke(W, 6)}/>'
            f'<circle cx="57" cy="84" r="4" fill="{W}"/><circle cx="70" cy="79" r="3" fill="{W}"/>'
            f'<circle cx="64" cy="62" r="2.6" fill="{W}"/><circle cx="60" cy="45" r="2.2" fill="{pale}"/>')


def geografia(c, pale, deep):
    return (f'<circle cx="64" cy="62" r="31" fill="{W}" fill-opacity="0.2"/>'
            f'<circle cx="64" cy="62" r="31" {stroke(W, 5)}/>'
            f'<ellipse cx="64" cy="62" rx="13" ry="31" {stroke(W, 4)}/>'
            f'<path d="M33,62 H95" {stroke(W, 4)}/>'
            f'<path d="M38,46 C54,50 74,50 90,46 M38,78 C54,74 74,74 90,78" {stroke(pale, 3.5)}/>'
            # A map pin says "places" as well as "world".
            f'<path d="M86,30 C79,30 74,35 74,41 C74,49 86,58 86,58 C86,58 98,49 98,41 C98,35 93,30 86,30 Z" '
            f'fill="{deep}" stroke="{W}" stroke-width="3"/><circle cx="86" cy="41" r="4" fill="{W}"/>')


def lingue(c, pale, deep):
    back = "M58,28 H92 A8,8 0 0 1 100,36 V58 A8,8 0 0 1 92,66 H88 V76 L78,66 H58 A8,8 0 0 1 50,58 V36 A8,8 0 0 1 58,28 Z"
    front = "M36,48 H70 A8,8 0 0 1 78,56 V78 A8,8 0 0 1 70,86 H50 L40,96 V86 H36 A8,8 0 0 1 28,78 V56 A8,8 0 0 1 36,48 Z"
    return (f'<path d="{back}" fill="{pale}"/>'
            f'<text x="87" y="53" font-family="{SANS}" font-weight="bold" font-size="21" fill="{deep}" '
            'text-anchor="middle">Ω</text>'
            f'<path d="{front}" fill="{W}" stroke="{c}" stroke-width="3"/>'
            f'<text x="53" y="76.5" font-family="{SANS}" font-weight="bold" font-size="25" fill="{c}" '
            'text-anchor="middle">A</text>')


def arte(c, pale, deep):
    palette = ("M64,30 C44,30 30,44 30,62 C30,80 44,94 62,94 C68,94 70,90 68,85 C66,80 69,76 74,76 "
               "H82 C92,76 98,70 98,60 C98,43 83,30 64,30 Z")
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{f}"/>' for x, y, r, f in (
        (48, 50, 6, deep), (64, 42, 6, c), (81, 50, 6, lighter(c, 0.3)), (44, 68, 6, darker(c, 0.15))))
    return (f'<path d="{palette}" fill="{W}"/>' + dots
            + f'<path d="M102,30 L80,62" {stroke(deep, 7)}/>'
            f'<path d="M81,60 L76,67 C73,71 72,76 70,80 C75,78 79,75 82,72 L86,65 Z" fill="{pale}" '
            f'stroke="{W}" stroke-width="2" stroke-linejoin="round"/>')


def attualita(c, pale, deep):
    return (f'<rect x="40" y="32" width="56" height="64" rx="6" fill="{W}"/>'
            f'<path d="M40,48 H32 V88 A8,8 0 0 0 40,96" fill="{pale}"/>'
            f'<rect x="47" y="40" width="42" height="8" rx="2" fill="{deep}"/>'
            f'<rect x="47" y="54" width="18" height="16" rx="2" fill="{pale}"/>'
            + "".join(f'<path d="M71,{y} H89" {stroke(pale, 3.5)}/>' for y in (56, 62, 68))
            + "".join(f'<path d="M48,{y} H89" {stroke(pale, 3.5)}/>' for y in (77, 83, 89)))


def medicina(c, pale, deep):
    heart = ("M64,94 C64,94 30,74 30,50 C30,38 39,30 49,30 C56,30 61,34 64,39 "
             "C67,34 72,30 79,30 C89,30 98,38 98,50 C98,74 64,94 64,94 Z")
    return (f'<path d="{heart}" fill="{W}"/>'
            f'<path d="M34,60 H50 L56,48 L64,74 L71,54 L75,60 H94" {stroke(c, 5)}/>')


def lessico(c, pale, deep):
    return (f'<rect x="36" y="28" width="54" height="70" rx="7" fill="{W}"/>'
            f'<rect x="36" y="28" width="12" height="70" rx="6" fill="{pale}"/>'
            f'<path d="M48,28 V98" {stroke(c, 2)}/>'
            f'<text x="70" y="62" font-family="{SANS}" font-weight="bold" font-size="22" fill="{c}" '
            'text-anchor="middle">A</text>'
            f'<path d="M62,68 H78" {stroke(deep, 3)}/>'
            f'<text x="70" y="87" font-family="{SANS}" font-weight="bold" font-size="22" fill="{c}" '
            'text-anchor="middle">Z</text>'
            f'<path d="M80,98 V106 L85,101 L90,106 V96" fill="{deep}"/>')


def morfologia(c, pale, deep):
    # Two interlocking puzzle pieces: words built from parts.
    left = ("M30,48 H44 C42,44 42,37 49,37 C56,37 56,44 54,48 H64 V60 C68,58 74,58 74,65 C74,72 68,72 64,70 "
            "V86 H30 Z")
    right = "M68,48 H98 V86 H68 V74 C72,76 78,74 78,65 C78,56 72,54 68,56 Z"
    return (f'<g transform="translate(0,-3)"><path d="{left}" fill="{W}" stroke="{W}" stroke-width="2" '
            'stroke-linejoin="round"/>'
            f'<path d="{right}" fill="{deep}" stroke="{deep}" stroke-width="2" stroke-linejoin="round"/></g>')


def diagramma(c, pale, deep):
    circles = ((52, 52), (76, 52), (64, 74))
    fills = "".join(f'<circle cx="{x}" cy="{y}" r="21" fill="{W}" fill-opacity="0.28"/>' for x, y in circles)
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="21" {stroke(W, 4.5)}/>' for x, y in circles)
    return fills + rings + f'<circle cx="64" cy="60" r="5" fill="{deep}"/>'


def professionali(c, pale, deep):
    return (f'<path d="M52,44 V38 A6,6 0 0 1 58,32 H70 A6,6 0 0 1 76,38 V44" {stroke(W, 6)}/>'
            f'<rect x="28" y="44" width="72" height="50" rx="9" fill="{W}"/>'
            f'<path d="M28,64 H100" {stroke(pale, 4)}/>'
            f'<rect x="56" y="58" width="16" height="13" rx="3" fill="{deep}"/>')


SUBJECTS = [
    ("Geometria", "#00897b", geometria),
    ("Cultura", "#5e35b1", cultura),
    ("Tecnologia", "#3949ab", tecnologia),
    ("letteratura", "#795548", letteratura),
    ("Matematica", "#1e88e5", matematica),
    ("Storia", "#ef8f00", storia),
    ("Scienze", "#43a047", scienze),
    ("Geografia", "#00acc1", geografia),
    ("lingue", "#d81b60", lingue),
    ("Arte", "#8e24aa", arte),
    ("Attualita", "#f4511e", attualita),
    ("Medicina", "#e53935", medicina),
    ("Lessico", "#546e7a", lessico),
    ("Morfologia", "#f2a900", morfologia),
    ("Diagramma", "#7cb342", diagramma),
    ("Professionali", "#0d47a1", professionali),
]


def main(names):
    for name, colour, glyph in SUBJECTS:
        if not names or name in names:
            badge(name, colour, glyph)


if __name__ == "__main__":
    main(sys.argv[1:])
