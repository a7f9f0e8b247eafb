#!/usr/bin/env python3
"""Pictures of the "tech" group (Informatica, Organizzazione aziendale).

Writes SVG files into a temporary folder and converts them to PNG with
rsvg-convert -w 600:
  content/img/401.png          spreadsheet fragment with a formula (INF 1081)
  content/img/402.png          star network (INF 1101)
  content/img/403.png          functional organisation chart (ORG 1031)
  content/img/404.png          flow chart of a loop (INF 1051)
  content/img/405.png          spreadsheet fragment with =MAX (INF 1031)
  content/img/406.png          spreadsheet fragment with =CONTA.SE (INF 1032)
  content/img/407.png          bar chart of quarterly revenue (CONT 1032)
  content/img2059995/2060401.png  keyboard key group Ctrl + Alt + Canc (INF 1021)
Standard library only.
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
IMG = os.path.join(CONTENT, "img")
IMG2 = os.path.join(CONTENT, "img2059995")

FONT = "DejaVu Sans, Arial, sans-serif"


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
        f'<rect x="0" y="0" width="{width}" height="{height}" fill="#ffffff"/>\n'
        f"{body}\n</svg>\n"
    )


def text(x, y, s, size=28, anchor="middle", weight="normal", fill="#000000", family=FONT):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return (
        f'<text x="{x}" y="{y + 0.36 * size:.1f}" font-family="{family}" '
        f'font-size="{size}" font-weight="{weight}" text-anchor="{anchor}" '
        f'fill="{fill}">{s}</text>'
    )


def rect(x, y, w, h, fill="#ffffff", stroke="#000000", sw=3, rx=0):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" ry="{rx}" '
        f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'
    )


def line(x1, y1, x2, y2, sw=3, stroke="#000000", arrow=False):
    m = ' marker-end="url(#arr)"' if arrow else ""
    return (
        f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
        f'stroke-width="{sw}"{m}/>'
    )


ARROW_DEF = (
    '<defs><marker id="arr" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" '
    'markerHeight="7" orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" '
    'fill="#000000"/></marker></defs>'
)


# 401: spreadsheet fragment. Column B holds amounts, B6 holds =MEDIA(B2:B5).
def sheet(cell, formula, rows, last_label):
    """A spreadsheet fragment: column A holds labels, column B numbers, the last row of B is
    the cell holding the formula shown in the formula bar."""
    W, H = 600, 95 + 52 * (len(rows) + 2) + 63
    parts = []
    # formula bar
    parts.append(rect(20, 20, 90, 50, fill="#f0f0f0"))
    parts.append(text(65, 45, cell, 26, weight="bold"))
    parts.append(rect(110, 20, 470, 50))
    parts.append(text(125, 45, "fx   " + formula, 26, anchor="start",
                      family="DejaVu Sans Mono, monospace"))
    # grid
    x0, y0 = 20, 95
    colw = [60, 280, 220]
    rowh = 52
    heads = ["", "A", "B"]
    table = [["1", "Voce", "Importo"]]
    table += [[str(i + 2), label, value] for i, (label, value) in enumerate(rows)]
    table.append([str(len(rows) + 2), last_label, ""])
    last = len(table) - 1
    # header row
    x = x0
    for i, hname in enumerate(heads):
        parts.append(rect(x, y0, colw[i], rowh, fill="#e6e6e6", sw=2))
        parts.append(text(x + colw[i] / 2, y0 + rowh / 2, hname, 26, weight="bold"))
        x += colw[i]
    for r, row in enumerate(table):
        y = y0 + rowh * (r + 1)
        x = x0
        for c, val in enumerate(row):
            fill = "#e6e6e6" if c == 0 else "#ffffff"
            sw = 2
            parts.append(rect(x, y, colw[c], rowh, fill=fill, sw=sw))
            if c == 0:
                parts.append(text(x + colw[c] / 2, y + rowh / 2, val, 26, weight="bold"))
            elif c == 1:
                wgt = "bold" if r in (0, last) else "normal"
                parts.append(text(x + 14, y + rowh / 2, val, 26, anchor="start", weight=wgt))
            else:
                if r == 0:
                    parts.append(text(x + colw[c] / 2, y + rowh / 2, val, 26, weight="bold"))
                else:
                    parts.append(text(x + colw[c] - 14, y + rowh / 2, val, 26, anchor="end"))
            x += colw[c]
    # the formula's cell with a thick frame and a question mark
    yb = y0 + rowh * (last + 1)
    parts.append(rect(x0 + colw[0] + colw[1], yb, colw[2], rowh, fill="none",
                      stroke="#1a5fb4", sw=6))
    parts.append(text(x0 + colw[0] + colw[1] + colw[2] / 2, yb + rowh / 2, "?", 30,
                      weight="bold", fill="#1a5fb4"))
    return svg(W, H, "\n".join(parts))


def spreadsheet():
    return sheet("B6", "=MEDIA(B2:B5)",
                 [("Cancelleria", "120"), ("Toner", "80"), ("Carta", "200"), ("Buste", "100")],
                 "Media")


# 405: the largest of five amounts (INF 1031).
def spreadsheet_max():
    return sheet("B7", "=MAX(B2:B6)",
                 [("Affitto", "950"), ("Utenze", "310"), ("Pulizie", "420"), ("Manutenzione", "1.080"),
                  ("Vigilanza", "870")], "Massimo")


# 406: how many amounts exceed 100 (INF 1032).
def spreadsheet_countif():
    return sheet("B7", '=CONTA.SE(B2:B6;">100")',
                 [("Gennaio", "85"), ("Febbraio", "140"), ("Marzo", "100"), ("Aprile", "215"),
                  ("Maggio", "130")], "Conteggio")


# 407: bar chart of quarterly revenue (CONT 1032).
def bar_chart():
    W, H = 640, 460
    ox, oy, top = 110, 390, 60
    values = [("I trim.", 40), ("II trim.", 55), ("III trim.", 35), ("IV trim.", 60)]
    unit = (oy - top) / 70
    parts = [line(ox, oy, 600, oy, 3), line(ox, oy, ox, top - 10, 3),
             text(ox - 10, top - 34, "Entrate (milioni di euro)", 24, anchor="start", weight="bold")]
    for v in range(0, 71, 10):
        y = oy - v * unit
        parts.append(line(ox - 8, y, ox, y, 2))
        parts.append(text(ox - 14, y, str(v), 22, anchor="end"))
        if v:
            parts.append(f'<line x1="{ox}" y1="{y:.1f}" x2="600" y2="{y:.1f}" stroke="#cccccc" '
                         f'stroke-width="1" stroke-dasharray="4,4"/>')
    for i, (label, v) in enumerate(values):
        x = ox + 30 + i * 120
        parts.append(rect(x, oy - v * unit, 70, v * unit, fill="#3a7bd5", stroke="#1a3f7a", sw=2))
        parts.append(text(x + 35, oy - v * unit - 18, str(v), 24, weight="bold"))
        parts.append(text(x + 35, oy + 26, label, 22))
    return svg(W, H, "\n".join(parts))


# 402: star topology, one switch in the centre and five computers around it.
def star_network():
    import math
    W, H = 600, 560
    cx, cy = 300, 285
    parts = [ARROW_DEF]
    R = 200
    pcs = []
    for k in range(5):
        ang = math.radians(-90 + k * 72)
        pcs.append((cx + R * math.cos(ang), cy + R * math.sin(ang)))
    for (px, py) in pcs:
        parts.append(line(cx, cy, px, py, sw=5))
    # switch
    parts.append(rect(cx - 80, cy - 32, 160, 64, fill="#dbe9f7", sw=4, rx=8))
    parts.append(text(cx, cy, "SWITCH", 26, weight="bold"))
    # computers: monitor + stand
    for i, (px, py) in enumerate(pcs, start=1):
        parts.append(rect(px - 48, py - 38, 96, 64, fill="#ffffff", sw=4, rx=6))
        parts.append(rect(px - 38, py - 29, 76, 46, fill="#eeeeee", sw=2))
        parts.append(text(px, py - 6, f"PC{i}", 22, weight="bold"))
        parts.append(rect(px - 8, py + 26, 16, 10, fill="#000000", sw=0))
        parts.append(rect(px - 30, py + 36, 60, 8, fill="#000000", sw=0, rx=3))
    return svg(W, H, "\n".join(parts))


# 403: functional organisation chart.
def org_chart():
    W, H = 600, 340
    parts = []
    # top box
    parts.append(rect(190, 30, 220, 80, fill="#dbe9f7", sw=4, rx=8))
    parts.append(text(300, 58, "Direzione", 26, weight="bold"))
    parts.append(text(300, 88, "generale", 26, weight="bold"))
    # connectors
    parts.append(line(300, 110, 300, 165, sw=4))
    xs = [80, 227, 373, 520]
    parts.append(line(xs[0], 165, xs[-1], 165, sw=4))
    labels = ["Produzione", "Marketing", "Finanza", "Personale"]
    for x, lab in zip(xs, labels):
        parts.append(line(x, 165, x, 215, sw=4))
        parts.append(rect(x - 70, 215, 140, 90, fill="#ffffff", sw=4, rx=8))
        parts.append(text(x, 260, lab, 19, weight="bold"))
    return svg(W, H, "\n".join(parts))


# 404: flow chart. X = 1, S = 0; S = S + X; X = X + 1; X > 4 ? no -> loop; yes -> print S.
def flow_chart():
    W, H = 600, 860
    cx = 260
    parts = [ARROW_DEF]

    def box(y, label, h=64, w=280):
        parts.append(rect(cx - w / 2, y, w, h, fill="#ffffff", sw=4, rx=4))
        parts.append(text(cx, y + h / 2, label, 28, weight="bold"))

    def terminal(y, label):
        parts.append(rect(cx - 100, y, 200, 60, fill="#dbe9f7", sw=4, rx=30))
        parts.append(text(cx, y + 30, label, 28, weight="bold"))

    def para(y, label, h=64, w=280):
        sk = 30
        x1 = cx - w / 2
        pts = [(x1 + sk, y), (x1 + w + sk, y), (x1 + w - sk, y + h), (x1 - sk, y + h)]
        d = " ".join(f"{px},{py}" for px, py in pts)
        parts.append(f'<polygon points="{d}" fill="#ffffff" stroke="#000000" stroke-width="4"/>')
        parts.append(text(cx, y + h / 2, label, 28, weight="bold"))

    terminal(20, "INIZIO")
    parts.append(line(cx, 80, cx, 118, sw=4, arrow=True))
    box(120, "X ← 1 ;  S ← 0")
    parts.append(line(cx, 184, cx, 228, sw=4, arrow=True))
    box(230, "S ← S + X")
    parts.append(line(cx, 294, cx, 328, sw=4, arrow=True))
    box(330, "X ← X + 1")
    parts.append(line(cx, 394, cx, 428, sw=4, arrow=True))
    # decision diamond
    dy, dh, dw = 430, 130, 240
    pts = [(cx, dy), (cx + dw / 2, dy + dh / 2), (cx, dy + dh), (cx - dw / 2, dy + dh / 2)]
    d = " ".join(f"{px},{py}" for px, py in pts)
    parts.append(f'<polygon points="{d}" fill="#fff7d6" stroke="#000000" stroke-width="4"/>')
    parts.append(text(cx, dy + dh / 2, "X > 4 ?", 28, weight="bold"))
    # NO branch: right, up, back into S <- S + X
    rx = cx + dw / 2
    parts.append(
        f'<polyline points="{rx},{dy + dh / 2} 530,{dy + dh / 2} 530,262 {cx + 142},262" '
        'fill="none" stroke="#000000" stroke-width="4" stroke-linejoin="miter" '
        'marker-end="url(#arr)"/>'
    )
    parts.append(text(455, dy + dh / 2 - 22, "NO", 26, weight="bold"))
    # YES branch: down
    parts.append(line(cx, dy + dh, cx, 628, sw=4, arrow=True))
    parts.append(text(cx + 34, dy + dh + 22, "SÌ", 26, weight="bold"))
    para(630, "Stampa S")
    parts.append(line(cx, 694, cx, 738, sw=4, arrow=True))
    terminal(740, "FINE")
    return svg(W, H, "\n".join(parts))


# 2060401: keyboard key group Ctrl + Alt + Canc.
def keyboard_keys():
    W, H = 600, 240
    parts = []

    def key(x, label, w=150):
        y = 50
        h = 130
        # key body with a darker lower edge for a 3D look
        parts.append(rect(x, y + 10, w, h, fill="#9a9a9a", stroke="#000000", sw=3, rx=14))
        parts.append(rect(x, y, w, h - 6, fill="#f4f4f4", stroke="#000000", sw=3, rx=14))
        parts.append(text(x + w / 2, y + (h - 6) / 2, label, 36, weight="bold"))

    key(20, "Ctrl")
    parts.append(text(195, 112, "+", 48, weight="bold"))
    key(220, "Alt")
    parts.append(text(395, 112, "+", 48, weight="bold"))
    key(420, "Canc", w=160)
    return svg(W, H, "\n".join(parts))


PICTURES = [
    (IMG, "401", spreadsheet),
    (IMG, "402", star_network),
    (IMG, "403", org_chart),
    (IMG, "404", flow_chart),
    (IMG, "405", spreadsheet_max),
    (IMG, "406", spreadsheet_countif),
    (IMG, "407", bar_chart),
    (IMG2, "2060401", keyboard_keys),
]


def main():
    os.makedirs(IMG, exist_ok=True)
    os.makedirs(IMG2, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for folder, name, make in PICTURES:
            src = os.path.join(tmp, name + ".svg")
            with open(src, "w", encoding="utf-8") as f:
                f.write(make())
            dst = os.path.join(folder, name + ".png")
            subprocess.run(["rsvg-convert", "-w", "600", "-o", dst, src], check=True)
            print("wrote", os.path.relpath(dst, CONTENT))


if __name__ == "__main__":
    main()
