"""Full-screen theme backgrounds (Img/Sfondi), 810x1440 (the 405x720 screen at 2x).
Calm, mostly mid-to-dark textures: large text and buttons sit on top of them."""

import sys

from common import render

W, H = 810, 1440
BLEED = 32  # rendered beyond the edges and cropped: no seams from lighting or warping


def region(fid, extra=""):
    # The region overhangs the canvas so lighting has no dark seam at the edges.
    return (f'<filter id="{fid}" x="-24" y="-24" width="{W + 48}" height="{H + 48}" '
            f'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {extra}>')


def vignette(gid, edge, strength, cy="45%"):
    return (f'<radialGradient id="{gid}" cx="50%" cy="{cy}" r="75%">'
            f'<stop offset="0.45" stop-color="{edge}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{edge}" stop-opacity="{strength}"/>'
            "</radialGradient>")


def leather():
    defs = (
        '<radialGradient id="base" cx="50%" cy="38%" r="85%">'
        '<stop offset="0" stop-color="#89532e"/><stop offset="0.55" stop-color="#6e3f20"/>'
        '<stop offset="1" stop-color="#4c2912"/></radialGradient>'
        + vignette("vig", "#170a03", 0.7)
        + region("grain")
        # Pebbled grain: ridged noise gives a net of thin crevices around rounded
        # cells; read as a height map and lit from the top left.
        + '<feTurbulence type="turbulence" baseFrequency="0.085" numOctaves="2" seed="7" result="n"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.2 0 0 0 0" result="h"/>'
        '<feComponentTransfer in="h" result="hg"><feFuncA type="gamma" amplitude="1" exponent="0.45" offset="0"/></feComponentTransfer>'
        # Perlin noise is zero on its lattice; warping the grain hides that grid.
        '<feTurbulence type="fractalNoise" baseFrequency="0.013" numOctaves="2" seed="29" result="warp"/>'
        '<feDisplacementMap in="hg" in2="warp" scale="26" xChannelSelector="R" yChannelSelector="G" result="hw"/>'
        '<feGaussianBlur in="hw" stdDeviation="0.9" result="hb"/>'
        '<feDiffuseLighting in="hb" surfaceScale="1.3" diffuseConstant="1.0" lighting-color="#ffffff" result="pebble">'
        '<feDistantLight azimuth="225" elevation="58"/></feDiffuseLighting>'
        # Soft folds: low-frequency ridged noise, lit the same way.
        '<feTurbulence type="fractalNoise" baseFrequency="0.0043 0.0061" numOctaves="3" seed="11" result="c"/>'
        '<feColorMatrix in="c" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  1.6 0 0 0 -0.3" result="ch"/>'
        '<feGaussianBlur in="ch" stdDeviation="2.5" result="chb"/>'
        '<feDiffuseLighting in="chb" surfaceScale="6" diffuseConstant="1" lighting-color="#ffffff" result="crease">'
        '<feDistantLight azimuth="225" elevation="62"/></feDiffuseLighting>'
        '<feBlend in="pebble" in2="crease" mode="multiply" result="light"/>'
        '<feComponentTransfer in="light" result="lightn">'
        '<feFuncR type="linear" slope="1.05" intercept="0.2"/>'
        '<feFuncG type="linear" slope="1.05" intercept="0.2"/>'
        '<feFuncB type="linear" slope="1.05" intercept="0.2"/></feComponentTransfer>'
        '<feBlend in="lightn" in2="SourceGraphic" mode="multiply" result="lit"/>'
        # Gentle colour clouding so the hide is not perfectly even.
        '<feTurbulence type="fractalNoise" baseFrequency="0.008" numOctaves="3" seed="5" result="m"/>'
        '<feColorMatrix in="m" type="matrix" values="0 0 0 0 0.2  0 0 0 0 0.09  0 0 0 0 0.03  0 0 0 -1.6 1.0" result="mb"/>'
        '<feComponentTransfer in="mb" result="mb2"><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
        '<feComposite in="mb2" in2="lit" operator="atop" result="blot"/>'
        '<feComposite in="blot" in2="SourceAlpha" operator="in"/>'
        "</filter>"
    )
    body = (f'<rect x="-24" y="-24" width="{W + 48}" height="{H + 48}" fill="url(#base)" filter="url(#grain)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    render("Img/Sfondi/Leather.png", W, H, body, defs, opaque=True, bleed=BLEED)


def metal():
    defs = (
        # Broad anisotropic sheen bands, as a brushed sheet reflects a soft light.
        '<linearGradient id="sheen" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#5d646c"/><stop offset="0.28" stop-color="#8a929b"/>'
        '<stop offset="0.5" stop-color="#646b73"/><stop offset="0.74" stop-color="#7d858e"/>'
        '<stop offset="1" stop-color="#4b5158"/></linearGradient>'
        + vignette("vig", "#111418", 0.55)
        + region("brush")
        # Streaks: noise stretched along x.
        + '<feTurbulence type="fractalNoise" baseFrequency="0.0015 0.55" numOctaves="3" seed="2" result="n"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1.6 -0.55" result="hi"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.6 1.05" result="lo"/>'
        '<feComponentTransfer in="hi" result="hi2"><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
        '<feComponentTransfer in="lo" result="lo2"><feFuncA type="linear" slope="0.4"/></feComponentTransfer>'
        '<feComposite in="hi2" in2="SourceGraphic" operator="atop" result="a"/>'
        '<feComposite in="lo2" in2="a" operator="atop" result="b"/>'
        # A second, finer pass of hairline scratches.
        '<feTurbulence type="fractalNoise" baseFrequency="0.004 1.2" numOctaves="2" seed="9" result="f"/>'
        '<feColorMatrix in="f" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 2.2 -1.2" result="fh"/>'
        '<feComponentTransfer in="fh" result="fh2"><feFuncA type="linear" slope="0.25"/></feComponentTransfer>'
        '<feComposite in="fh2" in2="b" operator="atop"/>'
        "</filter>"
    )
    body = (f'<rect x="-24" y="-24" width="{W + 48}" height="{H + 48}" fill="url(#sheen)" filter="url(#brush)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    render("Img/Sfondi/Metal.png", W, H, body, defs, opaque=True, bleed=BLEED)


def wood():
    plank = 162  # five vertical planks across the screen
    # A saw-tooth transfer turns smooth noise into the dense lines of growth rings.
    rings = " ".join(("0.15 0.9" if i % 3 else "0.05 0.6") for i in range(14))
    defs = (
        '<linearGradient id="base" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#213a5c"/><stop offset="1" stop-color="#172a47"/></linearGradient>'
        + vignette("vig", "#050a14", 0.6)
    )
    planks = []
    for i, (seed, shade) in enumerate(zip((4, 19, 27, 33, 41), (0.0, 0.035, -0.03, 0.05, 0.01))):
        x = i * plank
        fid = f"grain{i}"
        defs += (
            f'<filter id="{fid}" x="{x}" y="-24" width="{plank}" height="{H + 48}" '
            'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.011 0.0016" numOctaves="3" seed="{seed}" result="n"/>'
            f'<feComponentTransfer in="n" result="r"><feFuncR type="table" tableValues="{rings}"/></feComponentTransfer>'
            '<feColorMatrix in="r" type="matrix" values="0 0 0 0 0.02  0 0 0 0 0.04  0 0 0 0 0.09  0.5 0 0 0 0" result="dark"/>'
            '<feComposite in="dark" in2="SourceGraphic" operator="atop" result="a"/>'
            # Fine pores running with the grain.
            f'<feTurbulence type="fractalNoise" baseFrequency="0.5 0.012" numOctaves="2" seed="{seed + 1}" result="p"/>'
            '<feColorMatrix in="p" type="matrix" values="0 0 0 0 0.55  0 0 0 0 0.68  0 0 0 0 0.88  0 0 0 1.3 -0.5" result="ph"/>'
            '<feComponentTransfer in="ph" result="ph2"><feFuncA type="linear" slope="0.2"/></feComponentTransfer>'
            '<feComposite in="ph2" in2="a" operator="atop" result="b"/>'
            # A faint relief so the stain reads as a surface, not a print.
            '<feDiffuseLighting in="r" surfaceScale="1.5" diffuseConstant="1.12" lighting-color="#ffffff" result="l">'
            '<feDistantLight azimuth="180" elevation="68"/></feDiffuseLighting>'
            '<feBlend in="l" in2="b" mode="multiply" result="c"/>'
            '<feComposite in="c" in2="SourceAlpha" operator="in"/>'
            "</filter>"
        )
        colour = "#ffffff" if shade > 0 else "#000000"
        planks.append(
            f'<rect x="{x}" y="-24" width="{plank}" height="{H + 48}" fill="url(#base)" filter="url(#{fid})"/>'
            f'<rect x="{x}" y="0" width="{plank}" height="{H}" fill="{colour}" opacity="{abs(shade):.3f}"/>')
    seams = []
    for i in range(1, 5):
        x = i * plank
        seams.append(f'<rect x="{x - 2}" y="0" width="3" height="{H}" fill="#04080f" opacity="0.7"/>'
                     f'<rect x="{x + 1}" y="0" width="1.5" height="{H}" fill="#7d9cc4" opacity="0.16"/>')
    body = "".join(planks) + "".join(seams) + f'<rect width="{W}" height="{H}" fill="url(#vig)"/>'
    render("Img/Sfondi/Wood.png", W, H, body, defs, opaque=True, bleed=BLEED)


def old_paper():
    defs = (
        '<radialGradient id="base" cx="50%" cy="45%" r="75%">'
        '<stop offset="0" stop-color="#f4e7c8"/><stop offset="0.7" stop-color="#ead7ac"/>'
        '<stop offset="1" stop-color="#d2b47c"/></radialGradient>'
        + vignette("vig", "#7a5525", 0.45)
        + region("paper")
        # Stains: low-frequency blotches in a warm brown.
        + '<feTurbulence type="fractalNoise" baseFrequency="0.005" numOctaves="4" seed="21" result="m"/>'
        '<feColorMatrix in="m" type="matrix" values="0 0 0 0 0.55  0 0 0 0 0.4  0 0 0 0 0.18  0 0 0 -2.4 1.35" result="st"/>'
        '<feComponentTransfer in="st" result="st2"><feFuncA type="linear" slope="0.32"/></feComponentTransfer>'
        '<feComposite in="st2" in2="SourceGraphic" operator="atop" result="a"/>'
        # Fibres and tooth.
        '<feTurbulence type="fractalNoise" baseFrequency="0.7" numOctaves="3" seed="3" result="f"/>'
        '<feDiffuseLighting in="f" surfaceScale="0.9" diffuseConstant="1.12" lighting-color="#ffffff" result="l">'
        '<feDistantLight azimuth="225" elevation="62"/></feDiffuseLighting>'
        '<feComponentTransfer in="l" result="l2">'
        '<feFuncR type="linear" slope="0.35" intercept="0.68"/><feFuncG type="linear" slope="0.35" intercept="0.68"/>'
        '<feFuncB type="linear" slope="0.35" intercept="0.68"/></feComponentTransfer>'
        '<feBlend in="l2" in2="a" mode="multiply" result="b"/>'
        # Foxing: a few small brown age spots.
        '<feTurbulence type="fractalNoise" baseFrequency="0.035" numOctaves="2" seed="13" result="s"/>'
        '<feColorMatrix in="s" type="matrix" values="0 0 0 0 0.52  0 0 0 0 0.36  0 0 0 0 0.16  0 0 0 24 -18.2" result="sf"/>'
        '<feGaussianBlur in="sf" stdDeviation="2" result="sf1"/>'
        '<feComponentTransfer in="sf1" result="sf2"><feFuncA type="linear" slope="0.14"/></feComponentTransfer>'
        '<feComposite in="sf2" in2="b" operator="atop" result="c"/>'
        '<feComposite in="c" in2="SourceAlpha" operator="in"/>'
        "</filter>"
    )
    body = (f'<rect x="-24" y="-24" width="{W + 48}" height="{H + 48}" fill="url(#base)" filter="url(#paper)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    render("Img/Sfondi/OldPaper.png", W, H, body, defs, opaque=True, bleed=BLEED)


def stone_rose():
    defs = (
        '<linearGradient id="base" x1="0" y1="0" x2="0.6" y2="1">'
        '<stop offset="0" stop-color="#eee4df"/><stop offset="0.55" stop-color="#e5d5cf"/>'
        '<stop offset="1" stop-color="#d6c1ba"/></linearGradient>'
        + vignette("vig", "#6e4a48", 0.3)
        + region("stone")
        # Clouding in the stone.
        + '<feTurbulence type="fractalNoise" baseFrequency="0.006" numOctaves="5" seed="31" result="m"/>'
        '<feColorMatrix in="m" type="matrix" values="0 0 0 0 0.66  0 0 0 0 0.5  0 0 0 0 0.48  0 0 0 -2 1.15" result="cl"/>'
        '<feComponentTransfer in="cl" result="cl2"><feFuncA type="linear" slope="0.22"/></feComponentTransfer>'
        '<feComposite in="cl2" in2="SourceGraphic" operator="atop" result="a"/>'
        # Faint veins: thin ridges where ridged noise crosses zero.
        # Mineral speckle: sparse fine grains, darker and lighter than the ground.
        '<feTurbulence type="fractalNoise" baseFrequency="0.28" numOctaves="2" seed="17" result="v"/>'
        '<feColorMatrix in="v" type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.3  0 0 0 0 0.3  0 0 0 12 -7.9" result="vd"/>'
        '<feComponentTransfer in="vd" result="vd2"><feFuncA type="linear" slope="0.3"/></feComponentTransfer>'
        '<feComposite in="vd2" in2="a" operator="atop" result="a2"/>'
        '<feColorMatrix in="v" type="matrix" values="0 0 0 0 1  0 0 0 0 0.97  0 0 0 0 0.96  0 0 0 -12 4.6" result="vl"/>'
        '<feComponentTransfer in="vl" result="vl2"><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
        '<feComposite in="vl2" in2="a2" operator="atop" result="b"/>'
        # Sandy tooth.
        '<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="6" result="t"/>'
        '<feDiffuseLighting in="t" surfaceScale="0.8" diffuseConstant="1.15" lighting-color="#ffffff" result="l">'
        '<feDistantLight azimuth="225" elevation="62"/></feDiffuseLighting>'
        '<feComponentTransfer in="l" result="l2">'
        '<feFuncR type="linear" slope="0.3" intercept="0.72"/><feFuncG type="linear" slope="0.3" intercept="0.72"/>'
        '<feFuncB type="linear" slope="0.3" intercept="0.72"/></feComponentTransfer>'
        '<feBlend in="l2" in2="b" mode="multiply" result="c"/>'
        '<feComposite in="c" in2="SourceAlpha" operator="in"/>'
        "</filter>"
    )
    body = (f'<rect x="-24" y="-24" width="{W + 48}" height="{H + 48}" fill="url(#base)" filter="url(#stone)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#vig)"/>')
    render("Img/Sfondi/StoneRose.png", W, H, body, defs, opaque=True, bleed=BLEED)



def ministero():
    """The picture drawn over the quiz screen's background: a public building's front in
    white on transparent (pediment, six columns, steps), so the quiz screen can tint it."""
    w, h = 480, 400
    col_w, gap, top, base = 34, 30, 150, 318
    cols = "".join(
        f'<rect x="{63 + i * (col_w + gap)}" y="{top}" width="{col_w}" height="{base - top}" rx="4"/>'
        for i in range(6))
    body = (
        '<g fill="#ffffff">'
        '<path d="M240,20 L452,112 L28,112 Z"/>'  # pediment
        '<rect x="36" y="120" width="408" height="20" rx="3"/>'  # architrave
        + cols
        + '<rect x="36" y="326" width="408" height="16" rx="3"/>'
        '<rect x="20" y="350" width="440" height="16" rx="3"/>'
        '<rect x="4" y="374" width="472" height="16" rx="3"/>'
        '</g>'
    )
    # A roundel cut out of the pediment.
    defs = ('<mask id="roundel" maskUnits="userSpaceOnUse" x="0" y="0" width="480" height="400">'
            '<rect width="480" height="400" fill="#ffffff"/>'
            '<circle cx="240" cy="82" r="16" fill="#000000"/></mask>')
    render("Img/Quiz/Ministero.png", w, h, f'<g mask="url(#roundel)">{body}</g>', defs)

ALL = {"leather": leather, "metal": metal, "wood": wood, "paper": old_paper, "stone": stone_rose,
       "ministero": ministero}


def main(names):
    for name in names or ALL:
        ALL[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
