"""How one file in assets/ is made. A family's recipes.py has a function recipes() that yields these."""


class Recipe:
    """`make(*arguments)` returns bytes, text or a Model. A model must state its budget of `triangles`."""

    def __init__(self, path, make, *arguments, triangles=0):
        self.path = path
        self._make = make
        self._arguments = arguments
        self._budget = triangles

    def cook(self):
        """Returns the file's bytes and a remark for the log."""
        result = self._make(*self._arguments)
        if isinstance(result, bytes):
            return result, ''
        if isinstance(result, str):
            return result.encode(), ''
        triangles = result.triangle_count()
        if triangles > self._budget:
            raise ValueError(f'{self.path} has {triangles} triangles, over its budget of {self._budget}')
        return result.encode(), f', {triangles} triangles'
