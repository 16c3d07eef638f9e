"""The second stadium's stages."""
from grid import Grid  # noqa: F401
from stages import at, scaled, level_common, backdrop, count  # noqa: F401


BUILT = {}
