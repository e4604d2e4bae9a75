"""Pictures of the dialogs, a module for each family of dialogs."""
