// Gives every layer at least one source.
