"""Turns a builder into a prop model. A prop faces +z, as the figures do, and stands on its origin."""
from common.model import Model
from scenery.site import Detail, Site


def built(builder, *arguments):
    site = Site(Detail.NEAR)
    builder(site, *arguments)
    return site


def prop(builder, *arguments):
    model = Model()
    model.add('Prop', built(builder, *arguments))
    return model


def hinged(fixed, moving, hinge, name):
    """A prop with one part that turns about an upright axis at `hinge`, and is built with the hinge at its origin."""
    model = Model()
    model.add('Prop', built(fixed))
    model.add(name, built(moving), position=hinge)
    return model
