"""What every family shares: recipes, the palette, the mesh builder and the glTF writer."""
