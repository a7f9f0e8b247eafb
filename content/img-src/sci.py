#!/usr/bin/env python3
"""Pictures of the science group (Matematica, Geometria, Fisica, Sicurezza).

Writes SVG files into a temporary folder and converts them to PNG with
rsvg-convert -w 600:
  img/301.png        right triangle, legs 6 cm and 8 cm (Geometria 1071)
  img/302.png        isosceles trapezoid, bases 10 and 4 cm, height 4 cm (Geometria 1072)
  img/303.png        cylindrical tank, r = 1 m, h = 2 m (Matematica 1012)
  img/304.png        L-shaped floor plan, 10 m x 6 m with arms 3 m and 2 m (Matematica 1091)
  img/305.png        first-class lever, load 400 N at 0,5 m, force at 2 m (Fisica 1011)
  img/306.png        series circuit, 12 V, 4 ohm and 2 ohm (Fisica 1102)
  img/307.png        velocity-time graph, 0 to 20 m/s in 4 s (Fisica 1011)
  img/308.png        parallel circuit, 12 V, 6 ohm and 3 ohm (Fisica 1012)
  img2059995/2060301.png  prohibition sign "Vietato fumare" (Sicurezza 1091)
  img2059995/2060302.png  warning sign "Tensione elettrica pericolosa" (Sicurezza 1101)
  img2059995/2060303.png  fire-fighting sign "Estintore" (Sicurezza 1011)
  img2059995/2060304.png  mandatory sign "Casco di protezione obbligatorio" (Sicurezza 1012)
  img2059995/2060305.png  warning sign "Materiale infiammabile" (Sicurezza 1011)
  img2059995/2060306.png  rescue sign "Pronto soccorso" (Sicurezza 1012)

Standard library only. Run from anywhere: python3 content/img-src/sci.py
"""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
FONT = "DejaVu Sans, Arial, sans-serif"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n'
            f'<rect x="0" y="0" width="{w}" height="{h}" fill="#ffffff"/>\n'
            f'{body}\n</svg>\n')


def text(x, y, s, size=34, anchor="middle", weight="bold", fill="#000000"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}">{s}</text>')


def line(x1, y1, x2, y2, w=4, color="#000000", dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" '
            f'stroke-width="{w}" stroke-linecap="round"{d}/>')


def arrowhead(x, y, angle_deg, size=18, color="#000000"):
    """Filled arrowhead with its tip at (x, y), pointing in direction angle_deg."""
    a = math.radians(angle_deg)
    bx, by = x - size * math.cos(a), y - size * math.sin(a)
    px, py = -math.sin(a) * size * 0.5, math.cos(a) * size * 0.5
    return (f'<polygon points="{x:.1f},{y:.1f} {bx + px:.1f},{by + py:.1f} '
            f'{bx - px:.1f},{by - py:.1f}" fill="{color}"/>')


def dim_h(x1, x2, y, label, above=False):
    """Horizontal dimension line with arrows at both ends and a label."""
    ty = y - 14 if above else y + 40
    return "\n".join([
        line(x1 + 2, y, x2 - 2, y, 3),
        arrowhead(x1, y, 180), arrowhead(x2, y, 0),
        line(x1, y - 14, x1, y + 14, 3), line(x2, y - 14, x2, y + 14, 3),
        text((x1 + x2) / 2, ty, label),
    ])


# ---------------------------------------------------------------- Geometria

def right_triangle():
    # legs 8 (horizontal) and 6 (vertical), 50 px per cm
    ax, ay = 135, 390
    bx, by = ax + 8 * 50, ay
    cx, cy = ax, ay - 6 * 50
    body = [
        f'<polygon points="{ax},{ay} {bx},{by} {cx},{cy}" fill="#e8f0fb" '
        f'stroke="#000000" stroke-width="6" stroke-linejoin="round"/>',
        f'<polyline points="{ax},{ay - 34} {ax + 34},{ay - 34} {ax + 34},{ay}" '
        f'fill="none" stroke="#000000" stroke-width="3"/>',
        text((ax + bx) / 2, ay + 48, "8 cm"),
        text(ax - 16, (ay + cy) / 2 + 12, "6 cm", anchor="end"),
        text((bx + cx) / 2 + 34, (by + cy) / 2 - 14, "?", size=44),
        text(ax - 22, ay + 12, "A", size=30, anchor="end", weight="normal"),
        text(bx + 12, by + 12, "B", size=30, anchor="start", weight="normal"),
        text(cx - 18, cy + 8, "C", size=30, anchor="end", weight="normal"),
    ]
    return svg(600, 460, "\n".join(body))


def trapezoid():
    # bases 10 and 4, height 4, 45 px per cm
    u = 45
    x0, y0 = 75, 300
    bl, br = (x0, y0), (x0 + 10 * u, y0)
    tl = (x0 + 3 * u, y0 - 4 * u)
    tr = (x0 + 7 * u, y0 - 4 * u)
    hx = tl[0]
    body = [
        f'<polygon points="{bl[0]},{bl[1]} {br[0]},{br[1]} {tr[0]},{tr[1]} {tl[0]},{tl[1]}" '
        f'fill="#e8f0fb" stroke="#000000" stroke-width="6" stroke-linejoin="round"/>',
        line(hx, tl[1], hx, y0, 3, dash="12,8"),
        f'<polyline points="{hx},{y0 - 26} {hx + 26},{y0 - 26} {hx + 26},{y0}" '
        f'fill="none" stroke="#000000" stroke-width="3"/>',
        # equal-leg marks
        line((bl[0] + tl[0]) / 2 - 11, (bl[1] + tl[1]) / 2 - 8,
             (bl[0] + tl[0]) / 2 + 11, (bl[1] + tl[1]) / 2 + 8, 4),
        line((br[0] + tr[0]) / 2 - 11, (br[1] + tr[1]) / 2 + 8,
             (br[0] + tr[0]) / 2 + 11, (br[1] + tr[1]) / 2 - 8, 4),
        text((bl[0] + br[0]) / 2, y0 + 48, "10 cm"),
        text((tl[0] + tr[0]) / 2, tl[1] - 18, "4 cm"),
        text(hx + 38, (tl[1] + y0) / 2 + 12, "h = 4 cm", anchor="start"),
    ]
    return svg(600, 370, "\n".join(body))


# -------------------------------------------------------------- Matematica

def cylinder():
    cx, top, bot, rx, ry = 220, 110, 340, 120, 34
    body = [
        f'<path d="M {cx - rx},{top} L {cx - rx},{bot} A {rx},{ry} 0 0 0 {cx + rx},{bot} '
        f'L {cx + rx},{top} Z" fill="#e8f0fb" stroke="none"/>',
        f'<ellipse cx="{cx}" cy="{top}" rx="{rx}" ry="{ry}" fill="#d2e2f7" '
        f'stroke="#000000" stroke-width="5"/>',
        line(cx - rx, top, cx - rx, bot, 5), line(cx + rx, top, cx + rx, bot, 5),
        f'<path d="M {cx - rx},{bot} A {rx},{ry} 0 0 0 {cx + rx},{bot}" fill="none" '
        f'stroke="#000000" stroke-width="5"/>',
        f'<path d="M {cx - rx},{bot} A {rx},{ry} 0 0 1 {cx + rx},{bot}" fill="none" '
        f'stroke="#000000" stroke-width="3" stroke-dasharray="10,8"/>',
        # radius on the top face
        f'<circle cx="{cx}" cy="{top}" r="5" fill="#000000"/>',
        line(cx, top, cx + rx, top, 4),
        text(cx + rx / 2, top - ry - 14, "r = 1 m", size=30),
        line(cx + rx / 2, top - ry - 6, cx + rx / 2, top - 4, 2),
        # height dimension
        line(cx + rx + 50, top + 2, cx + rx + 50, bot - 2, 3),
        arrowhead(cx + rx + 50, top, -90), arrowhead(cx + rx + 50, bot, 90),
        line(cx + rx + 36, top, cx + rx + 64, top, 3),
        line(cx + rx + 36, bot, cx + rx + 64, bot, 3),
        text(cx + rx + 74, (top + bot) / 2 + 12, "h = 2 m", anchor="start"),
    ]
    return svg(600, 420, "\n".join(body))


def l_floor():
    # outer 10 x 6 m; vertical arm 3 m wide, bottom strip 2 m high; 45 px per m
    u = 45
    x0, y0 = 95, 70
    pts = [(x0, y0), (x0 + 3 * u, y0), (x0 + 3 * u, y0 + 4 * u), (x0 + 10 * u, y0 + 4 * u),
           (x0 + 10 * u, y0 + 6 * u), (x0, y0 + 6 * u)]
    p = " ".join(f"{x},{y}" for x, y in pts)
    body = [
        f'<polygon points="{p}" fill="#f3ead9" stroke="#000000" stroke-width="6" '
        f'stroke-linejoin="miter"/>',
        text(x0 + 5 * u, y0 + 6 * u + 46, "10 m"),
        text(x0 - 14, y0 + 3 * u + 12, "6 m", anchor="end"),
        text(x0 + 1.5 * u, y0 - 16, "3 m"),
        text(x0 + 10 * u + 12, y0 + 5 * u + 12, "2 m", anchor="start"),
    ]
    return svg(640, 420, "\n".join(body))


# ------------------------------------------------------------------ Fisica

def lever():
    u = 200                    # px per metre
    xl, xf = 80, 180           # load at 0,5 m from the fulcrum
    xF = xf + 2 * u            # force at 2 m from the fulcrum
    yb = 200
    body = [
        # bar
        f'<rect x="{xl - 30}" y="{yb - 9}" width="{xF - xl + 50}" height="18" rx="4" '
        f'fill="#8a8a8a" stroke="#000000" stroke-width="3"/>',
        # fulcrum
        f'<polygon points="{xf},{yb + 9} {xf - 40},{yb + 75} {xf + 40},{yb + 75}" '
        f'fill="#4a4a4a" stroke="#000000" stroke-width="3" stroke-linejoin="round"/>',
        line(xf - 70, yb + 77, xf + 70, yb + 77, 5),
        # load
        f'<rect x="{xl - 42}" y="{yb - 9 - 80}" width="84" height="80" fill="#c9a86a" '
        f'stroke="#000000" stroke-width="4"/>',
        text(xl, yb - 130, "400 N", size=32),
        # force arrow
        line(xF, yb - 120, xF, yb - 30, 6),
        arrowhead(xF, yb - 10, 90, size=30),
        text(xF - 16, yb - 135, "F = ?", size=32),
        # dimensions
        dim_h(xl, xf, yb + 130, "0,5 m"),
        dim_h(xf, xF, yb + 130, "2 m"),
        line(xl, yb + 12, xl, yb + 112, 2, dash="6,6"),
        line(xF, yb + 12, xF, yb + 112, 2, dash="6,6"),
    ]
    return svg(640, 400, "\n".join(body))


def circuit():
    x1, x2, y1, y2 = 100, 540, 110, 360
    body = [
        # wires
        line(x1, y1, 170, y1, 5), line(270, y1, 380, y1, 5), line(480, y1, x2, y1, 5),
        line(x2, y1, x2, y2, 5), line(x2, y2, x1, y2, 5),
        line(x1, y2, x1, 262, 5), line(x1, 218, x1, y1, 5),
        # resistors (IEC rectangles)
        f'<rect x="170" y="{y1 - 24}" width="100" height="48" fill="#ffffff" '
        f'stroke="#000000" stroke-width="5"/>',
        f'<rect x="380" y="{y1 - 24}" width="100" height="48" fill="#ffffff" '
        f'stroke="#000000" stroke-width="5"/>',
        text(220, y1 - 40, "R₁ = 4 Ω", size=32),
        text(430, y1 - 40, "R₂ = 2 Ω", size=32),
        # battery: long thin plate (+) above, short thick plate (-) below
        line(x1 - 45, 218, x1 + 45, 218, 5),
        line(x1 - 22, 262, x1 + 22, 262, 12),
        text(x1 + 56, 206, "+", size=34, anchor="start"),
        text(x1 + 40, 292, "−", size=34, anchor="start"),
        text(x1 + 74, 252, "12 V", size=34, anchor="start"),
        # current arrow
        line(560, 200, 560, 270, 4, color="#c00000"),
        arrowhead(560, 290, 90, size=24, color="#c00000"),
        text(575, 258, "I", size=32, anchor="start", fill="#c00000"),
    ]
    return svg(640, 420, "\n".join(body))


def velocity_graph():
    # v grows evenly from 0 to 20 m/s in 4 s, then stays constant; 70 px per s, 12 px per m/s
    ox, oy, ux, uy = 110, 380, 70, 12
    body = [line(ox, oy, ox + 7 * ux, oy, 4), line(ox, oy, ox, oy - 27 * uy, 4),
            arrowhead(ox + 7 * ux + 14, oy, 0), arrowhead(ox, oy - 27 * uy - 14, -90),
            text(ox + 7 * ux + 6, oy + 44, "t (s)", size=28),
            text(ox + 12, oy - 27 * uy - 20, "v (m/s)", size=28, anchor="start")]
    for t in range(0, 7):
        body += [line(ox + t * ux, oy, ox + t * ux, oy + 10, 3),
                 text(ox + t * ux, oy + 40, str(t), size=26, weight="normal")]
    for v in range(5, 25, 5):
        body += [line(ox - 10, oy - v * uy, ox, oy - v * uy, 3),
                 text(ox - 16, oy - v * uy + 9, str(v), size=26, anchor="end", weight="normal")]
    top = oy - 20 * uy
    body += [line(ox, top, ox + 4 * ux, top, 2, dash="8,8"),
             line(ox + 4 * ux, top, ox + 4 * ux, oy, 2, dash="8,8"),
             f'<polyline points="{ox},{oy} {ox + 4 * ux},{top} {ox + 6.6 * ux},{top}" '
             f'fill="none" stroke="#c00000" stroke-width="7" stroke-linejoin="round"/>']
    return svg(640, 440, "\n".join(body))


def parallel_circuit():
    xl, yt, yb = 150, 90, 370
    xa, xb = 300, 500          # the two branches between the top and bottom wires

    def resistor(x, label):
        return [f'<rect x="{x - 24}" y="180" width="48" height="100" fill="#ffffff" '
                f'stroke="#000000" stroke-width="5"/>',
                text(x + 34, 240, label, size=28, anchor="start")]
    body = [line(xl, yt, xb, yt, 5), line(xl, yb, xb, yb, 5),
            line(xl, yt, xl, 208, 5), line(xl, 252, xl, yb, 5),
            line(xa, yt, xa, 180, 5), line(xa, 280, xa, yb, 5),
            line(xb, yt, xb, 180, 5), line(xb, 280, xb, yb, 5),
            f'<circle cx="{xa}" cy="{yt}" r="8"/>', f'<circle cx="{xa}" cy="{yb}" r="8"/>']
    body += resistor(xa, "R₁ = 6 Ω") + resistor(xb, "R₂ = 3 Ω")
    body += [line(xl - 45, 208, xl + 45, 208, 5), line(xl - 22, 252, xl + 22, 252, 12),
             text(xl + 52, 200, "+", size=34, anchor="start"),
             text(xl + 36, 284, "−", size=34, anchor="start"),
             text(xl - 58, 242, "12 V", size=32, anchor="end"),
             line(195, yt, 240, yt, 4, color="#c00000"),
             arrowhead(256, yt, 0, size=24, color="#c00000"),
             text(216, yt - 18, "I", size=32, fill="#c00000")]
    return svg(680, 440, "\n".join(body))


# --------------------------------------------------------------- Sicurezza

RED = "#cc0a1e"
YELLOW = "#f9b800"


def no_smoking():
    c, R = 300, 250
    ring = 0.1 * 2 * R                         # ring width 10 % of the diameter
    bar = 0.08 * 2 * R                         # bar width 8 % of the diameter
    ri = R - ring
    smoke = ('M 392,268 C 374,244 410,226 392,202 C 374,178 410,160 392,140'
             ' M 424,268 C 406,244 442,226 424,202 C 406,178 442,160 424,150')
    body = [
        f'<circle cx="{c}" cy="{c}" r="{R - ring / 2}" fill="#ffffff" stroke="{RED}" '
        f'stroke-width="{ring}"/>',
        # cigarette: body, filter and ash end
        f'<rect x="140" y="290" width="250" height="40" fill="#000000"/>',
        f'<rect x="396" y="290" width="30" height="40" fill="#000000"/>',
        f'<path d="{smoke}" fill="none" stroke="#000000" stroke-width="12" '
        f'stroke-linecap="round"/>',
        # diagonal bar from top left to bottom right, over the pictogram
        f'<rect x="{c - ri - 2}" y="{c - bar / 2}" width="{2 * ri + 4}" height="{bar}" '
        f'fill="{RED}" transform="rotate(45 {c} {c})"/>',
    ]
    return svg(600, 600, "\n".join(body))


def electric_warning():
    # equilateral triangle, rounded black border, yellow field, black bolt with arrow
    def tri(cx, cy, side):
        h = side * math.sqrt(3) / 2
        return [(cx, cy - 2 * h / 3), (cx - side / 2, cy + h / 3), (cx + side / 2, cy + h / 3)]

    def pts(p):
        return " ".join(f"{x:.1f},{y:.1f}" for x, y in p)

    cx, cy = 300, 340
    outer = tri(cx, cy, 540)
    inner = tri(cx, cy, 430)
    bolt = [(316, 180), (342, 180), (302, 300), (336, 300), (288, 398), (304, 406),
            (262, 444), (264, 386), (280, 395), (318, 318), (284, 318)]
    bolt = [(x - 8, y - 5) for x, y in bolt]
    body = [
        f'<polygon points="{pts(outer)}" fill="#000000" stroke="#000000" stroke-width="30" '
        f'stroke-linejoin="round"/>',
        f'<polygon points="{pts(inner)}" fill="{YELLOW}" stroke="{YELLOW}" stroke-width="14" '
        f'stroke-linejoin="round"/>',
        f'<polygon points="{pts(bolt)}" fill="#000000" stroke="#000000" stroke-width="4" '
        f'stroke-linejoin="miter"/>',
    ]
    return svg(600, 560, "\n".join(body))


GREEN = "#008a3e"
BLUE = "#1d4f9c"


def square_sign(colour, glyph, size=600, rim=24):
    """Rescue or fire-fighting sign: a coloured square with rounded corners and a white glyph."""
    return svg(size, size, f'<rect x="{rim}" y="{rim}" width="{size - 2 * rim}" '
                           f'height="{size - 2 * rim}" rx="36" fill="{colour}"/>\n{glyph}')


def extinguisher():
    w = "#ffffff"
    glyph = "\n".join([
        f'<rect x="215" y="190" width="130" height="300" rx="34" fill="{w}"/>',       # body
        f'<rect x="250" y="140" width="60" height="60" rx="8" fill="{w}"/>',          # valve
        f'<path d="M 300,150 L 372,112" stroke="{w}" stroke-width="22" stroke-linecap="round"/>',
        f'<path d="M 255,160 C 170,160 150,240 165,330" fill="none" stroke="{w}" '
        f'stroke-width="18" stroke-linecap="round"/>',                               # hose
        f'<path d="M 150,320 L 182,320 L 176,380 L 156,380 Z" fill="{w}"/>',          # nozzle
        f'<rect x="240" y="260" width="80" height="110" rx="10" fill="{RED}"/>',       # label
    ])
    return square_sign(RED, glyph)


def first_aid():
    w = "#ffffff"
    return square_sign(GREEN, f'<rect x="250" y="130" width="100" height="340" fill="{w}"/>'
                              f'<rect x="130" y="250" width="340" height="100" fill="{w}"/>')


def helmet():
    w = "#ffffff"
    c, R = 300, 270
    glyph = "\n".join([
        f'<circle cx="{c}" cy="{c}" r="{R}" fill="{BLUE}"/>',
        f'<path d="M 150,360 C 150,210 220,150 300,150 C 380,150 450,210 450,360 Z" fill="{w}"/>',
        f'<rect x="120" y="352" width="360" height="42" rx="20" fill="{w}"/>',       # brim
        f'<path d="M 300,158 L 300,352" stroke="{BLUE}" stroke-width="16"/>',          # ridge
        f'<path d="M 228,175 L 214,352 M 372,175 L 386,352" stroke="{BLUE}" stroke-width="10"/>',
    ])
    return svg(600, 600, glyph)


def flammable_warning():
    def tri(cx, cy, side):
        h = side * math.sqrt(3) / 2
        return " ".join(f"{x:.1f},{y:.1f}" for x, y in
                        [(cx, cy - 2 * h / 3), (cx - side / 2, cy + h / 3), (cx + side / 2, cy + h / 3)])
    flame = ('M 300,200 C 340,260 380,290 372,350 C 366,400 336,428 300,432 '
             'C 262,430 228,404 226,356 C 224,318 246,292 262,268 C 266,296 276,312 292,318 '
             'C 286,282 284,238 300,200 Z')
    body = [
        f'<polygon points="{tri(300, 340, 540)}" fill="#000000" stroke="#000000" '
        f'stroke-width="30" stroke-linejoin="round"/>',
        f'<polygon points="{tri(300, 340, 430)}" fill="{YELLOW}" stroke="{YELLOW}" '
        f'stroke-width="14" stroke-linejoin="round"/>',
        f'<path d="{flame}" fill="#000000"/>',
        f'<rect x="236" y="440" width="128" height="16" rx="4" fill="#000000"/>',
    ]
    return svg(600, 560, "\n".join(body))


PICTURES = {
    "img/301": right_triangle,
    "img/302": trapezoid,
    "img/303": cylinder,
    "img/304": l_floor,
    "img/305": lever,
    "img/306": circuit,
    "img/307": velocity_graph,
    "img/308": parallel_circuit,
    "img2059995/2060301": no_smoking,
    "img2059995/2060302": electric_warning,
    "img2059995/2060303": extinguisher,
    "img2059995/2060304": helmet,
    "img2059995/2060305": flammable_warning,
    "img2059995/2060306": first_aid,
}


def main():
    tmp = tempfile.mkdtemp(prefix="sci-svg-")
    for name, make in PICTURES.items():
        folder, base = name.split("/")
        out_dir = os.path.join(CONTENT, folder)
        os.makedirs(out_dir, exist_ok=True)
        svg_path = os.path.join(tmp, base + ".svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(make())
        png_path = os.path.join(out_dir, base + ".png")
        subprocess.run(["rsvg-convert", "-w", "600", "-o", png_path, svg_path], check=True)
        print(png_path)


if __name__ == "__main__":
    main()
