"""The drivers and the officer: one skeleton, one generator, one set of clips.

Figures are built facing -y with z up and their left at +x; angles are degrees.
"""
