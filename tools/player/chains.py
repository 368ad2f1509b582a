"""Finds the chain that does the most damage. A cell is (column, row)."""

SNACKS = {"CANDY", "COCA", "POTATOFIRING", "CHEESE", "CAKE"}
MEDALS = {"x3": 3, "x4": 4, "x5": 5}


def swings(tiles, chain):
    """The strength of each swing, as a multiple of the hero's attack."""
    return [1] * (len(chain) - 1) + [max(MEDALS.get(tiles[row][column], 1) for column, row in chain)]


def best_chain(tiles):
    """Empty when there is no chain at all."""
    kinds = {(column, row): kind for row, line in enumerate(tiles) for column, kind in enumerate(line)}
    bits = {cell: 1 << index for index, cell in enumerate(kinds)}
    around = {
        (column, row): [
            cell for cell in ((column + x, row + y) for y in (-1, 0, 1) for x in (-1, 0, 1))
            if cell in kinds]
        for column, row in kinds}
    best, most = [], 1
    # Which cells a chain has taken and where it ends is all that matters to how it can go on.
    seen = set()

    def grow(chain, taken, multiplier):
        nonlocal best, most
        if (chain[-1], taken) in seen:
            return
        seen.add((chain[-1], taken))
        if len(chain) - 1 + multiplier > most:
            best, most = chain, len(chain) - 1 + multiplier
        for cell in around[chain[-1]]:
            if taken & bits[cell]:
                continue
            if kinds[cell] == kinds[chain[0]]:
                grow(chain + [cell], taken | bits[cell], multiplier)
            elif multiplier == 1 and kinds[cell] in MEDALS:
                grow(chain + [cell], taken | bits[cell], MEDALS[kinds[cell]])

    for cell, kind in kinds.items():
        if kind in SNACKS:
            grow([cell], bits[cell], 1)
    return best
