"""The recipes of all effects, by their path under Audio/. Each module here adds its own."""

from functools import partial

# Sounds that come many times a second are trimmed, in decibels, so that they do not tire the ear.
SOFT = -4
FAINT = -8

EFFECTS = {}


def effect(path, *arguments, trim=0):
    """Registers a recipe. Stacked, it makes variants of one recipe from different arguments."""

    def register(recipe):
        EFFECTS[path] = (partial(recipe, *arguments), trim)
        return recipe

    return register


from . import battle, board, interface, jingles, spells  # noqa: E402, F401
