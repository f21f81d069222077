"""Modelling kit shared by the model scripts: mesh building, shapes, colour, occlusion, export."""
