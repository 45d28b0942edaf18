"""Every atlas of the game, in a fixed order."""

from . import backgrounds, effects, enemies, interface, objects, settings, shaman, terrain


def all_atlases():
    result = []
    for module in (shaman, enemies, objects, terrain, backgrounds, effects, interface, settings):
        result += module.atlases()
    return result
