"""Models that move: clips of node transforms, and meshes skinned to nodes."""
import struct
from collections import namedtuple

from common import space
from common.gltf import COMPONENT_TYPES, ELEMENT_TYPES, VERTICES, GltfWriter, gltf_quaternion, gltf_vector, snap
from common.model import Model

# `joints` index the model's joints; `weights` match them, four at most, and add up to 1.
SkinnedVertex = namedtuple('SkinnedVertex', 'position normal colour joints weights')
# `path` is one of CONVERSIONS, and `keys` are (seconds, value), joined by straight lines. Rotations are (x, y, z, w).
Channel = namedtuple('Channel', 'node path keys')
CONVERSIONS = {'translation': gltf_vector, 'rotation': gltf_quaternion, 'scale': snap}


def simplified(keys, tolerance):
    """The fewest keys that stay within `tolerance` of the given ones."""
    (start, first), (end, last) = keys[0], keys[-1]

    def error(index):
        time, value = keys[index]
        return max(abs(a - b) for a, b in zip(value, space.lerp(first, last, (time - start) / (end - start))))

    worst = max(range(1, len(keys) - 1), key=error, default=None)
    if worst is None or error(worst) <= tolerance:
        return [keys[0], keys[-1]]
    return simplified(keys[:worst + 1], tolerance) + simplified(keys[worst:], tolerance)[1:]


class AnimatedModel(Model):
    def __init__(self, materials=None):
        super().__init__(materials)
        self.clips = {}  # name: [Channel]
        self.joints = {}  # node: where it was, unrotated, when the meshes were bound; if any, all meshes are skinned

    def encode(self):
        return AnimationWriter(self).encode()


class AnimationWriter(GltfWriter):
    def __init__(self, model):
        self._is_skinned = bool(model.joints)
        self._key_accessors = {}
        self._key_view = None
        super().__init__(model)
        if self._is_skinned:
            self._skin(model)
        for name, channels in model.clips.items():
            self._clip(name, channels)

    def pack_vertex(self, vertex):
        if not self._is_skinned:
            return super().pack_vertex(vertex)
        weights = [round(weight * 255) for weight in vertex.weights]
        weights[weights.index(max(weights))] += 255 - sum(weights)
        used = [(joint, weight) for joint, weight in zip(vertex.joints, weights) if weight]
        return *super().pack_vertex(vertex), *zip(*used, *[(0, 0)] * (4 - len(used)))

    def attributes(self, columns):
        if not self._is_skinned:
            return super().attributes(columns)
        return super().attributes(columns) | {'JOINTS_0': self.accessor(columns[3], 'B', VERTICES),
                                              'WEIGHTS_0': self.accessor(columns[4], 'B', VERTICES, normalized=True)}

    def _skin(self, model):
        inverse_binds = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *gltf_vector(space.scaled(place, -1)), 1)
                         for place in model.joints.values()]
        skin = self.append('skins', {'joints': [self.node_indices[joint] for joint in model.joints],
                                     'inverseBindMatrices': self.accessor(inverse_binds, 'f')})
        for node in self.document['nodes']:
            if 'mesh' in node:
                node['skin'] = skin

    def _clip(self, name, channels):
        samplers = [{'input': self._keys([snap([time]) for time, _ in keys], bounds=True),
                     'output': self._keys([CONVERSIONS[path](value) for _, value in keys])}
                    for _, path, keys in channels]
        targets = [{'sampler': index, 'target': {'node': self.node_indices[node], 'path': path}}
                   for index, (node, path, _) in enumerate(channels)]
        self.append('animations', {'name': name, 'samplers': samplers, 'channels': targets})

    def _keys(self, rows, bounds=False):
        """Many channels hold still in the same place, so equal lists are stored once. All keys share one view of
        the buffer, which they end: a view for each list would cost more in the file than most of the lists."""
        rows = tuple(rows)
        if rows not in self._key_accessors:
            if self._key_view is None:
                self._key_view = self.append('bufferViews', {'buffer': 0, 'byteOffset': len(self._binary)})
            view = self.document['bufferViews'][self._key_view]
            entry = {'bufferView': self._key_view, 'componentType': COMPONENT_TYPES['f'], 'count': len(rows),
                     'type': ELEMENT_TYPES[len(rows[0])]}
            if len(self._binary) > view['byteOffset']:
                entry['byteOffset'] = len(self._binary) - view['byteOffset']
            if bounds:
                entry |= {'min': list(map(min, zip(*rows))), 'max': list(map(max, zip(*rows)))}
            self._binary += b''.join(struct.pack(f'<{len(row)}f', *row) for row in rows)
            view['byteLength'] = len(self._binary) - view['byteOffset']
            self._key_accessors[rows] = self.append('accessors', entry)
        return self._key_accessors[rows]
