"""The game's characters as skeletons: the animals, the witch, the dragons, the cloud curtain and the story."""
