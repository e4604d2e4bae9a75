"""The asset build's steps, run in the order of their names."""
