"""The portraits on the drivers' cards. The sitters take turns at a few polite faces."""
import numpy as np
from mathutils import Matrix, Vector

from common import studio
from common.mesh import Mesh, Vertex
from common.model import Model
from common.raster import Camera
from people.baking import from_game, slot_of, to_game
from people.expressions import BEAMING, CONTENT, SMILE
from people.figure import body_mesh
from people.pose import Stance
from people.rig import BONES
from people.standing import STANDING

SIZE, SUN = (256, 256), (.4, .55, .75)
CAMERA = Camera((0, 1.38, 3), (0, 1.285, 0), 18.8)
SITTINGS = (
    STANDING.but(head=(0, 3, 7), face=CONTENT.but(gaze=(-5, 0), corners=((.082, -.118, .001), (.068, -.13, .001)))),
    STANDING.but(head=(-2, -5, -8), face=SMILE.but(gaze=(6, 1))),
    STANDING.but(head=(-3, 6, 4), face=BEAMING.but(gaze=(-3, 2))),
    STANDING.but(head=(2, -3, 9), face=CONTENT.but(gaze=(-7, -1))),
)


def posed(mesh, pose):
    """A still copy of a skinned mesh."""
    stance, still, moved = Stance(pose), Mesh(), {}
    matrices = [stance.matrix(bone) @ Matrix.Translation(-place) for bone, (_, place) in BONES.items()]

    def move(vertex):
        if vertex not in moved:
            influences = [(matrices[joint], weight) for joint, weight in zip(vertex.joints, vertex.weights)]
            position = sum((matrix @ from_game(vertex.position) * weight for matrix, weight in influences), Vector())
            normal = sum((matrix.to_3x3() @ from_game(vertex.normal) * weight
                          for matrix, weight in influences), Vector())
            moved[vertex] = Vertex(to_game(position), to_game(normal.normalized()), vertex.colour)
        return moved[vertex]

    for material, triangles in mesh.triangles.items():
        still.triangles[material] = [tuple(map(move, triangle)) for triangle in triangles]
    return still


def mugshot(person, number):
    """A driver's portrait keeps, in the alpha of each pixel that the figure covers, the slot of its colour, so that
    the game can dress the picture as it dresses the figure."""
    still, marked = posed(body_mesh(person), SITTINGS[number % len(SITTINGS)]), Model()
    marked.add('Sitter', still)
    marks = np.vectorize(slot_of)(studio.labels(marked, CAMERA, SIZE)) if person.drives else None
    opaque, model = Mesh(), Model()
    for material, triangles in still.triangles.items():
        opaque.triangles[material] = [tuple(vertex._replace(colour=(*vertex.colour[:3], 1)) for vertex in triangle)
                                      for triangle in triangles]
    model.add('Sitter', opaque)
    return studio.png(studio.photograph(model, CAMERA, SIZE, SUN), marks)
