"""What build.py is made of: finding families, running them and checking what they write."""
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / 'assets'
CACHE = ART.parent / '.cache' / 'art'


class BuildError(Exception):
    """Something that the artist has to mend; reported in one line."""
