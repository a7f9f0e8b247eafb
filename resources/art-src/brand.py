"""Brand pictures: the maker's wordmark and the product logo (Img/Splash), the
edition seal, the launcher icon (Img/app-icon.png) and the placeholder shown when
a question's picture cannot be downloaded (Personalizzazione/picture.png)."""

import sys

from common import SANS, Font, drop_shadow, render, text_on_circle
from icons import orvana_mark
from lettering import centred_word, word

GOLD = "#ffc43d"


def boravia_mark(prefix, ring_a="#5aa8ff", ring_b="#2dd4bf", check="#ffffff", cap="#ffffff",
                 band="#d5dfec", tassel=GOLD):
    """The product mark on a 200x200 box: a ring holding a tick, wearing a mortarboard."""
    cap_top = "M100,26 L178,56 L100,86 L22,56 Z"
    cap_band = "M56,68 V94 C70,104 130,104 144,94 V68 L100,86 Z"
    defs = (
        f'<linearGradient id="{prefix}ring" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{ring_a}"/><stop offset="1" stop-color="{ring_b}"/></linearGradient>'
        f'<mask id="{prefix}cut" maskUnits="userSpaceOnUse" x="0" y="0" width="200" height="200">'
        '<rect width="200" height="200" fill="#fff"/>'
        f'<path d="{cap_top} {cap_band}" fill="#000" stroke="#000" stroke-width="14" stroke-linejoin="round"/>'
        "</mask>"
    )
    body = (
        f'<circle cx="100" cy="122" r="60" fill="none" stroke="url(#{prefix}ring)" stroke-width="17" '
        f'mask="url(#{prefix}cut)"/>'
        f'<path d="M71,124 L92,145 L132,103" fill="none" stroke="{check}" stroke-width="17" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{cap_band}" fill="{band}" stroke="{band}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="{cap_top}" fill="{cap}" stroke="{cap}" stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="M100,56 L160,66 V104" fill="none" stroke="{tassel}" stroke-width="4.5" stroke-linecap="round" '
        'stroke-linejoin="round"/>'
        f'<path d="M160,100 L152,122 H168 Z" fill="{tassel}" stroke="{tassel}" stroke-width="3" stroke-linejoin="round"/>'
        f'<circle cx="100" cy="56" r="5.5" fill="{tassel}"/>'
    )
    return defs, body


def orvana_wordmark():
    w, h = 600, 200
    xh, cap, weight = 50, 72, 11
    mark_r = 33
    _, text_w = word("Orvana", 0, 0, xh, cap, weight, 0.24)
    gap = 28
    total = 2 * mark_r + weight + gap + text_w
    left = (w - total) / 2
    base = 100 + cap / 2
    d, _ = word("Orvana", left + 2 * mark_r + weight + gap, base, xh, cap, weight, 0.24)
    mdefs, mark = orvana_mark(left + mark_r + weight / 2, 100, mark_r, weight * 0.95)
    body = mark + (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{weight}" '
                   'stroke-linecap="round" stroke-linejoin="round"/>')
    render("Img/Splash/Orvana.png", w, h, body, mdefs)


def logo():
    w, h = 700, 360
    mdefs, mark = boravia_mark("l")
    xh, cap, weight = 54, 78, 12
    d, _ = centred_word("Boravia", w / 2, 272, xh, cap, weight, 0.26)
    defs = mdefs + drop_shadow("sh", dy=3, blur=4, opacity=0.35)
    body = (
        f'<g filter="url(#sh)"><g transform="translate({w / 2 - 92},-8) scale(0.92)">{mark}</g>'
        f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{weight}" stroke-linecap="round" '
        'stroke-linejoin="round"/></g>'
        f'<text x="{w / 2}" y="326" font-family="{SANS}" font-size="28" letter-spacing="2" fill="#cfe2ff" '
        'text-anchor="middle">Quiz Concorsi Pubblici</text>'
    )
    render("Img/Splash/Logo.png", w, h, body, defs)


def scallop(cx, cy, r_out, r_in, bumps):
    import math
    pts = []
    n = bumps * 2
    for i in range(n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 360 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    # Smooth the star into a rosette: a quadratic curve through each outer point.
    d = []
    for i in range(0, n, 2):
        p_in_prev = pts[i - 1]
        p_out = pts[i]
        p_in_next = pts[(i + 1) % n]
        if not d:
            d.append(f"M{p_in_prev[0]:.2f},{p_in_prev[1]:.2f}")
        d.append(f"Q{p_out[0]:.2f},{p_out[1]:.2f} {p_in_next[0]:.2f},{p_in_next[1]:.2f}")
    return " ".join(d) + " Z"


def zelto():
    s, c = 220, 110
    bold = Font("DejaVuSans-Bold.ttf")
    defs = (
        drop_shadow("sh", dy=3, blur=3, opacity=0.35)
        + '<linearGradient id="gold" x1="0" y1="0" x2="0.4" y2="1">'
        '<stop offset="0" stop-color="#ffd978"/><stop offset="0.55" stop-color="#f2b233"/>'
        '<stop offset="1" stop-color="#c98a12"/></linearGradient>'
        '<linearGradient id="navy" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2a4fa8"/><stop offset="1" stop-color="#142a66"/></linearGradient>'
    )
    star = "M0,-6 L1.8,-1.9 L6,-1.6 L2.8,1.2 L3.7,5.6 L0,3.2 L-3.7,5.6 L-2.8,1.2 L-6,-1.6 L-1.8,-1.9 Z"
    body = (
        f'<g filter="url(#sh)"><path d="{scallop(c, c - 1, 104, 96, 28)}" fill="url(#gold)"/></g>'
        f'<circle cx="{c}" cy="{c - 1}" r="86" fill="url(#navy)"/>'
        f'<circle cx="{c}" cy="{c - 1}" r="79" fill="none" stroke="{GOLD}" stroke-width="2" stroke-opacity="0.85"/>'
        + text_on_circle("EDIZIONE", bold, 19, c, c - 1, 58, -90, "#ffffff", spacing=4.5)
        + f'<text x="{c}" y="{c + 16}" font-family="{SANS}" font-weight="bold" font-size="44" fill="{GOLD}" '
        'text-anchor="middle" letter-spacing="1">2026</text>'
        + "".join(f'<path d="{star}" fill="{GOLD}" transform="translate({x},{c + 46}) scale({k})"/>'
                  for x, k in ((c - 20, 0.9), (c, 1.2), (c + 20, 0.9)))
    )
    render("Img/Splash/Zelto.png", s, s, body, defs)


def app_icon():
    s = 512
    mdefs, mark = boravia_mark("a", ring_a="#7cc0ff", ring_b="#5eead4", band="#cdd9ea")
    defs = mdefs + (
        '<linearGradient id="bg" x1="0" y1="0" x2="0.7" y2="1">'
        '<stop offset="0" stop-color="#2f6fe4"/><stop offset="1" stop-color="#15307a"/></linearGradient>'
        '<radialGradient id="glow" cx="30%" cy="20%" r="80%">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.22"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
        + drop_shadow("sh", dy=6, blur=8, opacity=0.35, colour="#071233")
    )
    body = (
        f'<rect x="0" y="0" width="{s}" height="{s}" rx="112" fill="url(#bg)"/>'
        f'<rect x="0" y="0" width="{s}" height="{s}" rx="112" fill="url(#glow)"/>'
        f'<g filter="url(#sh)"><g transform="translate(66,58) scale(1.9)">{mark}</g></g>'
    )
    render("Img/app-icon.png", s, s, body, defs)


def picture_placeholder():
    w, h = 600, 356
    defs = (
        '<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f3f6fa"/><stop offset="1" stop-color="#e4eaf2"/></linearGradient>'
        + drop_shadow("sh", dy=5, blur=7, opacity=0.16, colour="#1b3157")
        + drop_shadow("bs", dy=3, blur=3, opacity=0.25, colour="#7a1c1c")
        + '<linearGradient id="cloud" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#eef3f9"/></linearGradient>'
        '<linearGradient id="red" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ff7b72"/><stop offset="1" stop-color="#e5484d"/></linearGradient>'
    )
    frame = "#c9d4e3"
    cloud = ("M214,250 C186,250 168,230 168,206 C168,182 187,163 211,163 C218,131 246,110 279,110 "
             "C313,110 341,132 350,163 C353,162 357,162 361,162 C391,162 414,184 414,213 "
             "C414,236 396,250 372,250 Z")
    body = (
        f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
        # A faint landscape picture behind: the thing that did not arrive.
        f'<rect x="150" y="56" width="300" height="230" rx="22" fill="none" stroke="{frame}" stroke-width="6"/>'
        f'<path d="M162,266 L242,186 L292,232 L340,188 L438,266" fill="none" stroke="{frame}" stroke-width="6" '
        'stroke-linejoin="round" stroke-linecap="round"/>'
        f'<circle cx="392" cy="108" r="18" fill="{frame}"/>'
        f'<g filter="url(#sh)"><path d="{cloud}" fill="url(#cloud)"/></g>'
        # A sleepy little face keeps the mishap friendly.
        '<path d="M258,196 Q268,204 278,196 M306,196 Q316,204 326,196" fill="none" stroke="#aab8cc" '
        'stroke-width="5" stroke-linecap="round"/>'
        '<path d="M282,226 Q292,220 302,226" fill="none" stroke="#aab8cc" stroke-width="5" stroke-linecap="round"/>'
        f'<g filter="url(#bs)"><circle cx="392" cy="244" r="34" fill="url(#red)"/></g>'
        '<circle cx="392" cy="244" r="34" fill="none" stroke="#ffffff" stroke-width="4"/>'
        '<path d="M380,232 L404,256 M404,232 L380,256" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
    )
    render("Personalizzazione/picture.png", w, h, body, defs, opaque=True)


ALL = {"orvana": orvana_wordmark, "logo": logo, "zelto": zelto, "icon": app_icon,
       "picture": picture_placeholder}


def main(names):
    for name in names or ALL:
        ALL[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
