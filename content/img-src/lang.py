#!/usr/bin/env python3
"""Pictures for the lang group's questions (Geografia, Arte e immagine).

Writes SVG files to a temporary folder and converts them to PNG with
`rsvg-convert -w 600` into content/img/ (201-205) and content/img2059995/ (2060201).
Standard library only.
"""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
FONT = "DejaVu Sans, Arial, Helvetica, sans-serif"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="0" y="0" width="{w}" height="{h}" fill="#ffffff"/>{body}</svg>')


def flag_belgium():
    # Vertical tricolour black-yellow-red, official proportions 13:15.
    fw, fh = 450, 390
    x0, y0 = 75, 75
    s = fw / 3
    body = (f'<rect x="{x0}" y="{y0}" width="{s:.2f}" height="{fh}" fill="#000000"/>'
            f'<rect x="{x0 + s:.2f}" y="{y0}" width="{s:.2f}" height="{fh}" fill="#FDDA24"/>'
            f'<rect x="{x0 + 2 * s:.2f}" y="{y0}" width="{s:.2f}" height="{fh}" fill="#EF3340"/>'
            f'<rect x="{x0}" y="{y0}" width="{fw}" height="{fh}" fill="none" stroke="#555555" stroke-width="3"/>')
    return svg(600, 540, body)


def flag_austria():
    # Horizontal triband red-white-red, equal stripes, proportions 2:3.
    fw, fh = 480, 320
    x0, y0 = 60, 60
    s = fh / 3
    body = (f'<rect x="{x0}" y="{y0}" width="{fw}" height="{s:.2f}" fill="#C8102E"/>'
            f'<rect x="{x0}" y="{y0 + s:.2f}" width="{fw}" height="{s:.2f}" fill="#ffffff"/>'
            f'<rect x="{x0}" y="{y0 + 2 * s:.2f}" width="{fw}" height="{s:.2f}" fill="#C8102E"/>'
            f'<rect x="{x0}" y="{y0}" width="{fw}" height="{fh}" fill="none" stroke="#555555" stroke-width="3"/>')
    return svg(600, 440, body)


def tricolour(colours, vertical, proportions=(2, 3)):
    # Three equal bands; proportions are height : width.
    fw = 480
    fh = fw * proportions[0] / proportions[1]
    x0, y0 = 60, 60
    body = ""
    for i, col in enumerate(colours):
        if vertical:
            body += (f'<rect x="{x0 + i * fw / 3:.2f}" y="{y0}" width="{fw / 3:.2f}" '
                     f'height="{fh:.2f}" fill="{col}"/>')
        else:
            body += (f'<rect x="{x0}" y="{y0 + i * fh / 3:.2f}" width="{fw}" '
                     f'height="{fh / 3:.2f}" fill="{col}"/>')
    body += (f'<rect x="{x0}" y="{y0}" width="{fw}" height="{fh:.2f}" fill="none" '
             f'stroke="#555555" stroke-width="3"/>')
    return svg(600, int(fh + 120), body)


def flag_france():
    # Vertical tricolour blue-white-red, proportions 2:3.
    return tricolour(["#002395", "#ffffff", "#ED2939"], vertical=True)


def flag_germany():
    # Horizontal tricolour black-red-gold, proportions 3:5.
    return tricolour(["#000000", "#DD0000", "#FFCE00"], vertical=False, proportions=(3, 5))


def shapes():
    # Four numbered shapes: 1 red square, 2 yellow circle, 3 green triangle, 4 blue rectangle.
    st = 'stroke="#222222" stroke-width="6"'
    body = (
        f'<rect x="70" y="50" width="180" height="180" fill="#E53935" {st}/>'
        f'<circle cx="450" cy="140" r="95" fill="#FDD835" {st}/>'
        f'<polygon points="160,340 260,520 60,520" fill="#43A047" {st} stroke-linejoin="round"/>'
        f'<rect x="340" y="360" width="220" height="150" fill="#1E63C8" {st}/>')
    for n, (x, y) in enumerate([(160, 290), (450, 290), (160, 590), (450, 590)], 1):
        body += (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="48" font-weight="bold" '
                 f'text-anchor="middle" fill="#000000">{n}</text>')
    return svg(600, 620, body)


def colour_wheel():
    # Traditional (red-yellow-blue) colour wheel with six sectors; complementary colours face each other.
    cx, cy, r = 440, 320, 200
    sectors = [("Giallo", "#FDD835"), ("Arancione", "#FB8C00"), ("Rosso", "#E53935"),
               ("Viola", "#8E24AA"), ("Blu", "#1E63C8"), ("Verde", "#43A047")]
    body = ""
    for i, (name, col) in enumerate(sectors):
        mid = -90 + 60 * i
        a0, a1 = math.radians(mid - 30), math.radians(mid + 30)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        body += (f'<path d="M {cx} {cy} L {p0[0]:.2f} {p0[1]:.2f} A {r} {r} 0 0 1 {p1[0]:.2f} {p1[1]:.2f} Z" '
                 f'fill="{col}" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>')
        am = math.radians(mid)
        lx, ly = cx + (r + 30) * math.cos(am), cy + (r + 30) * math.sin(am)
        c = math.cos(am)
        anchor = "middle" if abs(c) < 0.2 else ("start" if c > 0 else "end")
        dy = 0
        if math.sin(am) < -0.9:
            dy = -6
        elif math.sin(am) > 0.9:
            dy = 34
        else:
            dy = 12
        body += (f'<text x="{lx:.1f}" y="{ly + dy:.1f}" font-family="{FONT}" font-size="34" font-weight="bold" '
                 f'text-anchor="{anchor}" fill="#000000">{name}</text>')
    body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#222222" stroke-width="5"/>'
    return svg(880, 640, body)


PICTURES = [
    ("img", "201", flag_belgium),
    ("img", "202", flag_austria),
    ("img", "203", shapes),
    ("img", "204", flag_france),
    ("img", "205", flag_germany),
    ("img2059995", "2060201", colour_wheel),
]


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for folder, name, make in PICTURES:
            src = os.path.join(tmp, name + ".svg")
            with open(src, "w", encoding="utf-8") as f:
                f.write(make())
            outdir = os.path.join(CONTENT, folder)
            os.makedirs(outdir, exist_ok=True)
            out = os.path.join(outdir, name + ".png")
            subprocess.run(["rsvg-convert", "-w", "600", "-o", out, src], check=True)
            print("wrote", out)


if __name__ == "__main__":
    main()
