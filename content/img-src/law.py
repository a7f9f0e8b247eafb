#!/usr/bin/env python3
"""Road-sign pictures for the Codice della strada questions (group "law").

Writes SVG files to a temporary folder and converts them to PNG with
rsvg-convert -w 600, into content/img/ (101-116) and content/img2059995/
(2060101-2060102). Standard library only.
"""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

RED = "#c1121f"
BLUE = "#0b4ea2"
WHITE = "#ffffff"
BLACK = "#111111"
FONT = "DejaVu Sans Condensed, DejaVu Sans, sans-serif"


def svg(body, w=600, h=600):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n<rect width="%d" height="%d" fill="%s"/>\n%s\n</svg>\n'
            % (w, h, w, h, w, h, WHITE, body))


def poly(points, fill, extra=""):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    return '<polygon points="%s" fill="%s" %s/>' % (pts, fill, extra)


def regular(cx, cy, r, n, rot):
    return [(cx + r * math.cos(rot + 2 * math.pi * k / n),
             cy + r * math.sin(rot + 2 * math.pi * k / n)) for k in range(n)]


def stop():
    # Red octagon with a white rim and the word STOP (Fermarsi e dare precedenza).
    rot = math.pi / 8
    body = [poly(regular(300, 300, 285, 8, rot), "#bbbbbb"),
            poly(regular(300, 300, 280, 8, rot), WHITE),
            poly(regular(300, 300, 258, 8, rot), RED),
            '<text x="300" y="355" font-family="%s" font-weight="bold" font-size="150" '
            'font-stretch="condensed" fill="%s" text-anchor="middle" '
            'letter-spacing="2">STOP</text>' % (FONT, WHITE)]
    return svg("\n".join(body))


def dare_precedenza():
    # Inverted equilateral triangle, red border, white field.
    def tri(side, cy):
        h = side * math.sqrt(3) / 2
        # centroid at (300, cy); vertex pointing down
        return [(300 - side / 2, cy - h / 3), (300 + side / 2, cy - h / 3), (300, cy + 2 * h / 3)]
    body = [poly(tri(550, 195), RED, 'stroke="%s" stroke-width="14" stroke-linejoin="round"' % RED),
            poly(tri(360, 195), WHITE, 'stroke="%s" stroke-width="8" stroke-linejoin="round"' % WHITE)]
    return svg("\n".join(body), 600, 540)


def divieto_di_sosta():
    # Blue disc, red ring, one red diagonal bar from top left to bottom right.
    body = ['<circle cx="300" cy="300" r="270" fill="%s"/>' % RED,
            '<circle cx="300" cy="300" r="214" fill="%s"/>' % BLUE,
            '<g transform="rotate(45 300 300)"><rect x="80" y="270" width="440" height="60" '
            'fill="%s"/></g>' % RED,
            ]
    return svg("\n".join(body))


def divieto_di_accesso():
    # Red disc with a white horizontal bar (senso vietato).
    body = ['<circle cx="300" cy="300" r="272" fill="%s" stroke="#bbbbbb" stroke-width="4"/>' % RED,
            '<rect x="110" y="258" width="380" height="84" fill="%s"/>' % WHITE]
    return svg("\n".join(body))


def limite_50():
    # White disc, red ring, black number 50.
    body = ['<circle cx="300" cy="300" r="272" fill="%s"/>' % RED,
            '<circle cx="300" cy="300" r="212" fill="%s"/>' % WHITE,
            '<text x="300" y="382" font-family="%s" font-weight="bold" font-size="230" '
            'font-stretch="condensed" fill="%s" text-anchor="middle">50</text>' % (FONT, BLACK)]
    return svg("\n".join(body))


def senso_unico_parallelo():
    # Blue rectangle with a white horizontal arrow pointing right.
    body = ['<rect x="20" y="20" width="560" height="260" rx="14" fill="%s"/>' % BLUE,
            '<rect x="32" y="32" width="536" height="236" rx="10" fill="none" '
            'stroke="%s" stroke-width="6"/>' % WHITE,
            poly([(70, 122), (390, 122), (390, 70), (530, 150), (390, 230), (390, 178), (70, 178)],
                 WHITE)]
    return svg("\n".join(body), 600, 300)


def attraversamento_pedonale():
    # Indication sign: blue square, white triangle, black pedestrian on a zebra crossing.
    tri = [(300, 70), (535, 500), (65, 500)]
    s = BLACK
    body = ['<rect x="20" y="20" width="560" height="560" rx="18" fill="%s"/>' % BLUE,
            poly(tri, WHITE, 'stroke="%s" stroke-width="20" stroke-linejoin="round"' % WHITE)]
    # zebra stripes (seen in perspective) under the pedestrian
    for k in range(5):
        x0 = 150 + k * 64
        body.append(poly([(x0, 478), (x0 + 38, 478), (x0 + 52, 448), (x0 + 14, 448)], s))
    # pedestrian walking to the right
    g = ('<g stroke="%s" stroke-linecap="round" stroke-linejoin="round" fill="none">' % s)
    g += '<circle cx="312" cy="196" r="27" fill="%s" stroke="none"/>' % s
    g += '<path d="M300 238 L286 330" stroke-width="42"/>'          # torso
    g += '<path d="M296 250 L256 300 L236 340" stroke-width="22"/>'  # back arm
    g += '<path d="M300 250 L336 290 L370 306" stroke-width="22"/>'  # front arm
    g += '<path d="M286 330 L330 380 L346 436" stroke-width="26"/>'  # front leg
    g += '<path d="M286 330 L262 384 L214 428" stroke-width="26"/>'  # back leg
    g += '</g>'
    body.append(g)
    return svg("\n".join(body))


def croce_sant_andrea():
    # Single St Andrew's cross: flattened X, white boards edged in red, red tips.
    L, H, B = 540, 66, 9  # board length, board height, red edge
    ang = 27  # degrees from the horizontal: the X is wider than tall
    red_layer, white_layer = [], []
    for a in (ang, -ang):
        t = 'transform="rotate(%d 300 250)"' % a
        red_layer.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" %s/>'
                         % (300 - L / 2, 250 - H / 2, L, H, RED, t))
        white_layer.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" %s/>'
                           % (300 - L / 2 + 62, 250 - H / 2 + B, L - 124, H - 2 * B, WHITE, t))
    body = red_layer + white_layer
    return svg("\n".join(body), 600, 500)


YELLOW = "#f6b500"
GREY = "#8a8a8a"


def number_in_ring(number, colour=BLACK):
    return ('<text x="300" y="382" font-family="%s" font-weight="bold" font-size="230" '
            'font-stretch="condensed" fill="%s" text-anchor="middle">%s</text>' % (FONT, colour, number))


def divieto_di_transito():
    # White disc with a red ring and nothing inside.
    body = ['<circle cx="300" cy="300" r="272" fill="%s"/>' % RED,
            '<circle cx="300" cy="300" r="212" fill="%s"/>' % WHITE]
    return svg("\n".join(body))


def divieto_di_fermata():
    # Blue disc, red ring, two red bars crossing.
    bar = '<rect x="80" y="270" width="440" height="60" fill="%s"/>' % RED
    body = ['<circle cx="300" cy="300" r="270" fill="%s"/>' % RED,
            '<circle cx="300" cy="300" r="214" fill="%s"/>' % BLUE,
            '<g transform="rotate(45 300 300)">%s</g>' % bar,
            '<g transform="rotate(-45 300 300)">%s</g>' % bar]
    return svg("\n".join(body))


def diritto_di_precedenza(ended=False):
    # Square standing on a vertex: white rim, yellow field, thin black outline.
    def diamond(r):
        return [(300, 300 - r), (300 + r, 300), (300, 300 + r), (300 - r, 300)]
    body = [poly(diamond(285), WHITE, 'stroke="%s" stroke-width="6"' % BLACK),
            poly(diamond(200), YELLOW)]
    if ended:
        body.append('<g transform="rotate(-45 300 300)"><rect x="110" y="284" width="380" '
                    'height="32" fill="%s"/></g>' % BLACK)
    return svg("\n".join(body))


def fine_diritto_di_precedenza():
    return diritto_di_precedenza(ended=True)


def warning_triangle(glyph):
    # Triangle with the vertex up, red border, white field.
    def tri(side, cy):
        h = side * math.sqrt(3) / 2
        return [(300, cy - 2 * h / 3), (300 + side / 2, cy + h / 3), (300 - side / 2, cy + h / 3)]
    body = [poly(tri(550, 330), RED, 'stroke="%s" stroke-width="14" stroke-linejoin="round"' % RED),
            poly(tri(380, 330), WHITE, 'stroke="%s" stroke-width="8" stroke-linejoin="round"' % WHITE),
            glyph]
    return svg("\n".join(body), 600, 540)


def pericolo_generico():
    return warning_triangle('<rect x="282" y="230" width="36" height="130" rx="10" fill="%s"/>'
                            '<circle cx="300" cy="400" r="22" fill="%s"/>' % (BLACK, BLACK))


def semaforo():
    glyph = ('<rect x="262" y="220" width="76" height="210" rx="14" fill="%s"/>' % BLACK
             + '<circle cx="300" cy="258" r="24" fill="#e02020"/>'
             + '<circle cx="300" cy="325" r="24" fill="#f6c000"/>'
             + '<circle cx="300" cy="392" r="24" fill="#20a040"/>')
    return warning_triangle(glyph)


def obbligo_diritto():
    # Blue disc with a white arrow pointing up.
    body = ['<circle cx="300" cy="300" r="272" fill="%s" stroke="%s" stroke-width="6"/>' % (BLUE, WHITE),
            poly([(262, 480), (262, 250), (190, 250), (300, 110), (410, 250), (338, 250), (338, 480)],
                 WHITE)]
    return svg("\n".join(body))


def parcheggio():
    # Blue square with a white P.
    body = ['<rect x="30" y="30" width="540" height="540" rx="40" fill="%s"/>' % BLUE,
            '<rect x="46" y="46" width="508" height="508" rx="30" fill="none" stroke="%s" '
            'stroke-width="8"/>' % WHITE,
            '<text x="300" y="445" font-family="%s" font-weight="bold" font-size="400" fill="%s" '
            'text-anchor="middle">P</text>' % (FONT, WHITE)]
    return svg("\n".join(body))


def fine_limite_50():
    # White disc with a thin grey ring, grey 50 and a black diagonal band.
    body = ['<circle cx="300" cy="300" r="272" fill="%s" stroke="%s" stroke-width="10"/>' % (WHITE, GREY),
            number_in_ring("50", GREY),
            '<g transform="rotate(-45 300 300)"><rect x="40" y="282" width="520" height="36" '
            'fill="%s"/></g>' % BLACK]
    return svg("\n".join(body))


def limite_minimo_30():
    # Blue disc with a white 30.
    body = ['<circle cx="300" cy="300" r="272" fill="%s" stroke="%s" stroke-width="6"/>' % (BLUE, WHITE),
            number_in_ring("30", WHITE)]
    return svg("\n".join(body))


PICTURES = [
    ("img", 101, stop),
    ("img", 102, dare_precedenza),
    ("img", 103, divieto_di_sosta),
    ("img", 104, divieto_di_accesso),
    ("img", 105, limite_50),
    ("img", 106, senso_unico_parallelo),
    ("img", 107, divieto_di_transito),
    ("img", 108, divieto_di_fermata),
    ("img", 109, diritto_di_precedenza),
    ("img", 110, fine_diritto_di_precedenza),
    ("img", 111, pericolo_generico),
    ("img", 112, semaforo),
    ("img", 113, obbligo_diritto),
    ("img", 114, parcheggio),
    ("img", 115, fine_limite_50),
    ("img", 116, limite_minimo_30),
    ("img2059995", 2060101, attraversamento_pedonale),
    ("img2059995", 2060102, croce_sant_andrea),
]


def main():
    tmp = tempfile.mkdtemp(prefix="law-svg-")
    for folder, num, fn in PICTURES:
        src = os.path.join(tmp, "%d.svg" % num)
        with open(src, "w", encoding="utf-8") as f:
            f.write(fn())
        out_dir = os.path.join(CONTENT, folder)
        os.makedirs(out_dir, exist_ok=True)
        out = os.path.join(out_dir, "%d.png" % num)
        subprocess.run(["rsvg-convert", "-w", "600", "-o", out, src], check=True)
        print(out)


if __name__ == "__main__":
    main()
