"""Geometric stroked lettering for the two wordmarks ("Orvana", "Boravia").

Letters are centre-line paths drawn with one round stroke, so the marks stay crisp
and do not depend on the fonts installed. Only the letters the marks need exist."""


def _glyph(ch, x, base, h, cap):
    """Returns (path, advance) for one letter whose left edge is x."""
    r = h / 2
    mid = base - r
    if ch == "O":
        rc = cap / 2
        cy = base - rc
        return (f"M{x},{cy} A{rc},{rc} 0 1 0 {x + cap},{cy} A{rc},{rc} 0 1 0 {x},{cy}", cap)
    if ch == "o":
        return (f"M{x},{mid} A{r},{r} 0 1 0 {x + h},{mid} A{r},{r} 0 1 0 {x},{mid}", h)
    if ch == "a":
        return (f"M{x},{mid} A{r},{r} 0 1 0 {x + h},{mid} A{r},{r} 0 1 0 {x},{mid} "
                f"M{x + h},{base - h} V{base}", h)
    if ch == "n":
        return (f"M{x},{base - h} V{base} M{x},{mid} A{r},{r} 0 0 1 {x + h},{mid} V{base}", h)
    if ch == "r":
        w = 0.58 * h
        return (f"M{x},{base - h} V{base} M{x},{base - 0.42 * h} "
                f"C{x},{base - 0.86 * h} {x + 0.22 * w},{base - h} {x + w},{base - h}", w)
    if ch == "v":
        w = 0.98 * h
        return (f"M{x},{base - h} L{x + w / 2},{base} L{x + w},{base - h}", w)
    if ch == "i":
        return (f"M{x},{base - h} V{base} M{x},{base - 1.42 * h} V{base - 1.42 * h}", 0)
    if ch == "B":
        top = base - cap
        r1 = cap * 0.235
        r2 = (cap - 2 * r1) / 2
        w1, w2 = cap * 0.28, cap * 0.3
        return (f"M{x},{top} V{base} M{x},{top} H{x + w1} A{r1},{r1} 0 0 1 {x + w1},{top + 2 * r1} H{x} "
                f"M{x + w1},{top + 2 * r1} H{x + w2} A{r2},{r2} 0 0 1 {x + w2},{base} H{x}", w2 + r2)
    raise ValueError(f"no lettering for {ch!r}")


# Extra room after letters whose right side is open or round, for even colour.
_SPACE_AFTER = {"r": -0.08, "v": -0.04, "i": 0.05}


def word(text, x, base, h, cap, weight, tracking=0.3):
    """Path data for the word starting at x (left edge of the ink) and its ink width."""
    d, pos = [], x + weight / 2
    for i, ch in enumerate(text):
        path, adv = _glyph(ch, pos, base, h, cap)
        d.append(path)
        pos += adv
        if i < len(text) - 1:
            pos += weight + (tracking + _SPACE_AFTER.get(ch, 0.0)) * h
    return " ".join(d), pos + weight / 2 - x


def centred_word(text, centre_x, base, h, cap, weight, tracking=0.3):
    _, width = word(text, 0, base, h, cap, weight, tracking)
    return word(text, centre_x - width / 2, base, h, cap, weight, tracking)[0], width
