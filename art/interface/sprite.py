"""A sprite and its conversion to PNG."""

import subprocess
from dataclasses import dataclass

SVG_STYLE = 'font-family="\'M PLUS 2\'" font-weight="900" stroke-linejoin="round" stroke-linecap="round"'


@dataclass(frozen=True)
class Sprite:
    """A drawing about the origin. Size and border (left, bottom, right, top) are in canvas units."""

    name: str
    width: int
    height: int
    drawing: str
    border: tuple = None
    scale: float = 1

    def png(self):
        view = f"{-self.width / 2} {-self.height / 2} {self.width} {self.height}"
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" {SVG_STYLE}>{self.drawing}</svg>'
        size = ["-w", str(round(self.width * self.scale)), "-h", str(round(self.height * self.scale))]
        return subprocess.run(["rsvg-convert", *size], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout

    def settings(self):
        """This sprite's entry in its folder's sprites.json, where borders count image pixels."""
        entry = {"scale": self.scale}
        if self.border:
            entry["border"] = [round(side * self.scale) for side in self.border]
        return entry
