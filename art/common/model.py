"""A tree of named nodes, as the game instantiates it."""
import re

from common.gltf import GltfWriter

STAND_IN = re.compile(r'_(LOD[1-9]|Shadow)$')


class Node:
    """A node without a mesh is a socket. `rotation` is (pitch, yaw, roll); nodes may share a mesh."""

    def __init__(self, name, mesh=None, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), extras=None):
        self.name = name
        self.mesh = mesh
        self.position = position
        self.rotation = rotation
        self.scale = scale
        self.extras = extras or {}
        self.children = []

    def add(self, name, mesh=None, **placement):
        self.children.append(Node(name, mesh, **placement))
        return self.children[-1]

    def add_levels(self, name, meshes, distances, shadow=None):
        """Levels of detail, nearest first, each ending at its distance. Only `shadow` casts one."""
        for index, mesh in enumerate(meshes):
            extras = {'lodDistances': list(distances)} | ({} if shadow else {'castsShadow': False})
            self.add(f'{name}_LOD{index}', mesh, extras=extras)
        if shadow:
            self.add(f'{name}_Shadow', shadow)

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()


class Model(Node):
    """The nodes added to a model are the file's roots. `materials` adds to the shared ones, by name."""

    def __init__(self, materials=None):
        super().__init__('Model')
        self.materials = materials or {}

    def triangle_count(self):
        """What is drawn from close by."""
        return sum(node.mesh.triangle_count() for node in self.descendants()
                   if node.mesh and not STAND_IN.search(node.name))

    def encode(self):
        return GltfWriter(self).encode()
