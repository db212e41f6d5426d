"""A folder of recipes, and the stamp that remembers what it last read and wrote."""
import hashlib
import json
import os
import re
import subprocess
import sys

from pipeline import ART, ASSETS, CACHE, BuildError, checks

BLENDER_IMPORT = re.compile(r'^(import|from) (bpy|bmesh|mathutils)\b', re.MULTILINE)


def digests(root, paths):
    return {path: hashlib.sha256((root / path).read_bytes()).hexdigest() for path in paths if (root / path).is_file()}


class Family:
    def __init__(self, folder):
        self.name = folder.name
        self._folder = folder
        self._stamp_file = CACHE / f'{self.name}.json'

    @staticmethod
    def find_all():
        return [Family(recipes.parent) for recipes in sorted(ART.glob('*/recipes.py'))]

    def is_up_to_date(self):
        stamp = self._read_stamp()
        return stamp == self._stamp(stamp['sources'], stamp['outputs'])

    def build(self, pattern):
        """Runs the recipes whose paths match. Only a whole run clears away old files and counts as up to date."""
        report = self._run_worker(pattern)
        checks.validate_models([ASSETS / path for path in report['outputs'] if path.endswith('.glb')])
        if not pattern:
            for path in set(self._read_stamp()['outputs']) - set(report['outputs']):
                (ASSETS / path).unlink(missing_ok=True)
            self._stamp_file.write_text(json.dumps(self._stamp(report['modules'], report['outputs']), indent=1))
        print(f'{self.name}: {len(report["outputs"])} files, {report["written"]} changed')

    def _own_files(self):
        return [path for path in self._folder.rglob('*') if path.is_file() and '__pycache__' not in path.parts]

    def _stamp(self, modules, outputs):
        sources = {*modules, *(str(path.relative_to(ART)) for path in self._own_files())}
        return {'sources': digests(ART, sorted(sources)), 'outputs': digests(ASSETS, outputs)}

    def _read_stamp(self):
        if self._stamp_file.exists():
            return json.loads(self._stamp_file.read_text())
        return {'sources': {}, 'outputs': {}}

    def _interpreter(self):
        worker = str(ART / 'pipeline' / 'worker.py')
        if any(BLENDER_IMPORT.search(path.read_text()) for path in self._own_files() if path.suffix == '.py'):
            return ['blender', '--background', '--factory-startup', '--python-use-system-env',
                    '--python-exit-code', '1', '--python', worker, '--']
        return [sys.executable, worker]

    def _run_worker(self, pattern):
        CACHE.mkdir(parents=True, exist_ok=True)
        report = CACHE / f'{self.name}.report.json'
        # Blender takes its library folders from the first Python on the path, which has to be the system's.
        environment = dict(os.environ, PYTHONHASHSEED='0', PYTHONPATH=str(ART), OPENBLAS_NUM_THREADS='1',
                           PATH=os.pathsep.join(['/usr/bin', os.environ['PATH']]))
        if subprocess.run([*self._interpreter(), self.name, pattern, str(report)], env=environment).returncode:
            raise BuildError(f'the family "{self.name}" failed')
        return json.loads(report.read_text())
