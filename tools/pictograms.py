"""Small symbols drawn into a square box of a canvas: arrows, marks, tools and
emblems that the interface pictures put on buttons, icons and picture sets.
draw(canvas, name, x, y, size, colour) draws one; a name without a symbol
is written in letters."""

# The dark of holes and pupils: near black, so black-keyed draws keep it.
HOLE = (16, 16, 20)


def _arrow(c, x, y, s, col, direction):
    m, q = s // 2, s // 6
    shapes = {
        "up": [(x + m, y + q), (x + s - q, y + m + 1), (x + q, y + m + 1)],
        "down": [(x + q, y + m - 1), (x + s - q, y + m - 1), (x + m, y + s - q)],
        "left": [(x + q, y + m), (x + m + 1, y + q), (x + m + 1, y + s - q)],
        "right": [(x + s - q, y + m), (x + m - 1, y + q), (x + m - 1, y + s - q)],
    }
    c.polygon(shapes[direction], col)
    bar = max(s // 8, 1)
    if direction == "up":
        c.fill(x + m - bar, y + m, 2 * bar, s - q - m, col)
    elif direction == "down":
        c.fill(x + m - bar, y + q, 2 * bar, m - q, col)
    elif direction == "left":
        c.fill(x + m, y + m - bar, s - q - m, 2 * bar, col)
    else:
        c.fill(x + q, y + m - bar, m - q, 2 * bar, col)


def _cross(c, x, y, s, col):
    t = max(s // 7, 1)
    c.line(x + s // 4, y + s // 4, x + s - 1 - s // 4, y + s - 1 - s // 4, col, t)
    c.line(x + s - 1 - s // 4, y + s // 4, x + s // 4, y + s - 1 - s // 4, col, t)


def _check(c, x, y, s, col):
    t = max(s // 7, 1)
    c.line(x + s // 5, y + s // 2, x + 2 * s // 5, y + s - 1 - s // 5, col, t)
    c.line(x + 2 * s // 5, y + s - 1 - s // 5, x + s - 1 - s // 6, y + s // 5, col, t)


def _plus(c, x, y, s, col):
    t = max(s // 6, 1)
    c.fill(x + s // 5, y + (s - t) // 2, s - 2 * (s // 5), t, col)
    c.fill(x + (s - t) // 2, y + s // 5, t, s - 2 * (s // 5), col)


def _minus(c, x, y, s, col):
    t = max(s // 6, 1)
    c.fill(x + s // 5, y + (s - t) // 2, s - 2 * (s // 5), t, col)


def _star(c, x, y, s, col):
    m = s // 2
    r, q = s // 2 - 1, s // 5
    pts = [(0, -r), (q // 2 + 1, -q // 2), (r, -q // 2), (q, q // 2), (r * 3 // 4, r),
           (0, q + 1), (-r * 3 // 4, r), (-q, q // 2), (-r, -q // 2), (-q // 2 - 1, -q // 2)]
    c.polygon([(x + m + px, y + m + py) for px, py in pts], col)


def _shield(c, x, y, s, col):
    q = s // 5
    c.polygon([(x + q, y + q), (x + s - q, y + q), (x + s - q, y + s // 2),
               (x + s // 2, y + s - q // 2 - 1), (x + q, y + s // 2)], col)


def _target(c, x, y, s, col):
    c.ring(x * 2 + s, y * 2 + s, s - 2, 3, col)
    c.ring(x * 2 + s, y * 2 + s, s // 2, 3, col)
    c.fill(x + s // 2, y + 1, 1, s - 2, col)
    c.fill(x + 1, y + s // 2, s - 2, 1, col)


def _planet(c, x, y, s, col):
    c.disc(x * 2 + s, y * 2 + s, s * 2 // 3, col)
    c.line(x + 1, y + s * 2 // 3, x + s - 2, y + s // 3, col)


def _ship(c, x, y, s, col):
    c.polygon([(x + s - s // 8, y + s // 2), (x + s // 6, y + s // 5),
               (x + s // 3, y + s // 2), (x + s // 6, y + s - s // 5)], col)


def _gear(c, x, y, s, col):
    m = s // 2
    t = max(s // 6, 1)
    c.fill(x + m - t // 2 - t // 2, y + 1, t + 1, s - 2, col)
    c.fill(x + 1, y + m - t // 2 - t // 2, s - 2, t + 1, col)
    c.line(x + s // 5, y + s // 5, x + s - 1 - s // 5, y + s - 1 - s // 5, col, t)
    c.line(x + s - 1 - s // 5, y + s // 5, x + s // 5, y + s - 1 - s // 5, col, t)
    c.disc(x * 2 + s, y * 2 + s, s * 3 // 5, col)
    c.disc(x * 2 + s, y * 2 + s, s // 4, HOLE)


def _eye(c, x, y, s, col):
    m = s // 2
    c.polygon([(x + 1, y + m), (x + m, y + s // 5), (x + s - 1, y + m), (x + m, y + s - s // 5)],
              col)
    c.disc(x * 2 + s, y * 2 + s, s // 3, HOLE)


def _flask(c, x, y, s, col):
    q = s // 5
    c.fill(x + s // 2 - q // 2 - 1, y + q // 2, q + 2, s // 3, col)
    c.polygon([(x + s // 2 - q // 2 - 1, y + s // 3), (x + s // 2 + q // 2 + 1, y + s // 3),
               (x + s - q // 2 - 1, y + s - q // 2 - 1), (x + q // 2, y + s - q // 2 - 1)], col)


def _coin(c, x, y, s, col):
    c.disc(x * 2 + s, y * 2 + s, s - 2, col)
    c.ring(x * 2 + s, y * 2 + s, s * 2 // 3, 2, HOLE)


def _factory(c, x, y, s, col):
    q = s // 5
    c.fill(x + 1, y + s // 2, s - 2, s // 2 - 1, col)
    c.fill(x + s - 2 * q, y + q // 2, q, s // 2, col)
    c.polygon([(x + 1, y + s // 2), (x + s // 3, y + s // 3), (x + s // 3, y + s // 2)], col)


def _person(c, x, y, s, col):
    c.disc(x * 2 + s, y * 2 + s * 3 // 5, s // 3, col)
    c.polygon([(x + s // 5, y + s - 1), (x + s // 2, y + s // 2), (x + s - s // 5, y + s - 1)],
              col)


def _bolt(c, x, y, s, col):
    c.polygon([(x + s * 3 // 5, y + 1), (x + s // 4, y + s * 3 // 5), (x + s // 2, y + s * 3 // 5),
               (x + s * 2 // 5, y + s - 1), (x + s * 3 // 4, y + s * 2 // 5),
               (x + s // 2, y + s * 2 // 5)], col)


def _wrench(c, x, y, s, col):
    t = max(s // 6, 2)
    c.line(x + s // 4, y + s - 1 - s // 4, x + s - 1 - s // 3, y + s // 3, col, t)
    c.ring(x * 2 + s * 3 // 2, y * 2 + s // 2, s // 2, 3, col)


def _flag(c, x, y, s, col):
    c.fill(x + s // 5, y + 1, max(s // 10, 1), s - 2, col)
    c.polygon([(x + s // 5, y + 1), (x + s - s // 6, y + s // 4), (x + s // 5, y + s // 2)], col)


def _skull(c, x, y, s, col):
    c.disc(x * 2 + s, y * 2 + s * 4 // 5, s * 3 // 4, col)
    c.fill(x + s // 3, y + s // 2, s // 3 + 1, s // 3, col)
    c.disc(x * 2 + s * 2 // 3, y * 2 + s * 4 // 5, s // 5, HOLE)
    c.disc(x * 2 + s * 4 // 3, y * 2 + s * 4 // 5, s // 5, HOLE)


def _heart(c, x, y, s, col):
    c.disc(x * 2 + s * 2 // 3, y * 2 + s * 2 // 3, s // 3 + 1, col)
    c.disc(x * 2 + s * 4 // 3, y * 2 + s * 2 // 3, s // 3 + 1, col)
    c.polygon([(x + s // 6, y + s // 3 + 1), (x + s - s // 6, y + s // 3 + 1),
               (x + s // 2, y + s - s // 6)], col)


def _drop(c, x, y, s, col):
    c.disc(x * 2 + s, y * 2 + s * 6 // 5, s // 2 + 1, col)
    c.polygon([(x + s // 2, y + s // 6), (x + s // 4 + 1, y + s // 2 + 1),
               (x + s - s // 4, y + s // 2 + 1)], col)


def _crate(c, x, y, s, col):
    q = s // 5
    c.frame(x + q, y + q, s - 2 * q, s - 2 * q, col, max(s // 12, 1))
    c.line(x + q, y + q, x + s - q - 1, y + s - q - 1, col)
    c.line(x + s - q - 1, y + q, x + q, y + s - q - 1, col)


def _stop(c, x, y, s, col):
    c.ring(x * 2 + s, y * 2 + s, s - 2, max(s // 5, 2), col)
    c.line(x + s // 4, y + s // 4, x + s - 1 - s // 4, y + s - 1 - s // 4, col, max(s // 8, 1))


def _letters(text):
    def draw(c, x, y, s, col):
        scale = max(1, min(s // 8, (s - 2) // max(len(text) * 6 - 1, 1)))
        w = c.text_width(text, scale)
        c.text(x + (s - w) // 2, y + (s - 7 * scale) // 2, text, col, scale)
    return draw


def _pause(c, x, y, s, col):
    c.fill(x + s // 4, y + s // 5, s // 6 + 1, s - 2 * (s // 5), col)
    c.fill(x + s - s // 4 - s // 6 - 1, y + s // 5, s // 6 + 1, s - 2 * (s // 5), col)


def _play(c, x, y, s, col):
    c.polygon([(x + s // 4, y + s // 5), (x + s - s // 5, y + s // 2),
               (x + s // 4, y + s - s // 5)], col)


def _grid(c, x, y, s, col):
    for i in range(1, 4):
        c.fill(x + 1, y + i * s // 4, s - 2, 1, col)
        c.fill(x + i * s // 4, y + 1, 1, s - 2, col)


def _bars(c, x, y, s, col):
    w = max(s // 6, 1)
    for i in range(3):
        h = (i + 1) * (s - 4) // 3
        c.fill(x + 2 + i * (w + 2), y + s - 2 - h, w, h, col)


def _orbit(c, x, y, s, col):
    c.ring(x * 2 + s, y * 2 + s, s - 2, 2, col)
    c.disc(x * 2 + s, y * 2 + s, s // 3, col)
    c.disc(x * 2 + s * 7 // 4, y * 2 + s // 2, s // 5 + 1, col)


def _home(c, x, y, s, col):
    c.polygon([(x + s // 2, y + s // 6), (x + s - s // 8, y + s // 2), (x + s // 8, y + s // 2)],
              col)
    c.fill(x + s // 4, y + s // 2, s // 2, s // 3, col)


SYMBOLS = {
    "up": lambda c, x, y, s, col: _arrow(c, x, y, s, col, "up"),
    "down": lambda c, x, y, s, col: _arrow(c, x, y, s, col, "down"),
    "left": lambda c, x, y, s, col: _arrow(c, x, y, s, col, "left"),
    "right": lambda c, x, y, s, col: _arrow(c, x, y, s, col, "right"),
    "cross": _cross, "check": _check, "plus": _plus, "minus": _minus, "star": _star,
    "shield": _shield, "target": _target, "planet": _planet, "ship": _ship, "gear": _gear,
    "eye": _eye, "flask": _flask, "coin": _coin, "factory": _factory, "person": _person,
    "bolt": _bolt, "wrench": _wrench, "flag": _flag, "skull": _skull, "heart": _heart,
    "drop": _drop, "crate": _crate, "stop": _stop, "pause": _pause, "play": _play,
    "grid": _grid, "bars": _bars, "orbit": _orbit, "home": _home,
    "help": _letters("?"), "info": _letters("I"), "warn": _letters("!"), "name": _letters("A"),
}


def draw(canvas, name, x, y, size, colour):
    if name in SYMBOLS:
        SYMBOLS[name](canvas, x, y, size, colour)
    else:
        _letters(name)(canvas, x, y, size, colour)
