"""Button faces and widget pieces (Img/Sprites).

The main screen's big buttons are five stacked layers of the same 320x240 size
(160x120 layout px): the white tile (plain or glossy) and, over it, the inner face
(asphalt or leather), whose 8 px inset inside the tile is already in the picture.
The other pieces are 9-slice-able; their margins are listed in README.md."""

import sys

from common import drop_shadow, render

# Big button geometry at 2x: the tile leaves room for its shadow, the inner face
# sits 16 px (8 layout px) inside the tile.
BW, BH = 320, 240
TILE = (8, 6, 304, 220, 36)
INNER = (24, 22, 272, 188, 20)


def rrect(box, extra=""):
    x, y, w, h, r = box
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {extra}/>'


def tile(name, gloss=""):
    defs = (
        drop_shadow("sh", dy=4, blur=4.5, opacity=0.32)
        + '<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#eef1f5"/></linearGradient>'
        + f'<clipPath id="clip">{rrect(TILE)}</clipPath>'
    )
    body = (
        '<g filter="url(#sh)">' + rrect(TILE, 'fill="url(#face)"') + '</g>'
        + '<g clip-path="url(#clip)">' + gloss + '</g>'
        + rrect((TILE[0] + 0.75, TILE[1] + 0.75, TILE[2] - 1.5, TILE[3] - 1.5, TILE[4] - 0.75),
                'fill="none" stroke="#0b1a33" stroke-opacity="0.08" stroke-width="1.5"')
    )
    return defs, body


def btn_bianco():
    defs, body = tile("plain")
    render("Img/Sprites/btn_bianco.png", BW, BH, body, defs)


def btn_bianco_fx():
    # Classic gloss: a bright upper half with a crisp, slightly curved horizon.
    x, y, w, h, _ = TILE
    gloss = (
        '<linearGradient id="lower" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#dfe6ef"/><stop offset="1" stop-color="#f6f8fb"/></linearGradient>'
        '<linearGradient id="upper" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.55"/></linearGradient>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#lower)"/>'
        f'<path d="M{x},{y} H{x + w} V{y + h * 0.42} Q{x + w / 2},{y + h * 0.56} {x},{y + h * 0.42} Z" fill="url(#upper)"/>'
    )
    defs, body = tile("fx", gloss)
    render("Img/Sprites/btn_bianco_fx.png", BW, BH, body, defs)


def btn_bianco_fx_2():
    # A diagonal glint across a cool-white face.
    x, y, w, h, _ = TILE
    gloss = (
        '<linearGradient id="cool" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f4f7fb"/><stop offset="1" stop-color="#e2e8f0"/></linearGradient>'
        '<linearGradient id="glint" x1="0" y1="0" x2="1" y2="0.6">'
        '<stop offset="0.18" stop-color="#ffffff" stop-opacity="0"/>'
        '<stop offset="0.36" stop-color="#ffffff" stop-opacity="0.95"/>'
        '<stop offset="0.44" stop-color="#ffffff" stop-opacity="0.35"/>'
        '<stop offset="0.52" stop-color="#ffffff" stop-opacity="0.9"/>'
        '<stop offset="0.7" stop-color="#ffffff" stop-opacity="0"/></linearGradient>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#cool)"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#glint)"/>'
    )
    defs, body = tile("fx2", gloss)
    render("Img/Sprites/btn_bianco_fx_2.png", BW, BH, body, defs)


def inner_bevel():
    """Inset look shared by both inner faces: shade under the top rim, light on the bottom rim."""
    x, y, w, h, r = INNER
    return (
        '<linearGradient id="bevel" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#000000" stop-opacity="0.55"/>'
        '<stop offset="0.5" stop-color="#000000" stop-opacity="0.1"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.25"/></linearGradient>'
        + rrect((x + 1, y + 1, w - 2, h - 2, r - 1), 'fill="none" stroke="url(#bevel)" stroke-width="2"')
        + '<linearGradient id="topshade" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#000000" stop-opacity="0.35"/>'
        '<stop offset="0.18" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="0.8" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.2"/></linearGradient>'
        + rrect(INNER, 'fill="url(#topshade)"')
    )


def texture_filter(fid, primitives):
    x, y, w, h, _ = INNER
    return (f'<filter id="{fid}" x="{x - 8}" y="{y - 8}" width="{w + 16}" height="{h + 16}" '
            f'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB">{primitives}'
            '<feComposite in2="SourceAlpha" operator="in"/></filter>')


def btn_asfalto():
    defs = (
        '<linearGradient id="tar" x1="0" y1="0" x2="0.3" y2="1">'
        '<stop offset="0" stop-color="#4a4e55"/><stop offset="1" stop-color="#2f3237"/></linearGradient>'
        + texture_filter(
            "asphalt",
            # Aggregate: lit grit, plus sparse pale stones and dark pits.
            '<feTurbulence type="fractalNoise" baseFrequency="0.55" numOctaves="3" seed="3" result="n"/>'
            '<feDiffuseLighting in="n" surfaceScale="1.4" diffuseConstant="1.1" lighting-color="#ffffff" result="l">'
            '<feDistantLight azimuth="235" elevation="55"/></feDiffuseLighting>'
            '<feComponentTransfer in="l" result="l2"><feFuncR type="linear" slope="0.7" intercept="0.38"/>'
            '<feFuncG type="linear" slope="0.7" intercept="0.38"/><feFuncB type="linear" slope="0.7" intercept="0.38"/>'
            '</feComponentTransfer>'
            '<feBlend in="l2" in2="SourceGraphic" mode="multiply" result="a"/>'
            '<feTurbulence type="fractalNoise" baseFrequency="0.22" numOctaves="2" seed="8" result="s"/>'
            '<feColorMatrix in="s" type="matrix" values="0 0 0 0 0.78  0 0 0 0 0.78  0 0 0 0 0.76  0 0 0 14 -9.2" result="pale"/>'
            '<feComponentTransfer in="pale" result="pale2"><feFuncA type="linear" slope="0.28"/></feComponentTransfer>'
            '<feComposite in="pale2" in2="a" operator="atop" result="b"/>'
            '<feColorMatrix in="s" type="matrix" values="0 0 0 0 0.05  0 0 0 0 0.05  0 0 0 0 0.06  0 0 0 -14 5.2" result="pit"/>'
            '<feComponentTransfer in="pit" result="pit2"><feFuncA type="linear" slope="0.6"/></feComponentTransfer>'
            '<feComposite in="pit2" in2="b" operator="atop"/>')
    )
    body = rrect(INNER, 'fill="url(#tar)" filter="url(#asphalt)"') + inner_bevel()
    render("Img/Sprites/btn_asfalto.png", BW, BH, body, defs)


def btn_pelle():
    x, y, w, h, r = INNER
    defs = (
        '<radialGradient id="hide" cx="50%" cy="35%" r="80%">'
        '<stop offset="0" stop-color="#7a4726"/><stop offset="1" stop-color="#4a2813"/></radialGradient>'
        + texture_filter(
            "grain",
            '<feTurbulence type="turbulence" baseFrequency="0.16" numOctaves="2" seed="7" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.2 0 0 0 0" result="hgt"/>'
            '<feComponentTransfer in="hgt" result="hg"><feFuncA type="gamma" amplitude="1" exponent="0.45" offset="0"/></feComponentTransfer>'
            '<feGaussianBlur in="hg" stdDeviation="0.6" result="hb"/>'
            '<feDiffuseLighting in="hb" surfaceScale="1.5" diffuseConstant="1.0" lighting-color="#ffffff" result="l">'
            '<feDistantLight azimuth="225" elevation="58"/></feDiffuseLighting>'
            '<feComponentTransfer in="l" result="l2"><feFuncR type="linear" slope="1.05" intercept="0.2"/>'
            '<feFuncG type="linear" slope="1.05" intercept="0.2"/><feFuncB type="linear" slope="1.05" intercept="0.2"/>'
            '</feComponentTransfer>'
            '<feBlend in="l2" in2="SourceGraphic" mode="multiply"/>')
    )
    stitch = (x + 10, y + 10, w - 20, h - 20, r - 8)
    body = (
        rrect(INNER, 'fill="url(#hide)" filter="url(#grain)"')
        + inner_bevel()
        # Saddle stitching: a dark groove under light thread.
        + rrect((stitch[0], stitch[1] + 1.2) + stitch[2:],
                'fill="none" stroke="#1c0d04" stroke-opacity="0.55" stroke-width="3" stroke-dasharray="9 6"')
        + rrect(stitch, 'fill="none" stroke="#e2c29b" stroke-opacity="0.85" stroke-width="2.4" '
                        'stroke-dasharray="9 6" stroke-linecap="round"')
    )
    render("Img/Sprites/btn_pelle.png", BW, BH, body, defs)


# --- 9-slice widget pieces -----------------------------------------------------

def pannello():
    defs = (
        '<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2a3140" stop-opacity="0.74"/>'
        '<stop offset="1" stop-color="#10141c" stop-opacity="0.78"/></linearGradient>'
        '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.26"/>'
        '<stop offset="0.3" stop-color="#ffffff" stop-opacity="0.08"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.05"/></linearGradient>'
    )
    body = ('<rect x="0" y="0" width="200" height="200" rx="24" fill="url(#glass)"/>'
            '<rect x="0.75" y="0.75" width="198.5" height="198.5" rx="23.25" fill="none" '
            'stroke="url(#rim)" stroke-width="1.5"/>')
    render("Img/Sprites/pannello.png", 200, 200, body, defs)


def finestra():
    defs = (
        drop_shadow("sh", dy=2, blur=4, opacity=0.3)
        + '<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#f3f5f8"/></linearGradient>'
    )
    body = ('<g filter="url(#sh)"><rect x="12" y="12" width="176" height="176" rx="28" fill="url(#paper)"/></g>'
            '<rect x="12.5" y="12.5" width="175" height="175" rx="27.5" fill="none" stroke="#0b1a33" '
            'stroke-opacity="0.07"/>')
    render("Img/Sprites/finestra.png", 200, 200, body, defs)


def pulsante(name, top, bottom):
    defs = (
        drop_shadow("sh", dy=2, blur=2.2, opacity=0.35)
        + f'<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
        '<stop offset="0.25" stop-color="#ffffff" stop-opacity="0"/>'
        '<stop offset="0.85" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></linearGradient>'
    )
    body = ('<g filter="url(#sh)"><rect x="6" y="4" width="188" height="68" rx="22" fill="url(#fill)"/></g>'
            '<rect x="7" y="5" width="186" height="66" rx="21" fill="none" stroke="url(#rim)" stroke-width="2"/>')
    render(f"Img/Sprites/{name}.png", 200, 80, body, defs)


def barra():
    defs = (
        '<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#5aa8ff"/><stop offset="1" stop-color="#2563eb"/></linearGradient>'
        '<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/>'
        '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.08"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>'
    )
    body = ('<rect x="0" y="0" width="200" height="24" rx="12" fill="url(#fill)"/>'
            '<rect x="3" y="2" width="194" height="10" rx="5" fill="url(#shine)"/>')
    render("Img/Sprites/barra.png", 200, 24, body, defs)


def barra_fondo():
    defs = (
        '<linearGradient id="track" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#05080d" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#1a2230" stop-opacity="0.4"/></linearGradient>'
        '<linearGradient id="edge" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#000000" stop-opacity="0.35"/>'
        '<stop offset="0.5" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0.22"/></linearGradient>'
    )
    body = ('<rect x="0" y="0" width="200" height="24" rx="12" fill="url(#track)"/>'
            '<rect x="0.75" y="0.75" width="198.5" height="22.5" rx="11.25" fill="none" stroke="url(#edge)" '
            'stroke-width="1.5"/>')
    render("Img/Sprites/barra_fondo.png", 200, 24, body, defs)


def spunta():
    body = ('<path d="M14,34 L27,47 L51,19" fill="none" stroke="#ffffff" stroke-width="8" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    render("Img/Sprites/spunta.png", 64, 64, body)


def punti():
    """The score badge of the quiz screen's result question: a medal on two ribbons, the star
    cut out of it, white so the screen can tint it."""
    import math
    star = []
    for i in range(10):
        r = 17 if i % 2 == 0 else 7.4
        a = math.radians(-90 + i * 36)
        star.append(f"{64 + r * math.cos(a):.2f},{74 + r * math.sin(a):.2f}")
    body = (
        '<defs><mask id="cut" maskUnits="userSpaceOnUse" x="0" y="0" width="128" height="128">'
        '<rect width="128" height="128" fill="#ffffff"/>'
        f'<path d="M{" L".join(star)} Z" fill="#000000"/></mask></defs>'
        '<path d="M40,8 L58,8 L70,44 L54,50 Z M88,8 L70,8 L58,44 L74,50 Z" fill="#ffffff"/>'
        '<circle cx="64" cy="74" r="38" fill="#ffffff" mask="url(#cut)"/>'
    )
    render("Img/Sprites/punti.png", 128, 128, body)


def cerchio():
    render("Img/Sprites/cerchio.png", 128, 128, '<circle cx="64" cy="64" r="64" fill="#ffffff"/>')


ALL = {
    "bianco": btn_bianco, "fx": btn_bianco_fx, "fx2": btn_bianco_fx_2,
    "asfalto": btn_asfalto, "pelle": btn_pelle, "pannello": pannello, "finestra": finestra,
    "pulsante": lambda: pulsante("pulsante", "#3b87f7", "#1d5fd6"),
    "rosso": lambda: pulsante("pulsante_rosso", "#f05252", "#c81e1e"),
    "verde": lambda: pulsante("pulsante_verde", "#2dbd6e", "#16884a"),
    "punti": punti,
    "barra": barra, "fondo": barra_fondo, "spunta": spunta, "cerchio": cerchio,
}


def main(names):
    for name in names or ALL:
        ALL[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
