"""One module for each place, ending in its Theme."""
