"""Draws runs of the campaign as an SVG: one strip for each figure, the levels from left to right."""

from statistics import mean

WIDTH, LEFT, RIGHT = 1000, 60, 20
STRIP, GAP = 110, 52
PAPER, INK, RULE = "#fffaf0", "#3b2a1e", "#e6d9c3"
COPPER, PLUM, RED, BLUE, GOLD = "#d98a4b", "#7b4a8c", "#cf4444", "#3b78b8", "#c79a12"


def _text(x, y, words, anchor="start", colour=INK, size=12):
    return (f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}" '
            f'font-size="{size}">{words}</text>')


class _Strip:
    def __init__(self, index, count, most):
        self.top = GAP + index * (STRIP + GAP) - 12
        self.count, self.most = count, most
        self.pitch = (WIDTH - LEFT - RIGHT) / count

    def x(self, number):
        return LEFT + (number - 0.5) * self.pitch

    def y(self, value):
        return self.top + STRIP * (1 - value / self.most)

    def frame(self, title):
        yield _text(LEFT, self.top - 12, title, size=14)
        for value in sorted({0, self.most // 2, self.most}):
            yield f'<path d="M{LEFT} {self.y(value):.1f}H{WIDTH - RIGHT}" stroke="{RULE}"/>'
            yield _text(LEFT - 8, self.y(value) + 4, value, "end")
        for number in range(5, self.count + 1, 5):
            yield _text(self.x(number), self.y(0) + 15, number, "middle", size=10)

    def bars(self, samples, colour):
        """The mean of each level, and a dot for its highest."""
        for number, values in enumerate(samples, 1):
            x, fill = self.x(number), PLUM if number % 5 == 0 else colour
            yield (f'<path d="M{x:.1f} {self.y(0):.1f}V{self.y(mean(values)):.1f}" '
                   f'stroke="{fill}" stroke-width="{self.pitch * 0.7:.1f}"/>')
            if max(values) > mean(values):
                yield f'<circle cx="{x:.1f}" cy="{self.y(max(values)):.1f}" r="1.7" fill="{fill}"/>'

    def line(self, samples, colour):
        points = " ".join(
            f"{self.x(number):.1f},{self.y(mean(values)):.1f}"
            for number, values in enumerate(samples, 1))
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>'


STRIPS = [
    ("Tries (bar: mean of the runs, dot: the most, plum: a boss)", _Strip.bars, {"tries": COPPER}),
    ("Turns, all tries together", _Strip.bars, {"turns": COPPER}),
    ("Gold left after shopping", _Strip.line, {"gold": GOLD}),
    ("Upgrade levels (red: health, blue: attack)", _Strip.line, {"health": RED, "attack": BLUE}),
]


def chart(runs):
    count = max(len(run.levels) for run in runs)
    by_level = [[run.levels[index] for run in runs if index < len(run.levels)] for index in range(count)]
    height = len(STRIPS) * (STRIP + GAP) + 20
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
             'font-family="Open Sans, sans-serif">',
             f'<rect width="100%" height="100%" fill="{PAPER}"/>']
    for index, (title, draw, colours) in enumerate(STRIPS):
        series = {figure: [[getattr(level, figure) for level in levels] for levels in by_level]
                  for figure in colours}
        strip = _Strip(index, count, max(max(map(max, samples)) for samples in series.values()) or 1)
        parts += strip.frame(title)
        for figure, colour in colours.items():
            parts += draw(strip, series[figure], colour)
    return "\n".join(parts + ["</svg>\n"])
