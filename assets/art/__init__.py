"""The game's drawings: small functions that return SVG."""
