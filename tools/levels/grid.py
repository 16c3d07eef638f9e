"""A tile grid drawn in code: fill rectangles of characters, then emit the rows."""


class Grid:
    def __init__(self, width, height, origin_x, origin_y):
        self.width, self.height = width, height
        self.origin = (origin_x, origin_y)
        self.cells = [["."] * width for _ in range(height)]

    def row_of(self, y):
        """Grid row holding world height y (row 0 is the top)."""
        return self.height - 1 - (int(y) - self.origin[1])

    def col_of(self, x):
        return int(x) - self.origin[0]

    def fill(self, x0, x1, y0, y1, ch):
        """Fills world cells x0 <= x < x1, y0 <= y < y1."""
        for x in range(x0, x1):
            for y in range(y0, y1):
                c, r = self.col_of(x), self.row_of(y)
                if 0 <= c < self.width and 0 <= r < self.height:
                    self.cells[r][c] = ch

    def ground(self, x0, x1, top, bottom=None):
        """Solid ground from `bottom` (the grid's bottom by default) up to `top`, grass on top."""
        bottom = self.origin[1] if bottom is None else bottom
        self.fill(x0, x1, bottom, top, "#")
        self.fill(x0, x1, top - 1, top, "G")

    def rows(self):
        return ["".join(r) for r in self.cells]

    def tiles(self, **extra):
        t = {"origin": list(self.origin), "size": 1, "layer": "Ground", "tag": "plataformas",
             "legend": {"G": "art/grass.png", "#": "art/dirt.png", "=": "art/brick.png", "S": "art/stone.png"},
             "rows": self.rows()}
        t.update(extra)
        return t
