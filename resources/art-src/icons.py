"""Main-screen and toolbar icons (Img/Icone), 96x96 (48 layout px).

White glyphs on transparent so the screens can tint them; drawn on a 24-unit grid
with one stroke weight and round ends so the set reads as one family. check.png is
the one coloured icon."""

import math
import sys

from common import drop_shadow, render

SIZE = 96
STROKE = 2.1
LINE = (f'fill="none" stroke="#ffffff" stroke-width="{STROKE}" '
        'stroke-linecap="round" stroke-linejoin="round"')
FILL = 'fill="#ffffff"'


def icon(name, body, defs=""):
    scaled = f'<g transform="scale({SIZE / 24})">{body}</g>'
    render(f"Img/Icone/{name}.png", SIZE, SIZE, scaled, defs)


def knockout(mid, cut):
    """A mask that erases a margin around `cut` so overlapping shapes stay legible."""
    return (f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">'
            f'<rect width="24" height="24" fill="#ffffff"/>{cut}</mask>')


def quiz():
    pencil = "M21.2,10.3 L13.6,17.9 L12.4,21 L15.5,19.8 L23.1,12.2 Z"
    defs = knockout("cut", f'<path d="{pencil}" fill="#000" stroke="#000" stroke-width="5" stroke-linejoin="round"/>')
    page = (
        f'<g mask="url(#cut)"><rect x="2.8" y="2.6" width="14" height="18.8" rx="2.6" {LINE}/>'
        f'<path d="M5.9,8.2 L7.3,9.6 L9.9,7 M12,8.4 H13.8 M5.9,13.4 L7.3,14.8 L9.9,12.2 M12,13.6 H13.8 '
        f'M6.2,18 H9.6" {LINE}/></g>'
    )
    # A thin gap marks off the pencil's sharpened tip.
    defs += knockout("tip", '<path d="M12.9,16.9 L16.5,20.5" stroke="#000" stroke-width="0.9"/>')
    tool = (f'<path d="{pencil}" {FILL} stroke="#ffffff" stroke-width="1.2" stroke-linejoin="round" '
            'mask="url(#tip)"/>')
    icon("quiz", page + tool, defs)


def batterie():
    cx, rx, ry, top, bottom = 10.2, 7.4, 2.8, 5.2, 17.6
    arrow = "M18.6,11.6 V20.2 M15.3,17.1 L18.6,20.4 L21.9,17.1"
    defs = knockout("cut", f'<path d="{arrow}" fill="none" stroke="#000" stroke-width="6" '
                           'stroke-linecap="round" stroke-linejoin="round"/>')
    mid = (top + bottom) / 2
    db = (
        f'<g mask="url(#cut)">'
        f'<ellipse cx="{cx}" cy="{top}" rx="{rx}" ry="{ry}" {LINE}/>'
        f'<path d="M{cx - rx},{top} V{bottom} A{rx},{ry} 0 0 0 {cx + rx},{bottom} V{top}" {LINE}/>'
        f'<path d="M{cx - rx},{mid} A{rx},{ry} 0 0 0 {cx + rx},{mid}" {LINE}/></g>'
    )
    icon("batterie", db + f'<path d="{arrow}" {LINE}/>', defs)


def statistiche():
    bars = ""
    for x, h in ((3.6, 8), (10, 15), (16.4, 11)):
        bars += f'<rect x="{x}" y="{20 - h}" width="4.2" height="{h}" rx="1.3" {FILL}/>'
    icon("statistiche", bars + f'<path d="M2.6,21.6 H21.4" {LINE}/>')


def gear_path(cx, cy, teeth, outer, inner, hole):
    points = []
    step = 360 / teeth
    for i in range(teeth):
        base = i * step
        # Each tooth: flanks leaning in, flat top, so it reads crisp at 48 px.
        for ang, r in ((base - step * 0.5, inner), (base - step * 0.2, inner), (base - step * 0.13, outer),
                       (base + step * 0.13, outer), (base + step * 0.2, inner)):
            a = math.radians(ang)
            points.append(f"{cx + r * math.cos(a):.3f},{cy + r * math.sin(a):.3f}")
    ring = "M" + " L".join(points) + " Z"
    hole_path = (f"M{cx + hole},{cy} A{hole},{hole} 0 1 0 {cx - hole},{cy} "
                 f"A{hole},{hole} 0 1 0 {cx + hole},{cy} Z")
    return ring + " " + hole_path


def impostazioni():
    d = gear_path(12, 12, 8, 10.4, 7.9, 3.3)
    icon("impostazioni", f'<path d="{d}" fill="#ffffff" fill-rule="evenodd" stroke="#ffffff" '
                         'stroke-width="0.8" stroke-linejoin="round"/>')


def messaggio():
    icon("messaggio", f'<rect x="2.8" y="5" width="18.4" height="14" rx="2.6" {LINE}/>'
                      f'<path d="M3.6,6.6 L12,12.8 L20.4,6.6" {LINE}/>')


def aiuto():
    icon("aiuto", f'<circle cx="12" cy="12" r="9.6" {LINE}/>'
                  f'<path d="M9.2,9.4 A2.9,2.9 0 1 1 13.4,12 C12.5,12.5 12,13.1 12,14.1" {LINE}/>'
                  '<circle cx="12" cy="17.3" r="1.35" fill="#ffffff"/>')


def indietro():
    icon("indietro", f'<path d="M19.5,12 H4.8 M11,5.6 L4.6,12 L11,18.4" {LINE}/>')


def esci():
    icon("esci", f'<path d="M7.1,6.9 A7.9,7.9 0 1 0 16.9,6.9" {LINE}/><path d="M12,2.8 V11.6" {LINE}/>')


def download():
    icon("download", f'<path d="M12,3.4 V14.6 M7.3,10 L12,14.7 L16.7,10" {LINE}/>'
                     f'<path d="M3.8,15.8 V18.2 A2.2,2.2 0 0 0 6,20.4 H18 A2.2,2.2 0 0 0 20.2,18.2 V15.8" {LINE}/>')


def cestino():
    icon("cestino", f'<path d="M3.6,6.4 H20.4 M9.2,6.2 V4.6 A1.4,1.4 0 0 1 10.6,3.2 H13.4 A1.4,1.4 0 0 1 14.8,4.6 V6.2" {LINE}/>'
                    f'<path d="M5.8,6.6 L6.8,19 A2,2 0 0 0 8.8,20.8 H15.2 A2,2 0 0 0 17.2,19 L18.2,6.6" {LINE}/>'
                    f'<path d="M10.1,10.4 V16.8 M13.9,10.4 V16.8" {LINE}/>')


def cerca():
    icon("cerca", f'<circle cx="10.4" cy="10.4" r="6.6" {LINE}/><path d="M15.3,15.3 L20.6,20.6" {LINE}/>')


def star_path(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.3f},{cy + r * math.sin(a):.3f}")
    return "M" + " L".join(pts) + " Z"


def preferito():
    d = star_path(12, 12.8, 10, 4.3)
    icon("preferito", f'<path d="{d}" fill="#ffffff" stroke="#ffffff" stroke-width="1.6" stroke-linejoin="round"/>')


def clessidra():
    glass = ("M7,3.4 V6.2 C7,8.6 9.2,10.4 11,12 C9.2,13.6 7,15.4 7,17.8 V20.6 "
             "M17,3.4 V6.2 C17,8.6 14.8,10.4 13,12 C14.8,13.6 17,15.4 17,17.8 V20.6")
    sand = ("M8.7,19.6 C8.7,17.6 10.6,16.4 12,15.3 C13.4,16.4 15.3,17.6 15.3,19.6 Z "
            "M9.3,7.6 H14.7 C14.2,8.7 13,9.7 12,10.5 C11,9.7 9.8,8.7 9.3,7.6 Z")
    icon("clessidra", f'<path d="M5,3 H19 M5,21 H19" {LINE}/><path d="{glass}" {LINE}/>'
                      f'<path d="{sand}" {FILL}/>')


def check():
    defs = (drop_shadow("sh", dy=0.5, blur=0.8, opacity=0.3)
            + '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#34d27b"/><stop offset="1" stop-color="#139a4c"/></linearGradient>')
    body = ('<circle cx="12" cy="11.7" r="10.4" fill="url(#g)" filter="url(#sh)"/>'
            '<circle cx="12" cy="11.7" r="10.1" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="0.5"/>'
            '<path d="M7,12.1 L10.5,15.5 L17.2,8.6" fill="none" stroke="#ffffff" stroke-width="2.5" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    icon("check", body, defs)


def orvana_mark(cx, cy, r, weight, colour="#ffffff", mid="orvcut"):
    """The maker's mark: an open ring with a moon riding on it. Shared with the splash."""
    dot = (cx + r * math.cos(math.radians(-40)), cy + r * math.sin(math.radians(-40)))
    dot_r = weight * 1.25
    defs = (f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="{cx - 2 * r}" y="{cy - 2 * r}" '
            f'width="{4 * r}" height="{4 * r}"><rect x="{cx - 2 * r}" y="{cy - 2 * r}" width="{4 * r}" '
            f'height="{4 * r}" fill="#fff"/><circle cx="{dot[0]:.3f}" cy="{dot[1]:.3f}" '
            f'r="{dot_r + weight * 0.7:.3f}" fill="#000"/></mask>')
    body = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{colour}" stroke-width="{weight}" '
            f'mask="url(#{mid})"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.42:.3f}" fill="{colour}"/>'
            f'<circle cx="{dot[0]:.3f}" cy="{dot[1]:.3f}" r="{dot_r:.3f}" fill="{colour}"/>')
    return defs, body


def orvana():
    defs, body = orvana_mark(12, 12.4, 8.2, 2.4)
    icon("orvana", body, defs)


ALL = {f.__name__: f for f in (quiz, batterie, statistiche, impostazioni, messaggio, aiuto, indietro,
                              esci, download, cestino, cerca, preferito, clessidra, check,
                              orvana)}


def main(names):
    for name in names or ALL:
        ALL[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
