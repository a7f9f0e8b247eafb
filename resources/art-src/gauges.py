"""Dashboard gauges (Img/Cruscotto): the level dial 0-10, the dial of the questions answered
0-100% and the needle.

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


# The dials sweep 263 degrees clockwise, centred on the top: the screen turns the needle to
# -90 - 263 v degrees (counter-clockwise) inside a holder turned 138.5 degrees clockwise, so
# the value 0 lies at the lower left and the full scale at the lower right.
SWEEP = 263
START = 90 + (360 - SWEEP) / 2  # screen angle of the value 0, clockwise from the right


def angle(t):
    return START + SWEEP * t


def level_colour(t):
    """The level's colours: red up to 7, warming towards amber, green from 7."""
    if t < 0.7:
        return mix("#e53935", "#ffb300", (t / 0.7) ** 2)
    return mix("#43c463", "#1fae4b", (t - 0.7) / 0.3)


def share_colour(t):
    return mix("#7fd3f7", "#2f8fe0", t)


def dial(path, size, band, marks, minor_per_mark, labels, colour, font):
    """A round dial of size x size with its pivot at the centre; marks+1 major ticks, the
    labels at the given major ticks, the band coloured by colour(t)."""
    cx = cy = size / 2
    unit = size / 300
    rim = size / 2 - 3 * unit
    r = rim - 14 * unit
    defs = (
        '<radialGradient id="glass" cx="50%" cy="40%" r="65%">'
        '<stop offset="0" stop-color="#2f384a" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#0b0f16" stop-opacity="0.96"/></radialGradient>'
        '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.08"/></linearGradient>'
        f'<radialGradient id="hub" cx="40%" cy="35%" r="70%">'
        f'<stop offset="0" stop-color="{HUB_LIGHT}"/><stop offset="1" stop-color="{HUB_DARK}"/></radialGradient>'
    )
    parts = [f'<circle cx="{cx}" cy="{cy}" r="{rim}" fill="url(#glass)" stroke="url(#rim)" '
             f'stroke-width="{2.5 * unit:.2f}"/>']
    steps = 120
    for i in range(steps):
        a0 = angle(i / steps)
        a1 = angle((i + 1) / steps) + (0.5 if i < steps - 1 else 0)
        parts.append(f'<path d="{arc_path(cx, cy, r - band / 2, a0, a1)}" fill="none" '
                     f'stroke="{colour(i / (steps - 1))}" stroke-width="{band}"/>')
    inner = r - band - 4 * unit
    ticks = marks * minor_per_mark
    for k in range(ticks + 1):
        major = k % minor_per_mark == 0
        ang = angle(k / ticks)
        length = (13 if major else 6) * unit
        x1, y1 = polar(cx, cy, inner, ang)
        x2, y2 = polar(cx, cy, inner - length, ang)
        parts.append(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="#ffffff" '
                     f'stroke-opacity="{0.95 if major else 0.5}" '
                     f'stroke-width="{(3 if major else 1.6) * unit:.2f}" stroke-linecap="round"/>')
    label_r = inner - 30 * unit
    for k, text in labels:
        x, y = polar(cx, cy, label_r, angle(k / marks))
        parts.append(f'<text x="{x:.2f}" y="{y + font * 0.36:.2f}" font-family="{SANS}" '
                     f'font-weight="bold" font-size="{font}" fill="#ffffff" fill-opacity="0.92" '
                     f'text-anchor="middle">{text}</text>')
    # The needle is scaled so its tip reaches the ticks' inner end; the hub matches its hub.
    reach = inner - 15 * unit
    scale = needle_scale(reach)
    hub = NEEDLE_HUB * scale
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{hub + 3 * unit:.2f}" fill="#000000" fill-opacity="0.3"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{hub:.2f}" fill="url(#hub)"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{NEEDLE_DOT * scale:.2f}" fill="#ffe1d3"/>')
    render(path, size, size, "".join(parts), defs)
    print(f"    pivot ({cx:g},{cy:g}); needle height {NEEDLE_H * scale:.1f} px "
          f"({NEEDLE_H * scale / size:.4f} of the dial)")


def quadrante():
    dial("Img/Cruscotto/quadrante.png", 300, 12, 10, 2,
         [(k, str(k)) for k in range(11)], level_colour, 19)


def quadrante_piccolo():
    dial("Img/Cruscotto/quadrante_piccolo.png", 240, 10, 4, 5,
         [(0, "0"), (1, "25"), (2, "50"), (3, "75"), (4, "100")], share_colour, 17)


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
