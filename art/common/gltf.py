"""Writes a Model as binary glTF. Values are rounded, so that the last bits of the arithmetic never reach the file."""
import json
import struct

from common import space
from common.materials import MATERIALS

COMPONENT_TYPES = {'b': 5120, 'B': 5121, 'h': 5122, 'H': 5123, 'I': 5125, 'f': 5126}
ELEMENT_TYPES = {1: 'SCALAR', 2: 'VEC2', 3: 'VEC3', 4: 'VEC4', 16: 'MAT4'}
VERTICES, INDICES = 34962, 34963
BYTE_NORMALS = 'KHR_mesh_quantization'


def snap(values, steps=8192):
    return tuple(round(value * steps) / steps for value in values)


def gltf_vector(v):
    return snap((-v[0], v[1], v[2]))


def gltf_quaternion(q):
    return snap((q[0], -q[1], -q[2], q[3]), 1 << 22)


class GltfWriter:
    """Subclasses extend `document`, `pack_vertex` and `attributes` to write more than static meshes."""

    def __init__(self, model):
        self.document = {'asset': {'version': '2.0'}, 'scene': 0,
                         'extensionsUsed': [BYTE_NORMALS], 'extensionsRequired': [BYTE_NORMALS]}
        self.node_indices = {}
        self._known_materials = MATERIALS | model.materials
        self._material_indices = {}
        self._mesh_indices = {}
        self._binary = bytearray()
        self.document['scenes'] = [{'nodes': [self._node(node) for node in model.children]}]

    def append(self, section, entry):
        self.document.setdefault(section, []).append(entry)
        return len(self.document[section]) - 1

    def accessor(self, rows, code, target=None, normalized=False, bounds=False):
        """Stores equal tuples as the `struct` type `code`, and returns the accessor's index."""
        layout = f'<{len(rows[0])}{code}'
        padding = -struct.calcsize(layout) % 4 if target == VERTICES else 0
        data = b''.join(struct.pack(layout, *row) + bytes(padding) for row in rows)
        view = {'buffer': 0, 'byteOffset': len(self._binary), 'byteLength': len(data)}
        if padding:
            view['byteStride'] = len(data) // len(rows)
        self._binary += data + bytes(-len(data) % 4)
        entry = {'bufferView': self.append('bufferViews', view | ({'target': target} if target else {})),
                 'componentType': COMPONENT_TYPES[code], 'count': len(rows), 'type': ELEMENT_TYPES[len(rows[0])]}
        if normalized:
            entry['normalized'] = True
        if bounds:
            entry |= {'min': list(map(min, zip(*rows))), 'max': list(map(max, zip(*rows)))}
        return self.append('accessors', entry)

    def pack_vertex(self, vertex):
        """A vertex as the file holds it, a tuple for each attribute. Equal ones are stored once."""
        colour = tuple(round(min(1, max(0, channel)) * 4095) * 65535 // 4095 for channel in vertex.colour)
        normal = tuple(round(part * 127) for part in gltf_vector(vertex.normal))
        return gltf_vector(vertex.position), normal, colour

    def attributes(self, columns):
        return {'POSITION': self.accessor(columns[0], 'f', VERTICES, bounds=True),
                'NORMAL': self.accessor(columns[1], 'b', VERTICES, normalized=True),
                'COLOR_0': self.accessor(columns[2], 'H', VERTICES, normalized=True)}

    def encode(self):
        buffers = {'buffers': [{'byteLength': len(self._binary)}]} if self._binary else {}
        text = json.dumps(self.document | buffers, separators=(',', ':'), sort_keys=True).encode()
        chunks = [(b'JSON', text + b' ' * (-len(text) % 4)), (b'BIN\0', self._binary)]
        body = b''.join(struct.pack('<I', len(data)) + kind + data for kind, data in chunks if data)
        return b'glTF' + struct.pack('<II', 2, 12 + len(body)) + body

    def _node(self, node):
        entry = {'name': node.name}
        self.node_indices[node] = self.append('nodes', entry)
        if any(node.position):
            entry['translation'] = gltf_vector(node.position)
        if any(node.rotation):
            entry['rotation'] = gltf_quaternion(space.quaternion(*node.rotation))
        if tuple(node.scale) != (1, 1, 1):
            entry['scale'] = snap(node.scale)
        if node.extras:
            entry['extras'] = node.extras
        if node.mesh and node.mesh.triangle_count():
            entry['mesh'] = self._mesh(node.mesh)
        if node.children:
            entry['children'] = [self._node(child) for child in node.children]
        return self.node_indices[node]

    def _mesh(self, mesh):
        if mesh not in self._mesh_indices:
            primitives = [self._primitive(name, triangles) for name, triangles in mesh.triangles.items() if triangles]
            self._mesh_indices[mesh] = self.append('meshes', {'primitives': primitives})
        return self._mesh_indices[mesh]

    def _primitive(self, material, triangles):
        vertices = {}
        indices = [(vertices.setdefault(self.pack_vertex(vertex), len(vertices)),)
                   for triangle in triangles for vertex in triangle]
        return {'attributes': self.attributes(list(zip(*vertices))), 'material': self._material(material),
                'indices': self.accessor(indices, 'H' if len(vertices) < 65535 else 'I', INDICES)}

    def _material(self, name):
        if name not in self._material_indices:
            self._material_indices[name] = self.append('materials', {'name': name} | self._known_materials[name])
        return self._material_indices[name]
