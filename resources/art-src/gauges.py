"""Dashboard gauges (Img/Cruscotto): two semicircular dials 0-100 and the needle.

The needle turns about the bottom centre of its picture, where the centre of its
hub is; the dials draw the same hub at their pivot, so the half of the hub that
falls outside the needle picture is always there."""

import sys

from common import SANS, arc_path, mix, polar, render

HUB_LIGHT, HUB_DARK = "#ff7a45", "#d9420c"
NEEDLE_W, NEEDLE_H, NEEDLE_TIP = 40, 200, 4  # tip 4 px below the top edge
NEEDLE_HUB, NEEDLE_DOT = 14, 5


def needle_scale(reach):
    return (reach - 2) / (NEEDLE_H - NEEDLE_TIP)


def band_colour(t):
    """0 = red, 0.5 = amber, 1 = green: the score colours."""
    if t < 0.5:
        return mix("#e53935", "#ffb300", t / 0.5)
    return mix("#ffb300", "#2ebd59", (t - 0.5) / 0.5)


def dial(path, width, height, cy, r, band, labels, minor, font):
    cx = width / 2
    rim = r + 8 * width / 300
    corner = 8 * width / 300
    bottom = height - 1
    face = (f"M{cx - rim},{cy} A{rim},{rim} 0 0 1 {cx + rim},{cy} V{bottom - corner} "
            f"A{corner},{corner} 0 0 1 {cx + rim - corner},{bottom} H{cx - rim + corner} "
            f"A{corner},{corner} 0 0 1 {cx - rim},{bottom - corner} Z")
    defs = (
        '<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2b3342" stop-opacity="0.88"/>'
        '<stop offset="1" stop-color="#0d1118" stop-opacity="0.92"/></linearGradient>'
        '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.06"/></linearGradient>'
        f'<radialGradient id="hub" cx="40%" cy="35%" r="70%">'
        f'<stop offset="0" stop-color="{HUB_LIGHT}"/><stop offset="1" stop-color="{HUB_DARK}"/></radialGradient>'
    )
    parts = [f'<path d="{face}" fill="url(#glass)" stroke="url(#rim)" stroke-width="{1.5 * width / 300}"/>']
    # Colour band: many short arcs make a smooth sweep from red to green.
    steps = 90
    for i in range(steps):
        a0 = 180 + 180 * i / steps
        a1 = 180 + 180 * (i + 1) / steps + (0.6 if i < steps - 1 else 0)
        parts.append(f'<path d="{arc_path(cx, cy, r - band / 2, a0, a1)}" fill="none" '
                     f'stroke="{band_colour(i / (steps - 1))}" stroke-width="{band}"/>')
    inner = r - band - 4 * width / 300
    for v in range(0, 101, minor):
        major = v % 10 == 0
        ang = 180 + 1.8 * v
        length = (12 if major else 6) * width / 300
        x1, y1 = polar(cx, cy, inner, ang)
        x2, y2 = polar(cx, cy, inner - length, ang)
        parts.append(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="#ffffff" '
                     f'stroke-opacity="{0.95 if major else 0.55}" stroke-width="{(2.6 if major else 1.5) * width / 300:.2f}" '
                     'stroke-linecap="round"/>')
    label_r = inner - 30 * width / 300
    for v in labels:
        x, y = polar(cx, cy, label_r, 180 + 1.8 * v)
        parts.append(f'<text x="{x:.2f}" y="{y + font * 0.36:.2f}" font-family="{SANS}" font-weight="bold" '
                     f'font-size="{font}" fill="#ffffff" fill-opacity="0.9" text-anchor="middle">{v}</text>')
    # The needle is meant to be scaled so its tip reaches the ticks; the hub
    # here matches the needle's hub at that scale.
    scale = needle_scale(inner)
    hub = NEEDLE_HUB * scale
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{hub + 2.5 * width / 300:.2f}" fill="#000000" fill-opacity="0.3"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{hub:.2f}" fill="url(#hub)"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{NEEDLE_DOT * scale:.2f}" fill="#ffe1d3"/>')
    render(path, width, height, "".join(parts), defs)
    print(f"    pivot ({cx:g},{cy:g}); needle height {NEEDLE_H * scale:.0f} px")


def quadrante():
    dial("Img/Cruscotto/quadrante.png", 300, 170, 152, 134, 10, (0, 20, 40, 60, 80, 100), 2, 14)


def quadrante_piccolo():
    dial("Img/Cruscotto/quadrante_piccolo.png", 180, 100, 89, 80, 7, (0, 50, 100), 5, 11)


def lancetta():
    w, h = NEEDLE_W, NEEDLE_H
    cx = w / 2
    defs = (
        '<linearGradient id="blade" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#ff8a57"/><stop offset="0.5" stop-color="#ff6a30"/>'
        '<stop offset="0.5" stop-color="#e4490f"/><stop offset="1" stop-color="#c83c08"/></linearGradient>'
        f'<radialGradient id="hub" cx="40%" cy="35%" r="70%">'
        f'<stop offset="0" stop-color="{HUB_LIGHT}"/><stop offset="1" stop-color="{HUB_DARK}"/></radialGradient>'
    )
    blade = f"M{cx},{NEEDLE_TIP} C{cx + 1.2},4 {cx + 1.8},6 {cx + 2},10 L{cx + 5},{h - 10} L{cx - 5},{h - 10} L{cx - 2},10 C{cx - 1.8},6 {cx - 1.2},4 {cx},{NEEDLE_TIP} Z"
    body = (f'<path d="{blade}" fill="#000000" fill-opacity="0.25" transform="translate(1.2,1.2)"/>'
            f'<path d="{blade}" fill="url(#blade)"/>'
            f'<circle cx="{cx}" cy="{h}" r="{NEEDLE_HUB}" fill="url(#hub)"/>'
            f'<circle cx="{cx}" cy="{h}" r="{NEEDLE_DOT}" fill="#ffe1d3"/>')
    render("Img/Cruscotto/fe-lancetta_t.png", w, h, body, defs)


def main(names):
    for fn in (quadrante, quadrante_piccolo, lancetta):
        if not names or fn.__name__ in names:
            fn()


if __name__ == "__main__":
    main(sys.argv[1:])
