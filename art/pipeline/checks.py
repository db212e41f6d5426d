"""What the generated files must pass."""
import subprocess
import threading

from pipeline import ART, ASSETS, BuildError

SIZE_LIMIT = 25_000_000  # bytes, for all of assets/
_installing = threading.Lock()


def validate_models(paths):
    """Runs the Khronos validator, installing it on first use."""
    if not paths:
        return
    folder = ART / 'pipeline'
    with _installing:
        if not (folder / 'node_modules' / 'gltf-validator').exists():
            if subprocess.run(['npm', 'install', '--silent', '--no-package-lock'], cwd=folder).returncode:
                raise BuildError('npm could not install gltf-validator')
    if subprocess.run(['node', folder / 'validate.js', *paths]).returncode:
        raise BuildError('a model is not valid glTF')


def check_total_size():
    size = sum(path.stat().st_size for path in ASSETS.rglob('*') if path.is_file())
    summary = f'assets/ holds {size / 1e6:.1f} MB of {SIZE_LIMIT / 1e6:.0f}'
    if size > SIZE_LIMIT:
        raise BuildError(summary)
    print(summary)
