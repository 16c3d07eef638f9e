"""The three boss arenas (levels 7, 14 and 21)."""
from grid import Grid  # noqa: F401
from stages import at, scaled, level_common, backdrop, count  # noqa: F401


BUILT = {}
